// Save As in the engine: the state as loaded, with the form's values, written into another file;
// the file loaded is neither read nor written.

#include "save_support.h"

#include "editing/save_as.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace ardentide {
namespace {

namespace L = test::zsnes;
namespace fs = std::filesystem;
using test::Get;
using test::ReadBytes;
using test::Set;

Bytes Sample() {
    Bytes image = test::MakeSaveState(9);
    Set(image, L::kMoney, 5000);
    Set(image, L::kFoodFirst, 100);
    Set(image, L::kFoodSecond, 50); // shown as 150: written as 150 and 0 once changed
    return image;
}

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777u : 0u;
}

// The copy differs from the file loaded in the edited value's bytes alone: a value not touched
// (the food count's two halves) keeps its bytes, as in a save.
TEST(SaveFileAs, TheCopyDiffersInTheEditedBytesAlone) {
    test::Workspace w(Sample());
    w.form.txtMoney = "4242";
    const std::string target = (w.dir.path() / "copy.zst").string();
    const SaveResult result = SaveFileAs(w.path, target, w.form, w.session);
    ASSERT_EQ(result.status, SaveStatus::Saved) << result.message;
    EXPECT_TRUE(result.backupPath.empty());
    const Bytes copy = ReadBytes(target);
    EXPECT_EQ(Get(copy, L::kMoney), 4242u);
    EXPECT_EQ(Get(copy, L::kFoodFirst), 100u);
    EXPECT_EQ(Get(copy, L::kFoodSecond), 50u);
    for (const std::size_t offset : test::DifferingOffsets(Sample(), copy))
        EXPECT_TRUE(offset >= L::kMoney.offset && offset < L::kMoney.end()) << offset;
    EXPECT_EQ(w.Contents(), Sample());
    // The session is the copy's now: a save into it finds it as loaded.
    EXPECT_EQ(w.session.loadedImage, copy);
    EXPECT_EQ(w.form.txtMoney, "4242");
}

// The copy is of the state as it was loaded: what another program wrote into the file since
// stays in that file and out of the copy.
TEST(SaveFileAs, CopiesTheStateAsLoadedAndLeavesTheFileAlone) {
    test::Workspace w(Sample());
    Bytes rewritten = Sample();
    Set(rewritten, L::kMoney, 777);
    w.dir.Write("state.zst", rewritten);
    w.form.txtBattles = "12";
    const std::string target = (w.dir.path() / "copy.zst").string();
    ASSERT_EQ(SaveFileAs(w.path, target, w.form, w.session).status, SaveStatus::Saved);
    EXPECT_EQ(w.Contents(), rewritten);
    EXPECT_EQ(Get(ReadBytes(target), L::kMoney), 5000u);
    EXPECT_EQ(Get(ReadBytes(target), L::kBattles), 12u);
}

// A new file keeps the permissions of the file loaded, and its owner may write it.
TEST(SaveFileAs, ACopyIsWritableByItsOwner) {
    for (const unsigned mode : {0444u, 0600u, 0640u}) {
        test::Workspace w(Sample());
        fs::permissions(w.path, static_cast<fs::perms>(mode));
        const std::string target = (w.dir.path() / "copy.zst").string();
        ASSERT_EQ(SaveFileAs(w.path, target, w.form, w.session).status, SaveStatus::Saved);
        EXPECT_EQ(ModeOf(target), mode | 0200u) << std::oct << mode;
    }
}

// Without the content of a loaded file (a running game's session keeps none) there is nothing
// to copy: nothing is written.
TEST(SaveFileAs, NeedsTheContentOfALoadedFile) {
    test::Workspace w(Sample());
    w.session.loadedImage.clear();
    const std::string target = (w.dir.path() / "copy.zst").string();
    const SaveResult result = SaveFileAs(w.path, target, w.form, w.session);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_NE(English(result.message).find("no loaded file to copy"), std::string::npos)
        << result.message;
    EXPECT_FALSE(fs::exists(target));
}

// A file that appears at the new name between the check and the write (here while the copy is
// being written) is never replaced: nothing is written over it, and the save says why.
TEST(SaveFileAs, AFileThatAppearsAtTheNewNameMeanwhileIsNotReplaced) {
    test::Workspace w(Sample());
    w.form.txtMoney = "4242";
    const std::string target = (w.dir.path() / "copy.zst").string();
    const Bytes theirs(100, 7);
    SaveOptions options;
    options.probe = [&](std::size_t written) {
        if (written == 0)
            w.dir.Write("copy.zst", theirs);
        return true;
    };
    const SaveResult result = SaveFileAs(w.path, target, w.form, w.session, options);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_NE(English(result.message).find("a file appeared there"), std::string::npos)
        << result.message;
    EXPECT_EQ(ReadBytes(target), theirs);
    EXPECT_EQ(w.Contents(), Sample());
}

} // namespace
} // namespace ardentide
