/*
 * Builds and reads three kinds of file: bsnes .bst states, ZIP archives and Mesen .mss states.
 * Each is put together by appending fields in file order, so the order of the calls is the format.
 * The readers work from fixed offsets and stored lengths, and throw when a mark, size or checksum
 * does not agree. An .mss file is made in two steps: MssData turns records into bytes and Mss
 * wraps them, while MssUnpack and MssRecords go the other way. zlib does the packing throughout.
 */
#include "standalone.h"

#include <algorithm>
#include <stdexcept>
#include <zlib.h>

namespace ardentide::test {
namespace {

// Bits above width bytes are dropped, so the caller picks a width that holds the value.
void AppendLE(Bytes& to, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Meant for widths up to 4, as the result has 32 bits. A read past the end throws through at().
std::uint32_t ReadLE(const Bytes& from, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width; i-- > 0;)
        value = value << 8 | from.at(at + static_cast<std::size_t>(i));
    return value;
}

void Append(Bytes& to, const std::string& text) {
    to.insert(to.end(), text.begin(), text.end());
}

Bytes ZlibCompress(const Bytes& data, int level) {
    // size goes in as the room available, which compressBound makes large enough for the worst
    // case, and comes back as the length used.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

Bytes RawDeflate(const Bytes& data) {
    z_stream z{};
    // Negative window bits make a bare deflate stream without zlib's header and checksum, which is
    // what a ZIP entry of method 8 holds.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // With this much room a single call with Z_FINISH completes the stream.
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::uint32_t Crc(const Bytes& data) {
    return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

} // namespace

Bytes Bst(const Bytes& core, std::size_t previewLength) {
    // A plain writer's run-length code: a repeat wherever 128 + 3 bytes are the same, literal
    // runs of up to 128 bytes elsewhere. bsnes codes shorter repeats too.
    Bytes packed;
    // The unpacked length leads the packed data, since the run codes have no end mark.
    AppendLE(packed, core.size(), 8);
    std::size_t at = 0;
    while (at < core.size()) {
        std::size_t same = 1;
        // Counts equal bytes up to 131, the longest repeat one code can hold: 127 + 4.
        while (at + same < core.size() && same < 131 && core[at + same] == core[at])
            ++same;
        if (same == 131) {
            // 0xFF is the repeat bit with 127 in the low bits. 300 equal bytes become two repeats
            // of 131 and a literal run of 38.
            packed.push_back(0xFF);
            packed.push_back(core[at]);
            at += same;
            continue;
        }
        const std::size_t n = std::min<std::size_t>(128, core.size() - at);
        // One less than the length, so 128 bytes give 127 and the code stays below the repeat bit.
        // The run is not broken off where a repeat would begin; the search resumes behind it.
        packed.push_back(static_cast<std::uint8_t>(n - 1));
        packed.insert(packed.end(), core.begin() + static_cast<std::ptrdiff_t>(at),
                      core.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    Bytes preview(previewLength);
    // A sloping pattern, 5, 18, 31 and so on, so that a preview cut at the wrong place does not
    // compare equal.
    for (std::size_t i = 0; i < preview.size(); ++i)
        preview[i] = static_cast<std::uint8_t>(i * 13 + 5);
    Bytes file;
    AppendLE(file, 0x5A220000, 4);
    // The packed size includes the 8 bytes of the length. These three numbers are the 12-byte
    // header that BstCoreData skips.
    AppendLE(file, packed.size(), 4);
    AppendLE(file, preview.size(), 4);
    file.insert(file.end(), packed.begin(), packed.end());
    file.insert(file.end(), preview.begin(), preview.end());
    return file;
}

Bytes BstPreview(const Bytes& bst) {
    const std::size_t preview = ReadLE(bst, 8, 4);
    // Counted from the end of the file, so the packed size is not needed.
    return Bytes(bst.end() - static_cast<std::ptrdiff_t>(preview), bst.end());
}

Bytes Zip(const std::vector<ZipEntry>& entries, const std::string& comment) {
    Bytes out;
    // The directory at the end repeats sizes and points back to the local headers, so both are
    // kept from the first pass.
    std::vector<std::uint32_t> offsets;
    std::vector<Bytes> stored;
    for (const ZipEntry& e : entries) {
        // Method 8 is compressed here. With another number the data goes in unchanged under that
        // number, which lets a test claim a method that was not applied.
        const Bytes data = e.method == 8 ? RawDeflate(e.data) : e.data;
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        AppendLE(out, 0x04034b50, 4);
        AppendLE(out, 20, 2);
        AppendLE(out, e.flags, 2);
        AppendLE(out, e.method, 2);
        AppendLE(out, e.dosTime, 4);
        // The checksum covers the unpacked data, whatever the method. The packed size comes next,
        // then the unpacked one.
        AppendLE(out, Crc(e.data), 4);
        AppendLE(out, data.size(), 4);
        AppendLE(out, e.data.size(), 4);
        AppendLE(out, e.name.size(), 2);
        AppendLE(out, e.extra.size(), 2);
        Append(out, e.name);
        out.insert(out.end(), e.extra.begin(), e.extra.end());
        out.insert(out.end(), data.begin(), data.end());
        stored.push_back(data);
    }
    const std::size_t directory = out.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipEntry& e = entries[i];
        AppendLE(out, 0x02014b50, 4);
        AppendLE(out, 20, 2);
        AppendLE(out, 20, 2);
        AppendLE(out, e.flags, 2);
        AppendLE(out, e.method, 2);
        AppendLE(out, e.dosTime, 4);
        AppendLE(out, Crc(e.data), 4);
        AppendLE(out, stored[i].size(), 4);
        AppendLE(out, e.data.size(), 4);
        AppendLE(out, e.name.size(), 2);
        AppendLE(out, e.extra.size(), 2);
        // Comment length, disk number and the two attribute fields, all zero. They must be
        // present, or the offset below would not sit at byte 42 of the entry, where ZipEntries
        // reads it.
        AppendLE(out, 0, 2);
        AppendLE(out, 0, 2);
        AppendLE(out, 0, 2);
        AppendLE(out, 0, 4);
        AppendLE(out, offsets[i], 4);
        Append(out, e.name);
        out.insert(out.end(), e.extra.begin(), e.extra.end());
    }
    const std::size_t end = out.size();
    AppendLE(out, 0x06054b50, 4);
    // Two disk numbers of 2 bytes each, written as one zero.
    AppendLE(out, 0, 4);
    // The count appears twice: entries on this disk and entries in all.
    AppendLE(out, entries.size(), 2);
    AppendLE(out, entries.size(), 2);
    // The directory's size, then where it starts.
    AppendLE(out, end - directory, 4);
    AppendLE(out, directory, 4);
    AppendLE(out, comment.size(), 2);
    Append(out, comment);
    return out;
}

std::vector<ZipEntry> ZipEntries(const Bytes& archive) {
    constexpr std::size_t kEndRecord = 22;
    // The last place the end record can be is 22 bytes before the end, when there is no comment.
    // From there the search goes backwards. For a shorter archive this is 0.
    std::size_t end = archive.size() - std::min(archive.size(), kEndRecord);
    // The mark alone could also occur inside a comment, so the comment length must reach exactly
    // to the end. With 132 bytes and a comment of 10, the search starts at 110 and stops at 100,
    // as 100 + 22 + 10 = 132.
    while (end > 0 && !(ReadLE(archive, end, 4) == 0x06054b50 &&
                        end + kEndRecord + ReadLE(archive, end + 20, 2) == archive.size()))
        --end;
    // The loop also ends at 0 without a match, so the mark is checked once more.
    if (archive.size() < kEndRecord || ReadLE(archive, end, 4) != 0x06054b50)
        throw std::runtime_error("no end of central directory before the comment");
    const std::size_t count = ReadLE(archive, end + 10, 2);
    std::size_t at = ReadLE(archive, end + 16, 4);
    std::vector<ZipEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (ReadLE(archive, at, 4) != 0x02014b50)
            throw std::runtime_error("central directory entry expected");
        ZipEntry e;
        e.flags = static_cast<std::uint16_t>(ReadLE(archive, at + 8, 2));
        e.method = static_cast<std::uint16_t>(ReadLE(archive, at + 10, 2));
        e.dosTime = ReadLE(archive, at + 12, 4);
        e.crc = ReadLE(archive, at + 16, 4);
        e.storedSize = ReadLE(archive, at + 20, 4);
        const std::size_t size = ReadLE(archive, at + 24, 4);
        const std::size_t nameLength = ReadLE(archive, at + 28, 2);
        // The name, extra field and comment follow the 46 fixed bytes and vary in length; the next
        // entry starts behind them.
        const std::size_t skip =
            nameLength + ReadLE(archive, at + 30, 2) + ReadLE(archive, at + 32, 2);
        const std::size_t local = ReadLE(archive, at + 42, 4);
        e.name.assign(archive.begin() + static_cast<std::ptrdiff_t>(at + 46),
                      archive.begin() + static_cast<std::ptrdiff_t>(at + 46 + nameLength));
        if (ReadLE(archive, local, 4) != 0x04034b50)
            throw std::runtime_error("local header expected for " + e.name);
        // The local header has its own name and extra lengths, which may differ from those in the
        // directory, so they are read again. Its fixed part is 30 bytes.
        const std::size_t data =
            local + 30 + ReadLE(archive, local + 26, 2) + ReadLE(archive, local + 28, 2);
        // Data is taken as it stands, so compressed entries are refused. For a stored entry the
        // unpacked size is also the size in the file.
        if (e.method != 0 || data + size > end)
            throw std::runtime_error("entry " + e.name + " not stored, or past the end");
        e.data.assign(archive.begin() + static_cast<std::ptrdiff_t>(data),
                      archive.begin() + static_cast<std::ptrdiff_t>(data + size));
        // Computed from the bytes just read, so damaged data fails even where the sizes fit.
        if (Crc(e.data) != e.crc)
            throw std::runtime_error("CRC of " + e.name + " does not match");
        entries.push_back(std::move(e));
        at += 46 + skip;
    }
    return entries;
}

std::vector<MssRecord> MesenRecords(const Bytes& workMemory, std::size_t batteryMemory) {
    // Seed 1 gives 1, 32, 63 and so on. Each record has its own seed, so values taken from the
    // wrong record show.
    const auto filled = [](std::size_t n, std::uint8_t seed) {
        Bytes value(n);
        for (std::size_t i = 0; i < n; ++i)
            value[i] = static_cast<std::uint8_t>(seed + i * 31);
        return value;
    };
    std::vector<MssRecord> records{
        {"cpu.a", filled(2, 1)},
        {"cpu.cycleCount", filled(8, 2)},
        {"memoryManager.openBus", filled(1, 3)},
        {kMesenWorkMemoryKey, workMemory},
        {"memoryManager.registerHandlerB.wramPosition", filled(4, 4)},
        {"ppu.vram", filled(65536, 5)},
    };
    // Without battery memory the record is left out altogether, not written empty.
    if (batteryMemory > 0)
        records.push_back({"cart.saveRam", filled(batteryMemory, 6)});
    records.push_back({"spc.ram", filled(65536, 7)});
    return records;
}

Bytes MssData(const std::vector<MssRecord>& records) {
    Bytes data;
    for (const MssRecord& r : records) {
        // The zero ends the key, so a key must not contain one. "cpu.a" with 2 bytes takes 5 + 1 +
        // 4 + 2 = 12.
        Append(data, r.key);
        data.push_back(0);
        AppendLE(data, r.value.size(), 4);
        data.insert(data.end(), r.value.begin(), r.value.end());
    }
    return data;
}

std::vector<MssRecord> MssRecords(const Bytes& data) {
    std::vector<MssRecord> records;
    std::size_t at = 0;
    while (at < data.size()) {
        MssRecord r;
        // at() throws when the data ends before the key's zero.
        while (data.at(at) != 0)
            r.key += static_cast<char>(data[at++]);
        // The position is on the zero, so the size starts one further. The 5 bytes skipped next
        // are the zero and the size.
        const std::size_t size = ReadLE(data, at + 1, 4);
        at += 5;
        if (at + size > data.size())
            throw std::runtime_error("record " + r.key + " past the end");
        r.value.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        records.push_back(std::move(r));
    }
    return records;
}

Bytes Mss(const Bytes& data, bool compressed, std::uint32_t formatVersion,
          std::uint32_t consoleType, int level) {
    Bytes file;
    Append(file, "MSS");
    AppendLE(file, 20101, 4); // emulator version 2.1.1 as Mesen counts it
    AppendLE(file, formatVersion, 4);
    AppendLE(file, consoleType, 4);
    constexpr std::uint32_t kWidth = 16, kHeight = 8;
    // A plain picture of four bytes a pixel, 512 in all, which the file stores compressed whatever
    // compressed says about the data.
    const Bytes frame(kWidth * kHeight * 4, 0x42);
    const Bytes screenshot = ZlibCompress(frame, 6);
    AppendLE(file, frame.size(), 4);
    AppendLE(file, kWidth, 4);
    AppendLE(file, kHeight, 4);
    AppendLE(file, 100, 4);
    AppendLE(file, screenshot.size(), 4);
    file.insert(file.end(), screenshot.begin(), screenshot.end());
    const std::string rom = "game.sfc";
    AppendLE(file, rom.size(), 4);
    Append(file, rom);
    // This byte decides what follows: plain data up to the end of the file, or two sizes and a
    // zlib stream.
    file.push_back(compressed ? 1 : 0);
    if (!compressed) {
        file.insert(file.end(), data.begin(), data.end());
        return file;
    }
    const Bytes packed = ZlibCompress(data, level);
    // The unpacked size comes first; MssUnpack needs it to make room.
    AppendLE(file, data.size(), 4);
    AppendLE(file, packed.size(), 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Bytes MssUnpack(const Bytes& file, std::size_t* dataStart) {
    // 15 bytes of mark and versions and 20 of picture fields lead up to the picture, whose packed
    // length is the last of those fields.
    std::size_t at = 15 + 20 + ReadLE(file, 15 + 16, 4);
    // Skips the ROM name with its length: 4 + 8 bytes for "game.sfc".
    at += 4 + ReadLE(file, at, 4);
    const bool compressed = file.at(at++) == 1;
    if (!compressed) {
        if (dataStart)
            *dataStart = at;
        return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
    }
    uLongf size = ReadLE(file, at, 4);
    const std::size_t packed = ReadLE(file, at + 4, 4);
    at += 8;
    // Points at the packed stream itself, behind both sizes.
    if (dataStart)
        *dataStart = at;
    // The stream must end with the file, so bytes left over count as an error just as missing ones
    // do.
    if (at + packed != file.size())
        throw std::runtime_error("packed size does not reach the end of the file");
    Bytes data(size);
    // uncompress sets size to what it produced. Data shorter than the header promised is refused
    // as well.
    if (uncompress(data.data(), &size, file.data() + at, static_cast<uLong>(packed)) != Z_OK ||
        size != data.size())
        throw std::runtime_error("the data does not unpack");
    return data;
}

} // namespace ardentide::test
