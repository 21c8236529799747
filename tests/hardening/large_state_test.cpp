// A state far larger than any real one still loads and saves, and each reads the file only once.

#include "io/backups.h"
#include "io/load_file.h"
#include "io/save_file.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = layout;

// Bytes this process has read so far through read() and its kin, from /proc/self/io.
std::optional<std::uint64_t> BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

bool InWrittenRange(std::size_t offset) {
    for (const L::Range r : L::WrittenRanges())
        if (offset >= r.offset && offset < r.end())
            return true;
    return false;
}

TEST(LargeState, A100MiBStateLoadsAndSavesReadingTheFileOnce) {
    constexpr std::size_t kLength = 100u << 20;
    const Bytes original = test::MakeSaveState(7, kLength);
    test::TempDir dir;
    const std::string path = dir.Write("large.zst", original);

    EditorForm form;
    EditingSession session;
    const auto beforeLoad = BytesRead();
    ASSERT_EQ(LoadFile(path, form, session).status, LoadStatus::Loaded);
    const auto afterLoad = BytesRead();
    form.txtMoney = "31337";
    form.txtName[0] = "Zed";
    const SaveResult saved = SaveFile(path, form, session);
    const auto afterSave = BytesRead();
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;

    if (beforeLoad && afterLoad && afterSave) {
        // Once means one file's worth, not two: a second read would double it.
        EXPECT_GE(*afterLoad - *beforeLoad, kLength);
        EXPECT_LT(*afterLoad - *beforeLoad, kLength + kLength / 2);
        EXPECT_GE(*afterSave - *afterLoad, kLength);
        EXPECT_LT(*afterSave - *afterLoad, kLength + kLength / 2);
    } else {
        std::cout << "/proc/self/io is not readable here; the reads were not counted\n";
    }

    const Bytes now = test::ReadBytes(path);
    ASSERT_EQ(now.size(), kLength);
    EXPECT_EQ(test::Get(now, L::kMoney), 31337u);
    std::size_t changedOutside = 0;
    for (std::size_t offset : test::DifferingOffsets(original, now))
        changedOutside += InWrittenRange(offset) ? 0 : 1;
    EXPECT_EQ(changedOutside, 0u);
    EXPECT_TRUE(test::ReadBytes(saved.backupPath) == original) << "the backup holds the original";
}

} // namespace
} // namespace ardentide
