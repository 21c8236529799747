/*
 * Turns the bytes of a save state into the values the form shows. LoadFile turns whatever Load
 * throws into a failed result; Load picks a source, reads it, opens the state and hands it to
 * LoadOpened. That one checks the image's length before LoadImage decodes any field, so the form
 * is not touched by a file that cannot be read or is too short. Doubts about the file's kind or
 * game become warnings beside a successful load, not failures.
 */
#include "load_file.h"

#include "contained.h"
#include "control_behaviour.h"
#include "model/byte_access.h"
#include "model/hex_number_codec.h"
#include "model/item_catalogue.h"
#include "model/number_text.h"
#include "opened_state.h"
#include "sources/source.h"

#include <algorithm>

namespace ardentide {
namespace {

namespace L = layout;
namespace S = layout::slot;

// Copies one name's bytes still encoded; character counts from 1. The field's width must not
// exceed the size of RosterName, as copy_n checks nothing.
RosterName ReadName(const Bytes& image, int character) {
    RosterName name;
    const L::Range field = L::RosterName(character);
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(field.offset), field.width,
                name.begin());
    return name;
}

// The word is read as a signed value and goes through ReadUInt16 before it becomes text; PutWord
// in the save goes the other way through WriteUInt16.
std::string Word(const Bytes& image, L::Range r) {
    return DecimalText(ReadUInt16(ReadInt16(image, r)));
}

void LoadGeneral(const Bytes& image, EditorForm& form) {
    form.txtMoney = DecimalText(ReadInt32(image, L::kMoney));
    form.txtBattles = DecimalText(ReadInt32(image, L::kBattles));

    // The food box is clamped as each part is set: a negative first part counts as 0.
    form.txtFood = ClampToRange(DecimalText(ReadInt16(image, L::kFoodFirst)), kFoodLimit);
    // The sum starts from the clamped text, not from the stored part: with parts -5 and 40 the box
    // first holds 0, so the sum is 40 and not 35. Adding as double keeps the sum from overflowing
    // 16 bits before the second clamp.
    const double sum = LenientNumber(form.txtFood) + ReadInt16(image, L::kFoodSecond);
    form.txtFood = ClampToRange(DecimalText(static_cast<std::int64_t>(sum)), kFoodLimit);

    // An era code without an entry leaves no era selected, so that a save keeps the stored code.
    const std::uint8_t era = ReadByte(image, L::kEra);
    // The code is unsigned, so the upper bound is the only one to test; the code itself is the
    // index of the entry.
    form.cboAge = era < kEraLabels.size() ? era : kNoSelection;

    form.txtTimeH = TimeText(ReadByte(image, L::kTimeHours));
    form.txtTimeM = TimeText(ReadByte(image, L::kTimeMinutes));

    for (int e = 0; e < L::kEnemyCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        form.txtEnemyHPR[i] = Word(image, L::EnemyHpRight(e));
        form.txtEnemyHPL[i] = Word(image, L::EnemyHpLeft(e));
    }
}

// Fills one party slot's boxes and lists. names must already be decoded from this same image,
// because PickCharacter is given them for the slot's name.
void LoadSlot(const Bytes& image, int slot, EditorForm& form, const RosterNameTexts& names) {
    const auto i = static_cast<std::size_t>(slot);
    const auto at = [slot](L::Range field) { return L::InSlot(slot, field); };

    const std::uint8_t character = ReadByte(image, at(S::kCharacter));
    if (character < L::kCharacterListSize) {
        PickCharacter(form, slot, character, names);
    } else {
        // No entry for this code: the list says so, the name and portrait stay as they were.
        form.cboCharacter[i] = kNoSelection;
        // Set beside kNoSelection, the flag marks a slot that holds a code without an entry, as
        // opposed to one where simply nothing is chosen.
        form.cboCharacterUnknown[i] = true;
    }

    form.txtHPR[i] = Word(image, at(S::kHpRight));
    form.txtHPL[i] = Word(image, at(S::kHpLeft));
    form.txtTPR[i] = Word(image, at(S::kTpRight));
    form.txtTPL[i] = Word(image, at(S::kTpLeft));
    form.txtLevel[i] = DecimalText(ReadByte(image, at(S::kLevel)));
    form.txtATK[i] = Word(image, at(S::kAttack));
    // A statistic is a byte, so up to 255 can be stored, but its box is held to kStatisticLimit: a
    // larger value shows as the limit. The level and the words around it are shown unclamped.
    const auto statistic = [&](L::Range field) {
        return ClampToRange(DecimalText(ReadByte(image, at(field))), kStatisticLimit);
    };
    form.txtCON[i] = statistic(S::kConstitution);
    form.txtAGL[i] = statistic(S::kAgility);
    form.txtLUC[i] = statistic(S::kLuck);
    form.txtACY[i] = statistic(S::kAccuracy);

    for (int piece = 0; piece < S::kEquipmentCount; ++piece) {
        const L::Range code = at(S::Equipment(piece));
        // kEquipmentLists holds pointers to the form's list members in the order of the pieces, so
        // one loop serves them all. Each piece takes two bytes, the item and then its bank.
        auto& list = form.*kEquipmentLists[static_cast<std::size_t>(piece)];
        list[i] = ItemCodeToIndex(image[code.offset], image[code.offset + 1]);
    }

    const L::Range experience = at(S::kExperience);
    // Experience is 24 bits wide: the low two bytes are read as a word and the third byte goes on
    // top. The bytes 10 27 01 give 10000 + 65536 = 75536.
    const L::Range lowWord{experience.offset, 2};
    form.txtExp[i] = DecimalText(
        ReadUInt24(ReadInt16(image, lowWord), image[experience.offset + lowWord.width]));
}

} // namespace

// Empty when the image is long enough. LoadImage and NotThisGameReason read at fixed offsets
// without a size test of their own, so this check has to pass before either is called.
Report ImageError(const std::string& path, const Bytes& image) {
    if (image.size() >= L::kMinimumFileLength)
        return {};
    return Report(ARDENTIDE_TEXT("io", "Cannot load %1: the file is too short to be a save state "
                                       "of the game (%2 bytes; at least %3 expected)."),
                  Quoted(path), std::to_string(image.size()),
                  std::to_string(L::kMinimumFileLength));
}

// Gives the bytes as hex and then as text, with a dot for each one outside printable ASCII: 5A 53
// 54 00 becomes 5A 53 54 00 ("ZST."). A file shorter than kBytesShown is shown whole, and an empty
// one gives just the empty quotes in brackets.
std::string StartOfFile(std::span<const std::uint8_t> file) {
    // Enough to tell a file's kind by its magic, short enough for one line.
    constexpr std::size_t kBytesShown = 16;
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto start = file.first(std::min(file.size(), kBytesShown));
    std::string hex, text;
    for (const std::uint8_t byte : start) {
        hex += hex.empty() ? "" : " ";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
        text += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
    }
    return hex + " (\"" + text + "\")";
}

Report UnrecognisedWarning(const std::string& path, std::span<const std::uint8_t> file) {
    return Report(ARDENTIDE_TEXT("io", "%1 does not start like a ZSNES save state, nor like any "
                                       "other state the editor reads: it starts with %2. It was "
                                       "read as a ZSNES state anyway; it is written only when you "
                                       "insist."),
                  Quoted(path), StartOfFile(file));
}

// The image must have passed ImageError. The names are decoded first because every slot needs
// them, and the copy into shownAtLoad comes last so that it holds all the values just set.
// SaveFile calls this again after writing, to show what the file then holds.
void LoadImage(const Bytes& image, EditorForm& form, EditingSession& session) {
    // Characters count from 1 in the layout but from 0 in the arrays, so character 1 lands in
    // element 0.
    for (int c = 1; c <= L::kCharacterCount; ++c)
        session.rosterBytes[static_cast<std::size_t>(c - 1)] = ReadName(image, c);
    session.rosterNameText = DecodeRosterNames(session.rosterBytes);
    LoadGeneral(image, form);
    for (int slot = 0; slot < L::kSlotCount; ++slot)
        LoadSlot(image, slot, form, session.rosterNameText);
    session.shownAtLoad = form;
}

// Returns the first reason for doubt, or an empty report. Each stored name must decode to some
// text, and at least one slot must hold a code from 1 to kCharacterCount: slots with 0, 0, 3, 0, 0
// pass at the third.
Report NotThisGameReason(const Bytes& image) {
    for (int c = 1; c <= L::kCharacterCount; ++c) {
        // Each name is decoded alone, as the first entry of a fresh roster, so the result is at
        // index 0 whatever c is.
        if (DecodeRosterNames({ReadName(image, c)})[0].empty())
            return Report(ARDENTIDE_TEXT("io", "the stored name of character %1 (%2) does not "
                                               "start with a letter"),
                          std::to_string(c),
                          std::string(kCharacterLabels[static_cast<std::size_t>(c)]));
    }
    for (int slot = 0; slot < L::kSlotCount; ++slot) {
        const std::uint8_t code = ReadByte(image, L::InSlot(slot, S::kCharacter));
        if (code >= 1 && code <= L::kCharacterCount)
            return {};
    }
    return Report(
        ARDENTIDE_TEXT("io", "none of the five party slots holds one of the seven characters"));
}

Report NotThisGameWarning(const std::string& path, const Bytes& image) {
    Report reason = NotThisGameReason(image);
    if (reason.empty())
        return {};
    return Report(ARDENTIDE_TEXT("io", "%1 may not be a save state of Ardentide: %2. Saving would "
                                       "write the game's values into it."),
                  Quoted(path), std::move(reason));
}

// These fields are changes to make, not values read from the image, so they have to be reset
// explicitly.
void ForgetBulkChanges(EditorForm& form) {
    form.cmdTres = kTreasureOff;
    form.optItem = kKeepItems;
    form.chkSkills = {};
}

namespace {

// An empty path gives back a result left at its defaults, without an error. The source is asked
// whether it can be reached before it is read, and either refusal ends in the same failed result.
LoadResult Load(const std::string& path, EditorForm& form, EditingSession& session,
                const std::string& entry, Bytes* image, const SourceTiming& timing) {
    LoadResult result;
    if (path.empty())
        return result;
    const std::unique_ptr<Source> source = OpenSource(path, timing);
    SourceRead read;
    if (Report why = source->Unreachable(SourceUse::Load); !why.empty())
        read.error = std::move(why);
    else
        read = source->Read(SourceUse::Load);
    if (!read.ok()) {
        result.status = LoadStatus::Failed;
        result.error = std::move(read.error);
        return result;
    }
    OpenedState state = OpenState(path, std::move(read.bytes), source->Entry(entry));
    result = LoadOpened(path, state, form, session, image);
    result.format = source->Format(result.format);
    // This has to follow LoadOpened, which fills loadedImage. An empty loadedImage switches off
    // the changed-on-disk test in SaveFile.
    if (!source->ComparesWithLoaded())
        session.loadedImage.clear();
    return result;
}

} // namespace

LoadResult LoadFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const std::string& entry, Bytes* image, const std::atomic<bool>* cancel,
                    SourceTiming timing) {
    // A cancel flag already set in timing wins over the separate argument.
    if (timing.cancel == nullptr)
        timing.cancel = cancel;
    return ReportingWhatIsThrown([&] { return Load(path, form, session, entry, image, timing); },
                                 [&](Report::Value why) {
                                     LoadResult result;
                                     result.status = LoadStatus::Failed;
                                     result.error =
                                         Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."),
                                                Quoted(path), std::move(why));
                                     return result;
                                 });
}

// The tests and warnings come first and the form is changed after them. On failure the state's
// entries go back to the caller with the error; image, when given, is filled on success only.
LoadResult LoadOpened(const std::string& path, OpenedState& state, EditorForm& form,
                      EditingSession& session, Bytes* image) {
    LoadResult result;
    result.error = state.ok() ? ImageError(path, state.Image()) : state.error();
    if (!result.error.empty()) {
        result.status = LoadStatus::Failed;
        result.entries = state.Entries();
        return result;
    }
    result.recognised = state.Recognised();
    if (!result.recognised)
        result.warning = UnrecognisedWarning(path, state.File());
    result.notThisGame = NotThisGameWarning(path, state.Image());
    result.format = state.Format();
    // The General panel's orders belong to the file they were given for.
    ForgetBulkChanges(form);
    LoadImage(state.Image(), form, session);
    if (image != nullptr)
        *image = state.Image();
    session.entry = state.Entry();
    // TakeFile comes after the image and the entry have been read from state, since it hands the
    // file's bytes over to the session.
    session.loadedImage = state.TakeFile();
    result.status = LoadStatus::Loaded;
    return result;
}

} // namespace ardentide
