#include "support/ares.h"

#include <stdexcept>

namespace ardentide::test {
namespace {

// nall's serializer: integers little-endian in their own size, a bool as one byte.
struct Stream {
    Bytes bytes;
    void Put(std::uint64_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Bools(std::initializer_list<bool> values) {
        for (const bool b : values)
            bytes.push_back(b ? 1 : 0);
    }
    // Thread::serialize of a synchronised state: frequency, scalar = Second / frequency, clock.
    void Thread(std::uint64_t frequency, std::uint64_t clock) {
        Put(frequency, 8);
        Put((~std::uint64_t{0} >> 1) / frequency, 8);
        Put(clock, 8);
    }
};

} // namespace

Bytes AresState(const Bytes& workMemory, const AresShape& shape) {
    if (workMemory.size() != 0x20000 || shape.version.size() > 16)
        throw std::invalid_argument("AresState: 128 KiB of work memory and a short version");
    Stream s;
    // System::serialize: signature, synchronize, version[16], description[512].
    s.bytes = {'B', 'S', 'T', '1'};
    s.Put(shape.synchronize, 1);
    s.bytes.insert(s.bytes.end(), shape.version.begin(), shape.version.end());
    s.bytes.resize(s.bytes.size() + 16 - shape.version.size() + 512, 0);
    // Random: entropy (Low), state, increment.
    s.Put(1, 4);
    s.Put(0x9B3C1A5E7D2F4C61, 8);
    s.Put(1, 8);
    // Cartridge: ram.
    s.bytes.resize(s.bytes.size() + shape.saveMemory, 0xFF);
    // CPU: WDC65816 (pc, a x y z s d, b, p.c..p.n, e irq wai stp, vector, mar, mdr, u v w).
    s.Put(0x008012, 4);
    for (const std::uint64_t r : {0x0000, 0x00FE, 0x0000, 0x0000, 0x01FF, 0x0000})
        s.Put(r, 2);
    s.Put(0, 1);
    s.Bools({false, true, true, false, true, true, false, false, true, false, false, false});
    s.Put(0xFFEA, 2);
    s.Put(0x008011, 4);
    s.Put(0x80, 1);
    for (int i = 0; i < 3; ++i)
        s.Put(0x7E0000 + i, 4);
    s.Thread(shape.frequency, 123456789);
    // PPUcounter: interlace, field, vperiod hperiod vcounter hcounter, last vperiod hperiod.
    s.Bools({false, true});
    for (const std::uint64_t v : {262, 1364, 100, 400, 262, 1364})
        s.Put(v, 4);
    s.bytes.insert(s.bytes.end(), workMemory.begin(), workMemory.end());
    // The CPU's other fields, the sound processor and its memory, then the picture processor's
    // thread and counter and its video memory.
    s.bytes.resize(s.bytes.size() + 66000, 0x2A);
    s.Thread(shape.frequency, 123456000);
    s.Bools({false, false});
    s.bytes.resize(s.bytes.size() + 70000, 0);
    return s.bytes;
}

} // namespace ardentide::test
