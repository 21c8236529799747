// A state far larger than any real one, as large as the editor takes, still loads and saves, and
// each reads the file only once; one byte more is refused before it is read.

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "stores/backups.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;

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

TEST(LargeState, TheLargestStateLoadsAndSavesReadingTheFileOnce) {
    constexpr std::size_t kLength = kLargestStateFile;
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

    {
        std::ofstream grow(path, std::ios::app | std::ios::binary);
        grow.put(0);
    }
    EditorForm refused;
    EditingSession none;
    const auto beforeRefusal = BytesRead();
    const LoadResult tooLarge = LoadFile(path, refused, none);
    const auto afterRefusal = BytesRead();
    EXPECT_EQ(tooLarge.status, LoadStatus::Failed);
    EXPECT_EQ(English(tooLarge.error),
              "Cannot load " + Quoted(path) +
                  ": the file is 65 MiB, larger than any save state (at most 64 MiB).");
    if (beforeRefusal && afterRefusal) {
        EXPECT_LT(*afterRefusal - *beforeRefusal, 1u << 20) << "the file was read";
    }
}

} // namespace
} // namespace ardentide
