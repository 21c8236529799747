#include "formats/zip_archive.h"

#include "common/report.h"
#include "formats/zlib_codec.h"

#include <algorithm>
#include <limits>
#include <set>

namespace ardentide::layers {
namespace {

// The end of central directory record: its signature, then the disk numbers, the counts, the
// directory's size and offset, and the archive comment's length; the comment follows it.
constexpr std::uint32_t kEndSignature = 0x06054B50;
constexpr std::size_t kEndThisDiskAt = 4;         // u16
constexpr std::size_t kEndDirectoryDiskAt = 6;    // u16
constexpr std::size_t kEndEntriesOnDiskAt = 8;    // u16
constexpr std::size_t kEndEntriesAt = 10;         // u16
constexpr std::size_t kEndDirectorySizeAt = 12;   // u32
constexpr std::size_t kEndDirectoryOffsetAt = 16; // u32
constexpr std::size_t kEndCommentLengthAt = 20;   // u16
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLongestComment = 0xFFFF;

// ZIP64 announces itself by a locator just before the end record, and by the largest value of
// a field standing for "see the ZIP64 record" (counts, sizes, offsets), or by an extra field.
constexpr std::uint32_t kZip64LocatorSignature = 0x07064B50;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::uint16_t kZip64ExtraId = 0x0001;
constexpr std::uint16_t kU16InZip64 = 0xFFFF;
constexpr std::uint32_t kU32InZip64 = 0xFFFFFFFF;

// A central directory record; its name, extra field and comment follow it.
constexpr std::uint32_t kRecordSignature = 0x02014B50;
constexpr std::size_t kRecordFlagsAt = 8;          // u16
constexpr std::size_t kRecordMethodAt = 10;        // u16
constexpr std::size_t kRecordTimeAt = 12;          // u16 time, u16 date
constexpr std::size_t kRecordCrcAt = 16;           // u32
constexpr std::size_t kRecordStoredSizeAt = 20;    // u32
constexpr std::size_t kRecordSizeAt = 24;          // u32
constexpr std::size_t kRecordNameLengthAt = 28;    // u16
constexpr std::size_t kRecordExtraLengthAt = 30;   // u16
constexpr std::size_t kRecordCommentLengthAt = 32; // u16
constexpr std::size_t kRecordDiskAt = 34;          // u16
constexpr std::size_t kRecordLocalOffsetAt = 42;   // u32
constexpr std::size_t kRecordSize = 46;

// A local header; the entry's name, an extra field and its data follow it. Its flags, method,
// time, CRC and sizes are the central record's, at other places.
constexpr std::uint32_t kLocalSignature = 0x04034B50;
constexpr std::size_t kLocalFlagsAt = 6;        // u16
constexpr std::size_t kLocalMethodAt = 8;       // u16
constexpr std::size_t kLocalTimeAt = 10;        // u16 time, u16 date
constexpr std::size_t kLocalCrcAt = 14;         // u32
constexpr std::size_t kLocalStoredSizeAt = 18;  // u32
constexpr std::size_t kLocalSizeAt = 22;        // u32
constexpr std::size_t kLocalNameLengthAt = 26;  // u16
constexpr std::size_t kLocalExtraLengthAt = 28; // u16
constexpr std::size_t kLocalSize = 30;

// An extra field is a run of blocks: a u16 id and a u16 length, then that many bytes.
constexpr std::size_t kExtraHeaderSize = 4;

// General purpose bits: encrypted (traditionally, strongly, or the central directory too), and
// the sizes and CRC-32 left out of the local header for a data descriptor after the data.
constexpr std::uint16_t kFlagEncrypted = 1u << 0;
constexpr std::uint16_t kFlagDataDescriptor = 1u << 3;
constexpr std::uint16_t kFlagStrongEncryption = 1u << 6;
constexpr std::uint16_t kFlagDirectoryEncrypted = 1u << 13;

std::uint16_t ReadU16(ByteView bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i, value >>= 8)
        bytes[at + i] = static_cast<std::uint8_t>(value & 0xFF);
}

bool HasZip64Extra(ByteView extra) {
    std::size_t at = 0;
    while (extra.size() - at >= kExtraHeaderSize) {
        if (ReadU16(extra, at) == kZip64ExtraId)
            return true;
        at += kExtraHeaderSize + ReadU16(extra, at + 2);
        if (at > extra.size())
            break;
    }
    return false;
}

std::string EntryNamed(const ZipEntry& entry) {
    return "entry " + Quoted(entry.name);
}

// Reads the central record at `at` into entry and moves `at` past it; false with why set when
// the record is cut short or is not one this container holds.
bool ReadRecord(ByteView bytes, const ZipArchive& archive, std::size_t number, std::size_t& at,
                ZipEntry& entry, std::string& why) {
    const std::string numbered = "record " + std::to_string(number + 1);
    if (archive.end - at < kRecordSize) {
        why = "its central directory is cut short before " + numbered;
        return false;
    }
    if (ReadU32(bytes, at) != kRecordSignature) {
        why = "its central directory is damaged at " + numbered;
        return false;
    }
    const std::size_t nameLength = ReadU16(bytes, at + kRecordNameLengthAt);
    const std::size_t extraLength = ReadU16(bytes, at + kRecordExtraLengthAt);
    const std::size_t tail = nameLength + extraLength + ReadU16(bytes, at + kRecordCommentLengthAt);
    if (archive.end - at - kRecordSize < tail) {
        why = "its central directory is cut short in " + numbered;
        return false;
    }
    entry.record = at;
    entry.name.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + kRecordSize),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + kRecordSize + nameLength));
    entry.flags = ReadU16(bytes, at + kRecordFlagsAt);
    entry.method = ReadU16(bytes, at + kRecordMethodAt);
    entry.crc = ReadU32(bytes, at + kRecordCrcAt);
    entry.storedSize = ReadU32(bytes, at + kRecordStoredSizeAt);
    entry.size = ReadU32(bytes, at + kRecordSizeAt);
    const std::uint32_t local = ReadU32(bytes, at + kRecordLocalOffsetAt);
    entry.local = local;
    if (entry.storedSize == kU32InZip64 || entry.size == kU32InZip64 || local == kU32InZip64 ||
        HasZip64Extra(bytes.subspan(at + kRecordSize + nameLength, extraLength))) {
        why = EntryNamed(entry) + " has a ZIP64 record, which a state archive never needs";
        return false;
    }
    if (ReadU16(bytes, at + kRecordDiskAt) != 0) {
        why = EntryNamed(entry) + " lies on another disk of a split archive";
        return false;
    }
    if ((entry.flags & kFlagDataDescriptor) != 0) {
        why = EntryNamed(entry) + " keeps its sizes in a data descriptor after its data";
        return false;
    }
    at += kRecordSize + tail;
    return true;
}

// Checks the entry's local header against its central record and finds where its data lie.
bool ReadLocal(ByteView bytes, const ZipArchive& archive, ZipEntry& entry, std::string& why) {
    const std::size_t at = entry.local;
    if (at >= archive.directory || archive.directory - at < kLocalSize ||
        ReadU32(bytes, at) != kLocalSignature) {
        why = EntryNamed(entry) + " has no local header where its record says";
        return false;
    }
    const std::size_t nameLength = ReadU16(bytes, at + kLocalNameLengthAt);
    const std::size_t extraLength = ReadU16(bytes, at + kLocalExtraLengthAt);
    if (archive.directory - at - kLocalSize < nameLength + extraLength) {
        why = EntryNamed(entry) + "'s local header runs into the central directory";
        return false;
    }
    const ByteView name = bytes.subspan(at + kLocalSize, nameLength);
    const bool agrees =
        ReadU16(bytes, at + kLocalFlagsAt) == entry.flags &&
        ReadU16(bytes, at + kLocalMethodAt) == entry.method &&
        ReadU32(bytes, at + kLocalTimeAt) == ReadU32(bytes, entry.record + kRecordTimeAt) &&
        ReadU32(bytes, at + kLocalCrcAt) == entry.crc &&
        ReadU32(bytes, at + kLocalStoredSizeAt) == entry.storedSize &&
        ReadU32(bytes, at + kLocalSizeAt) == entry.size &&
        std::equal(name.begin(), name.end(), entry.name.begin(), entry.name.end(),
                   [](std::uint8_t b, char c) { return static_cast<std::uint8_t>(c) == b; });
    if (!agrees) {
        why = EntryNamed(entry) + "'s local header disagrees with its central record";
        return false;
    }
    if (HasZip64Extra(bytes.subspan(at + kLocalSize + nameLength, extraLength))) {
        why = EntryNamed(entry) + " has a ZIP64 record, which a state archive never needs";
        return false;
    }
    entry.data = at + kLocalSize + nameLength + extraLength;
    if (archive.directory - entry.data < entry.storedSize) {
        why = EntryNamed(entry) + " runs into the central directory";
        return false;
    }
    return true;
}

} // namespace

bool StartsLikeZip(ByteView bytes) {
    return bytes.size() >= sizeof kLocalSignature && ReadU32(bytes, 0) == kLocalSignature;
}

bool ZipEntry::Encrypted() const {
    return (flags & (kFlagEncrypted | kFlagStrongEncryption | kFlagDirectoryEncrypted)) != 0;
}

bool ReadZipEnd(ByteView bytes, ZipArchive& archive, std::string& why) {
    // The end record is the last one whose comment reaches exactly to the end of the file.
    if (bytes.size() < kEndSize) {
        why = "it is too short to hold an end record";
        return false;
    }
    const std::size_t earliest =
        bytes.size() - kEndSize - std::min(bytes.size() - kEndSize, kLongestComment);
    std::size_t end = bytes.size() - kEndSize + 1;
    bool found = false;
    while (!found && end-- > earliest)
        found = ReadU32(bytes, end) == kEndSignature &&
                end + kEndSize + ReadU16(bytes, end + kEndCommentLengthAt) == bytes.size();
    if (!found) {
        why = "it has no end record";
        return false;
    }
    if (end >= kZip64LocatorSize &&
        ReadU32(bytes, end - kZip64LocatorSize) == kZip64LocatorSignature) {
        why = "it has ZIP64 records, which a state archive never needs";
        return false;
    }
    const std::uint16_t entries = ReadU16(bytes, end + kEndEntriesAt);
    const std::uint32_t directorySize = ReadU32(bytes, end + kEndDirectorySizeAt);
    const std::uint32_t directory = ReadU32(bytes, end + kEndDirectoryOffsetAt);
    if (entries == kU16InZip64 || directorySize == kU32InZip64 || directory == kU32InZip64) {
        why = "it has ZIP64 records, which a state archive never needs";
        return false;
    }
    if (ReadU16(bytes, end + kEndThisDiskAt) != 0 ||
        ReadU16(bytes, end + kEndDirectoryDiskAt) != 0 ||
        ReadU16(bytes, end + kEndEntriesOnDiskAt) != entries) {
        why = "it is one part of an archive split over several disks";
        return false;
    }
    if (std::uint64_t{directory} + directorySize != end) {
        why = "its central directory does not end where its end record starts";
        return false;
    }
    archive.count = entries;
    archive.directory = directory;
    archive.end = end;
    return true;
}

bool ReadZipEntries(ByteView bytes, ZipArchive& archive, std::string& why) {
    archive.entries.assign(archive.count, {});
    std::size_t at = archive.directory;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < archive.count; ++i) {
        ZipEntry& entry = archive.entries[i];
        if (!ReadRecord(bytes, archive, i, at, entry, why) ||
            !ReadLocal(bytes, archive, entry, why))
            return false;
    }
    if (at != archive.end) {
        why = "its central directory holds more than the " + std::to_string(archive.count) +
              " entries its end record counts";
        return false;
    }
    // Replacing one entry moves the ones after it: no two may share bytes.
    std::vector<const ZipEntry*> inOrder;
    for (const ZipEntry& entry : archive.entries) {
        if (!names.insert(entry.name).second) {
            why = "two entries are named " + Quoted(entry.name);
            return false;
        }
        inOrder.push_back(&entry);
    }
    std::sort(inOrder.begin(), inOrder.end(),
              [](const ZipEntry* a, const ZipEntry* b) { return a->local < b->local; });
    for (std::size_t i = 1; i < inOrder.size(); ++i) {
        const ZipEntry& before = *inOrder[i - 1];
        if (before.data + before.storedSize > inOrder[i]->local) {
            why = EntryNamed(before) + " overlaps " + EntryNamed(*inOrder[i]);
            return false;
        }
    }
    return true;
}

bool ZipCrcMatches(ByteView bytes, const ZipEntry& entry) {
    const ByteView data = bytes.subspan(entry.data, entry.storedSize);
    return Crc32(data) == entry.crc;
}

Bytes ZipReplaced(ByteView bytes, const ZipArchive& archive, std::size_t index, ByteView data,
                  std::string& why) {
    const ZipEntry& entry = archive.entries.at(index);
    // Everything after the entry's data moves by the difference in size; the end record then
    // says where the directory moved to. No offset or size may reach ZIP64's marks.
    const std::uint64_t grownEnd = std::uint64_t{archive.end} - entry.storedSize + data.size();
    if (data.size() >= kU32InZip64 || grownEnd >= kU32InZip64) {
        why = "the archive would grow past what ZIP without ZIP64 records holds";
        return {};
    }
    const auto moved = [&](std::size_t offset) {
        return static_cast<std::uint32_t>(offset - entry.storedSize + data.size());
    };
    const std::size_t after = entry.data + entry.storedSize;
    const std::uint32_t crc = Crc32(data);
    const auto size = static_cast<std::uint32_t>(data.size());

    Bytes out;
    out.reserve(bytes.size() - entry.storedSize + data.size());
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(entry.data));
    PutU32(out, entry.local + kLocalCrcAt, crc);
    PutU32(out, entry.local + kLocalStoredSizeAt, size);
    PutU32(out, entry.local + kLocalSizeAt, size);
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(after), bytes.end());

    for (const ZipEntry& other : archive.entries) {
        const std::size_t record = moved(other.record);
        if (other.local > entry.local)
            PutU32(out, record + kRecordLocalOffsetAt, moved(other.local));
    }
    const std::size_t record = moved(entry.record);
    PutU32(out, record + kRecordCrcAt, crc);
    PutU32(out, record + kRecordStoredSizeAt, size);
    PutU32(out, record + kRecordSizeAt, size);
    PutU32(out, moved(archive.end) + kEndDirectoryOffsetAt, moved(archive.directory));
    return out;
}

} // namespace ardentide::layers
