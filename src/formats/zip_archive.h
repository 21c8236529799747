#pragma once
// The ZIP container as far as a state archive uses it: one archive on one disk, without ZIP64
// records, each entry's sizes and CRC-32 in its local header as in its central directory record
// (no data descriptor). The archive is read where it lies; replacing one entry's data rewrites
// only that entry's local header, data and central record and moves the offsets of what
// follows, so that every other byte of the archive stays as it was read.

#include "formats/layer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ardentide::layers {

inline constexpr std::uint16_t kZipStored = 0; // compression method: none

struct ZipEntry {
    std::string name;        // as the central directory names it
    std::uint16_t flags = 0; // general purpose bits
    std::uint16_t method = 0;
    std::uint32_t crc = 0; // CRC-32 of the entry's data as they are unpacked
    std::uint32_t storedSize = 0;
    std::uint32_t size = 0; // unpacked
    std::size_t record = 0; // where its central directory record starts
    std::size_t local = 0;  // where its local header starts
    std::size_t data = 0;   // where its data start, after the local header

    bool Encrypted() const;
};

struct ZipArchive {
    std::size_t count = 0;         // entries, as the end record counts them
    std::size_t directory = 0;     // where the central directory starts
    std::size_t end = 0;           // where the end record starts (the directory ends there)
    std::vector<ZipEntry> entries; // in the central directory's order
};

// Whether the bytes start with a local header, as an archive that starts with its first entry.
bool StartsLikeZip(ByteView bytes);

// The end record of the archive: how many entries it counts and where its central directory
// lies. Empty with why set when the bytes are not an archive of one disk without ZIP64.
bool ReadZipEnd(ByteView bytes, ZipArchive& archive, std::string& why);
// The entries of the central directory that ReadZipEnd found, each checked against its local
// header and lying inside the archive, none over another and no name twice. False with why set
// otherwise.
bool ReadZipEntries(ByteView bytes, ZipArchive& archive, std::string& why);

// Whether the entry's stored data match its CRC-32.
bool ZipCrcMatches(ByteView bytes, const ZipEntry& entry);

// The archive with the data of entries[index] (stored, as read) replaced by data; empty with
// why set where the archive would outgrow the offsets that ZIP without ZIP64 can hold.
Bytes ZipReplaced(ByteView bytes, const ZipArchive& archive, std::size_t index, ByteView data,
                  std::string& why);

} // namespace ardentide::layers
