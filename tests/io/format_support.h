#pragma once
// What the tests of the emulators' formats share: where the work memory lies inside each format's
// unpacked bytes, an edit as a player makes it, and the check that a save changed nothing else.

#include "save_support.h"
#include "support/standalone.h"

#include "formats/bst_layer.h"
#include "model/layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ardentide::test {

// Where the work memory lies, as measured on the real files: in bsnes-mercury data 10915 bytes
// after the battery memory's size, in bsnes v115 data 644; the fixtures' battery memory is 8 KiB.
inline constexpr std::size_t kMercuryWorkMemory = 10915;
inline constexpr std::size_t kV115WorkMemory = 644;
inline constexpr std::size_t kFixtureBatteryMemory = 8192;
inline constexpr std::size_t kRastateMemData = 16; // "RASTATE" and version, "MEM " and its length
inline constexpr std::size_t kBstHeader = 12;
inline constexpr const char* kWorkRamKey = "memoryManager.workRam";

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A name, a few numbers, an item in a box and a skill: one edit of every kind of field.
inline void EditAsAPlayer(EditorForm& form) {
    form.txtMoney = "123456";
    form.txtName[1] = "Zed";
    form.txtHPR[0] = "999";
    form.txtHPR[2] = "321";
    form.cboWEAP[0] = 266;
    form.chkSkills[3] = true;
}

// Every offset at which before and after differ lies in [memory, memory + 128 KiB), and some do.
inline void ExpectOnlyWorkMemoryChanged(const Bytes& before, const Bytes& after,
                                        std::size_t memory) {
    ASSERT_EQ(after.size(), before.size());
    const auto changed = DifferingOffsets(before, after);
    ASSERT_FALSE(changed.empty());
    for (const std::size_t offset : changed) {
        ASSERT_GE(offset, memory);
        ASSERT_LT(offset, memory + test::zsnes::kWorkMemorySize);
    }
}

// The offset of a record's value in Mesen 2 data.
inline std::size_t RecordValueOffset(const Bytes& data, const std::string& key) {
    std::size_t at = 0;
    for (const MssRecord& r : MssRecords(data)) {
        at += r.key.size() + 1 + 4;
        if (r.key == key)
            return at;
        at += r.value.size();
    }
    throw std::runtime_error("no record " + key);
}

// The core data of a bsnes .bst file, unpacked.
inline Bytes CoreOfBst(const Bytes& bst) {
    std::string error;
    const std::size_t size = bst[4] | bst[5] << 8 | bst[6] << 16 | std::size_t{bst[7]} << 24;
    Bytes core = layers::BsnesRleUnpack(layers::ByteView(bst).subspan(kBstHeader, size), error);
    if (!error.empty())
        throw std::runtime_error(error);
    return core;
}

} // namespace ardentide::test
