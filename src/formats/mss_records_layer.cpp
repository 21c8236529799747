/*
 * Walks key, size and value records from the first byte to the last and finds where the
 * work-memory value starts. The walk goes on past that record, so damage behind it still fails the
 * whole state, as does a second record of the same key. Nothing is copied here: the result is an
 * offset into the bytes passed in, which OpenState uses to copy the memory out and Pack to write
 * it back.
 */
#include "formats/mss_records_layer.h"

#include "common/bytes.h"
#include "common/report.h"
#include "model/layout.h"

#include <optional>

namespace ardentide::layers {
namespace {

constexpr std::string_view kWorkMemoryKey = "memoryManager.workRam";
constexpr std::size_t kSizeLength = 4; // u32 after the key's 0 byte
// Serializer::LoadFrom refuses a key with any other character.
constexpr std::uint8_t kLowestKeyCharacter = '!';
constexpr std::uint8_t kHighestKeyCharacter = '~';

} // namespace

Peeled MssRecordsLayer::Peel(ByteView data) const {
    std::size_t at = 0;
    std::size_t records = 0;
    std::optional<std::size_t> memory;
    while (at < data.size()) {
        const std::size_t keyStart = at;
        while (at < data.size() && data[at] != 0) {
            // The range starts at '!' (0x21), so a space (0x20) in a key fails too.
            if (data[at] < kLowestKeyCharacter || data[at] > kHighestKeyCharacter)
                return Peeled::Fail("record " + std::to_string(records + 1) +
                                    " has a key with a byte no key holds (" +
                                    std::to_string(data[at]) + ")");
            ++at;
        }
        // The key ran to the end of the data without meeting its 0 byte.
        if (at == data.size())
            return Peeled::Fail("record " + std::to_string(records + 1) +
                                " runs past the end of the data");
        const std::string key(data.begin() + static_cast<std::ptrdiff_t>(keyStart),
                              data.begin() + static_cast<std::ptrdiff_t>(at));
        if (key.empty())
            return Peeled::Fail("record " + std::to_string(records + 1) + " has no key");
        ++at;
        if (data.size() - at < kSizeLength)
            return Peeled::Fail("record " + Quoted(key) + " runs past the end of the data");
        const std::size_t size = ReadU32(data, at);
        at += kSizeLength;
        // Compared with what is left rather than as at + size, so a huge size cannot overflow the
        // sum.
        if (size > data.size() - at)
            return Peeled::Fail("record " + Quoted(key) + " says it holds " + std::to_string(size) +
                                " bytes, more than are left");
        if (key == kWorkMemoryKey) {
            if (memory)
                return Peeled::Fail("it has two records " + Quoted(key));
            if (size != layout::kWorkMemorySize)
                return Peeled::Fail("its record " + Quoted(key) + " holds " + std::to_string(size) +
                                    " bytes, not the " + std::to_string(layout::kWorkMemorySize) +
                                    " of the work memory");
            // The start of the value, not of the record. If this were the first record, 21 key
            // characters, the 0 byte and the 4 size bytes would put it at 26, and the next record
            // at 26 + 131072 = 131098.
            memory = at;
        }
        at += size;
        ++records;
    }
    // Empty data skips the loop and fails here.
    if (!memory)
        return Peeled::Fail("it has no record " + Quoted(std::string(kWorkMemoryKey)) +
                            " (the work memory)");
    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.offset = *memory;
    peeled.description = "Mesen 2 SNES data, " + std::to_string(records) + " records";
    return peeled;
}

} // namespace ardentide::layers
