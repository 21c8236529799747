#include "editing/load_file.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace ardentide {
namespace {

namespace L = test::zsnes;
namespace S = test::zsnes::slot;
using test::Set;
using test::SetBytes;
using test::SetSlot;

struct Loaded {
    LoadResult result;
    EditorForm form;
    EditingSession session;
};

Loaded Load(const Bytes& image, EditorForm form = {}) {
    test::TempDir dir;
    Loaded loaded{{}, std::move(form), {}};
    loaded.result = LoadFile(dir.Write("state.zst", image), loaded.form, loaded.session);
    return loaded;
}

TEST(LoadFile, ShowsTheGeneralValues) {
    const struct {
        const char* what;
        void (*prepare)(Bytes&);
        std::string EditorForm::*box;
        const char* shown;
    } cases[] = {
        {"food 100 + 50",
         [](Bytes& b) { Set(b, L::kFoodFirst, 0x64), Set(b, L::kFoodSecond, 0x32); },
         &EditorForm::txtFood, "150"},
        {"negative first part counts as 0",
         [](Bytes& b) { Set(b, L::kFoodFirst, 0xFFFF), Set(b, L::kFoodSecond, 5); },
         &EditorForm::txtFood, "5"},
        {"food above the limit",
         [](Bytes& b) { Set(b, L::kFoodFirst, 0x7FFF), Set(b, L::kFoodSecond, 0x7FFF); },
         &EditorForm::txtFood, "65534"},
        {"food below 0", [](Bytes& b) { Set(b, L::kFoodFirst, 3), Set(b, L::kFoodSecond, 0xFFF0); },
         &EditorForm::txtFood, "0"},
        {"hours", [](Bytes& b) { Set(b, L::kTimeHours, 7); }, &EditorForm::txtTimeH, "07"},
        {"minutes", [](Bytes& b) { Set(b, L::kTimeMinutes, 3); }, &EditorForm::txtTimeM, "03"},
        {"three-digit hours", [](Bytes& b) { Set(b, L::kTimeHours, 123); }, &EditorForm::txtTimeH,
         "123"},
        {"money -1", [](Bytes& b) { Set(b, L::kMoney, 0xFFFFFFFF); }, &EditorForm::txtMoney, "-1"},
        {"battles",
         [](Bytes& b) {
             SetBytes(b, L::kBattles.offset, {0x10, 0x27, 0, 0});
         },
         &EditorForm::txtBattles, "10000"},
    };
    for (const auto& c : cases) {
        Bytes image = test::MakeSaveState();
        c.prepare(image);
        const Loaded loaded = Load(image);
        ASSERT_EQ(loaded.result.status, LoadStatus::Loaded) << loaded.result.error;
        EXPECT_EQ(loaded.form.*c.box, c.shown) << c.what;
    }
}

TEST(LoadFile, ShowsEnemiesAndSlotNumbers) {
    Bytes image = test::MakeSaveState();
    Set(image, L::EnemyHpRight(3), 0xFFFF);
    Set(image, L::EnemyHpLeft(0), 1234);
    SetSlot(image, 2, S::kHpRightWritten, 111);
    SetSlot(image, 2, S::kHpRight, 222); // the right-hand boxes show the second word
    SetSlot(image, 2, S::kTpRight, 0x8000);
    SetSlot(image, 2, S::kExperience, 0x0F4240);
    SetSlot(image, 2, S::kLevel, 42);
    SetSlot(image, 2, S::Equipment(0), 0x070A); // item 10 of a bank byte 7: the second bank
    SetSlot(image, 2, S::Equipment(6), 0x0140); // item 64 of the second bank has no entry

    const Loaded loaded = Load(image);
    EXPECT_EQ(loaded.form.txtEnemyHPR[3], "65535");
    EXPECT_EQ(loaded.form.txtEnemyHPL[0], "1234");
    EXPECT_EQ(loaded.form.txtHPR[2], "222");
    EXPECT_EQ(loaded.form.txtTPR[2], "32768");
    EXPECT_EQ(loaded.form.txtExp[2], "1000000");
    EXPECT_EQ(loaded.form.txtLevel[2], "42");
    EXPECT_EQ(loaded.form.cboWEAP[2], 266);
    EXPECT_EQ(loaded.form.cboACC2[2], 0);
}

TEST(LoadFile, EraCodesWithoutAnEntryLeaveNoEraSelected) {
    for (const auto& [code, selected] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, -1}, {9, -1}}) {
        Bytes image = test::MakeSaveState();
        Set(image, L::kEra, static_cast<std::uint32_t>(code));
        EditorForm previous;
        previous.cboAge = 2; // a previous file's era must not carry over
        EXPECT_EQ(Load(image, previous).form.cboAge, selected) << code;
    }
}

TEST(LoadFile, SlotsShowCharacterPortraitAndStoredName) {
    Bytes image = test::MakeSaveState();
    SetBytes(image, L::RosterName(3).offset, {33, 82, 67, 72, 69, 255, 255, 255}); // "Arche"
    SetSlot(image, 0, S::kCharacter, 3);
    SetSlot(image, 1, S::kCharacter, 0);
    SetSlot(image, 2, S::kCharacter, 8);
    SetSlot(image, 3, S::kCharacter, 200);
    SetSlot(image, 4, S::kCharacter, 5);

    EditorForm previous;
    previous.txtName[2] = "Before";
    previous.imgSlot[3] = Portrait::Mint;
    previous.cboCharacter[3] = 2;
    const Loaded loaded = Load(image, previous);
    const EditorForm& f = loaded.form;

    EXPECT_EQ(f.cboCharacter[0], 3);
    EXPECT_EQ(f.imgSlot[0], Portrait::Arche);
    EXPECT_EQ(f.txtName[0], "Arche");
    EXPECT_EQ(f.cboCharacter[1], 0);
    EXPECT_EQ(f.imgSlot[1], Portrait::Default);
    EXPECT_EQ(f.txtName[1], "Unknown");
    for (int slot : {2, 3}) {
        EXPECT_EQ(f.cboCharacter[slot], kNoSelection);
        EXPECT_EQ(CharacterListText(f, slot), "Unknown");
    }
    EXPECT_EQ(f.txtName[2], "Before"); // name and portrait stay as they were
    EXPECT_EQ(f.imgSlot[3], Portrait::Mint);
    EXPECT_EQ(f.imgSlot[4], Portrait::Rambard);
    EXPECT_EQ(f.txtName[4], loaded.session.rosterNameText[4]);
}

TEST(LoadFile, LoadingTwiceGivesTheSameForm) {
    const Bytes image = test::MakeSaveState(7);
    const Loaded once = Load(image);
    const Loaded twice = Load(image, once.form);
    EXPECT_EQ(once.form, twice.form);
}

TEST(LoadFile, FilesThatCannotBeLoadedLeaveTheFormAlone) {
    test::TempDir dir;
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"missing", (dir.path() / "missing.zst").string(), "No such file"},
        {"folder", dir.path().string(), "not a file"},
        {"too short", dir.Write("short.zst", test::MakeSaveState(1, L::kMinimumFileLength - 1)),
         "too short"},
        {"empty", dir.Write("empty.zst", {}), "too short"},
    };
    for (const auto& c : cases) {
        EditorForm form;
        form.txtMoney = "untouched";
        EditingSession session;
        const LoadResult result = LoadFile(c.path, form, session);
        EXPECT_EQ(result.status, LoadStatus::Failed) << c.what;
        EXPECT_NE(English(result.error).find(c.path), std::string::npos) << result.error;
        EXPECT_NE(English(result.error).find(c.reason), std::string::npos) << result.error;
        EXPECT_EQ(form.txtMoney, "untouched");
    }
}

TEST(LoadFile, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    test::TempDir dir;
    const std::string path = (dir.path() / "pipe.zst").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Should the load wait for a writer, this one comes after a while and closes at once, so
    // that the test ends and fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        const auto rescue = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < rescue)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done) {
            if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EditorForm form;
    form.txtMoney = "untouched";
    EditingSession session;
    const auto start = std::chrono::steady_clock::now();
    const LoadResult result = LoadFile(path, form, session);
    const auto waited = std::chrono::steady_clock::now() - start;
    done = true;
    writer.join();
    EXPECT_LT(waited, std::chrono::seconds(4)) << "the load waited for a writer";
    EXPECT_EQ(result.status, LoadStatus::Failed);
    EXPECT_NE(English(result.error).find("not a file"), std::string::npos) << result.error;
    EXPECT_EQ(form.txtMoney, "untouched");
}

TEST(LoadFile, AnEmptyPathDoesNothing) {
    EditorForm form;
    EditingSession session;
    EXPECT_EQ(LoadFile("", form, session).status, LoadStatus::NoPath);
    EXPECT_EQ(form, EditorForm{});
}

TEST(LoadFile, WarnsAboutAnUnknownSignatureButLoads) {
    Bytes image = test::MakeSaveState(1, L::kMinimumFileLength);
    EXPECT_TRUE(Load(image).result.warning.empty());
    EXPECT_TRUE(Load(image).result.recognised);
    SetBytes(image, 0, {'P', 'K', 0x00, 0x07});
    const Loaded loaded = Load(image);
    EXPECT_EQ(loaded.result.status, LoadStatus::Loaded);
    EXPECT_FALSE(loaded.result.recognised);
    EXPECT_NE(English(loaded.result.warning).find("does not start like a ZSNES save state"),
              std::string::npos);
    // What it starts with, for the player to tell what the file is: in hex, and as text.
    EXPECT_NE(English(loaded.result.warning)
                  .find("it starts with 50 4B 00 07 53 20 53 61 76 65 20 53 74 61 74 65 "
                        "(\"PK..S Save State\")"),
              std::string::npos)
        << loaded.result.warning;
    std::memcpy(image.data(), "ZSNES Save State File V0.6", L::kSignatureLength);
    EXPECT_TRUE(Load(image).result.warning.empty());
    EXPECT_TRUE(Load(image).result.recognised);
}

} // namespace
} // namespace ardentide
