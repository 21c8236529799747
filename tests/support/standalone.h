#pragma once
// Files of the standalone bsnes and Mesen 2 emulators built from their published shapes, written
// here on their own (not by the engine's writers), so that tests check the engine against them.

#include "stores/save_state_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ardentide::test {

// A bsnes .bst around core data: the 12-byte header, the data in bsnes's run-length code (as a
// plain writer may code it: literal runs, and repeats of long stretches) and a preview of
// previewLength bytes of its own.
Bytes Bst(const Bytes& core, std::size_t previewLength = 1439);
// The preview bytes of a .bst (its last P bytes).
Bytes BstPreview(const Bytes& bst);

struct ZipEntry {
    std::string name;
    Bytes data;
    std::uint16_t method = 0;  // 0 stored; 8 deflated (data are then deflated here)
    std::uint16_t flags = 0;   // general purpose bits (1: encrypted)
    std::uint32_t dosTime = 0; // DOS time and date, as one number
    std::uint32_t crc = 0;     // as read
    std::uint32_t storedSize = 0;
    Bytes extra{}; // the extra field, the same in the local header and the central record
};

// A ZIP archive as bsnes's own writer makes it (nall/encode/zip.hpp): each entry's local header
// and data, then the central directory; then the end record and the archive's comment.
Bytes Zip(const std::vector<ZipEntry>& entries, const std::string& comment = {});
// The entries of an archive from its central directory (the one before the end record, which
// ends the file with its comment), their data from their local headers
// (stored as they are); throws when the archive is malformed or a CRC does not match.
std::vector<ZipEntry> ZipEntries(const Bytes& archive);

// The record of a Mesen 2 SNES state that holds the work memory.
inline constexpr const char* kMesenWorkMemoryKey = "memoryManager.workRam";

struct MssRecord {
    std::string key;
    Bytes value;
};

// Records as a Mesen 2 SNES state holds them around the given work memory and a cartridge of
// batteryMemory bytes: a few CPU registers first, the work memory, the cartridge memory, the rest.
std::vector<MssRecord> MesenRecords(const Bytes& workMemory, std::size_t batteryMemory = 8192);
Bytes MssData(const std::vector<MssRecord>& records);
std::vector<MssRecord> MssRecords(const Bytes& data); // throws when malformed

// A Mesen 2 .mss file around data: format 4, console type 0 (or as given), a small screenshot,
// the ROM name, and the data compressed (zlib, the given level) or not.
Bytes Mss(const Bytes& data, bool compressed = true, std::uint32_t formatVersion = 4,
          std::uint32_t consoleType = 0, int level = 1);
// The data inside an .mss file (unpacked), and where it starts in the file.
Bytes MssUnpack(const Bytes& file, std::size_t* dataStart = nullptr);

} // namespace ardentide::test
