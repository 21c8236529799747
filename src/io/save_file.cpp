/*
 * Writes the form's values into the state as it stands on disk at the moment of saving. SaveFile
 * rereads the file, stops if it differs from what was loaded unless told otherwise, lets ApplyForm
 * patch the image in place and packs the state again; only then does it make a backup and replace
 * the file. Because the image comes from the disk, fields that nothing here writes keep their
 * content. At the end the form and the session are loaded afresh from the saved image.
 */
#include "save_file.h"

#include "backups.h"
#include "load_file.h"
#include "model/byte_access.h"
#include "model/hex_number_codec.h"
#include "model/item_catalogue.h"
#include "model/number_text.h"
#include "opened_state.h"

#include <cmath>
#include <filesystem>

namespace ardentide {
namespace {

namespace L = layout;
namespace S = layout::slot;

using Image = std::span<std::uint8_t>;

// An empty value writes nothing: this is how a text that gives no fitting number leaves the stored
// bytes alone. The other Put helpers keep the same rule.
void PutByte(Image image, L::Range r, std::optional<std::uint8_t> value) {
    if (value)
        image[r.offset] = *value;
}

// The cast keeps the bit pattern, so -2 is written as FE FF.
void PutInt16(Image image, L::Range r, std::optional<std::int16_t> value) {
    if (value)
        WriteLittleEndian(image, r, static_cast<std::uint16_t>(*value));
}

void PutInt32(Image image, L::Range r, std::optional<std::int32_t> value) {
    if (value)
        WriteLittleEndian(image, r, static_cast<std::uint32_t>(*value));
}

// LenientNumber gives a number for whatever text it gets, so the word stays as it was only when
// WriteUInt16 cannot encode that number.
void PutWord(Image image, L::Range r, const std::string& text) {
    if (const auto bytes = WriteUInt16(LenientNumber(text)))
        WriteBytes(image, r.offset, *bytes);
}

// Empty in two cases, a text that is no number and a number that does not fit 32 bits; the caller
// then writes nothing.
std::optional<std::int32_t> Strict32(const std::string& text) {
    const auto number = StrictNumber(text);
    return number ? ToInt32(*number) : std::nullopt;
}

std::optional<std::uint8_t> Strict8(const std::string& text) {
    const auto number = StrictNumber(text);
    return number ? ToUInt8(*number) : std::nullopt;
}

void ApplyGeneral(Image image, const EditorForm& form) {
    PutInt32(image, L::kMoney, Strict32(form.txtMoney));

    // The food count is kept as two halves so that each fits a signed 16-bit part.
    const double food = LenientNumber(form.txtFood);
    // The second part is the rest, not another half, so odd counts survive: 7 is stored as 3 and
    // 4, which LoadGeneral adds up again.
    const double firstPart = std::trunc(food / 2);
    PutInt16(image, L::kFoodFirst, ToInt16(firstPart));
    PutInt16(image, L::kFoodSecond, ToInt16(food - firstPart));

    PutInt32(image, L::kBattles, Strict32(form.txtBattles));
    PutByte(image, L::kTimeHours, Strict8(form.txtTimeH));
    PutByte(image, L::kTimeMinutes, Strict8(form.txtTimeM));
}

// Every character's name is written, also for those in no slot, so roster must arrive holding the
// names loaded earlier. EncodeRosterNames then works the slots' names into it.
void ApplyNames(Image image, const EditorForm& form, RosterBytes& roster) {
    std::array<SlotName, L::kSlotCount> slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {form.cboCharacter[i], form.txtName[i]};
    EncodeRosterNames(roster, slots);
    for (int c = 1; c <= L::kCharacterCount; ++c)
        WriteBytes(image, L::RosterName(c).offset, roster[static_cast<std::size_t>(c - 1)]);
}

void ApplySlotBytes(Image image, const EditorForm& form, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    const auto at = [slot](L::Range field) { return L::InSlot(slot, field); };
    const auto lenient8 = [](const std::string& text) { return ToUInt8(LenientNumber(text)); };

    // The list index is the character's code itself, just as LoadSlot picks the entry by the
    // stored code.
    PutByte(image, at(S::kCharacter), ToUInt8(form.cboCharacter[i]));
    PutByte(image, at(S::kLevel), lenient8(form.txtLevel[i]));
    PutByte(image, at(S::kConstitution), lenient8(form.txtCON[i]));
    PutByte(image, at(S::kAgility), lenient8(form.txtAGL[i]));
    PutByte(image, at(S::kLuck), lenient8(form.txtLUC[i]));
    PutByte(image, at(S::kAccuracy), lenient8(form.txtACY[i]));
    for (int piece = 0; piece < S::kEquipmentCount; ++piece) {
        const int index = (form.*kEquipmentLists[static_cast<std::size_t>(piece)])[i];
        const ItemCode code = IndexToItemCode(ItemLabel(index), index);
        const L::Offset offset = at(S::Equipment(piece)).offset;
        // Unlike a box, a list has no case that skips the write. The item goes first and the bank
        // after it, the order in which LoadSlot reads them.
        image[offset] = code.item;
        image[offset + 1] = code.bank;
    }
}

void ApplySlotWords(Image image, const EditorForm& form, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    const auto at = [slot](L::Range field) { return L::InSlot(slot, field); };
    // The right-hand values go to both words of their pair: the one the game's own save writes
    // and the one a load reads back, so that an edit shows after the reload.
    PutWord(image, at(S::kHpRightWritten), form.txtHPR[i]);
    PutWord(image, at(S::kHpRight), form.txtHPR[i]);
    // A left-hand value has a single word, so one write is enough.
    PutWord(image, at(S::kHpLeft), form.txtHPL[i]);
    PutWord(image, at(S::kTpRightWritten), form.txtTPR[i]);
    PutWord(image, at(S::kTpRight), form.txtTPR[i]);
    PutWord(image, at(S::kTpLeft), form.txtTPL[i]);
    PutWord(image, at(S::kAttack), form.txtATK[i]);
}

// The load's message for a file that is no state, turned into the save's.
std::string CannotSaveBecause(const std::string& path, const std::string& loadError) {
    // The prefix must match the load's wording for the swap to work: Cannot load "a": too short.
    // becomes Cannot save "a": too short. Nothing was written. A message that starts otherwise is
    // kept whole after the new opening.
    const std::string prefix = "Cannot load " + Quoted(path) + ": ";
    const std::string reason =
        loadError.rfind(prefix, 0) == 0 ? loadError.substr(prefix.size()) : loadError;
    return "Cannot save " + Quoted(path) + ": " + reason + " Nothing was written.";
}

std::string TooShortToSave(const std::string& path, std::size_t size) {
    return "Cannot save " + Quoted(path) + ": the file is now too short to be a save state (" +
           std::to_string(size) + " bytes). The file was not changed.";
}

} // namespace

// The image must hold at least kMinimumFileLength bytes, as the writes go to fixed offsets. The
// order matters wherever two steps touch the same bytes, because the later one wins: bulk changes
// run before the slots, so the values in the slots' own boxes stand.
void ApplyForm(Image image, const EditorForm& form, RosterBytes& roster, const RandomDraw& draw) {
    ApplyGeneral(image, form);
    ApplyNames(image, form, roster);
    // With no era selected the stored code stays, which matches LoadGeneral selecting none for a
    // code without a label.
    if (form.cboAge > kNoSelection)
        PutByte(image, L::kEra, ToUInt8(form.cboAge));
    ApplyBulkChanges(image, form, draw);
    for (int slot = 0; slot < L::kSlotCount; ++slot)
        ApplySlotBytes(image, form, slot);
    for (int slot = 0; slot < L::kSlotCount; ++slot)
        ApplySlotWords(image, form, slot);
    for (int e = 0; e < L::kEnemyCount; ++e) {
        const auto i = static_cast<std::size_t>(e);
        PutWord(image, L::EnemyHpRight(e), form.txtEnemyHPR[i]);
        PutWord(image, L::EnemyHpLeft(e), form.txtEnemyHPL[i]);
    }
    for (int slot = 0; slot < L::kSlotCount; ++slot) {
        const L::Range field = L::InSlot(slot, S::kExperience);
        // The reverse of the load: 75536 becomes the three bytes 10 27 01 again, and a number that
        // does not fit writes nothing.
        if (const auto bytes =
                WriteUInt24(LenientNumber(form.txtExp[static_cast<std::size_t>(slot)])))
            WriteBytes(image, field.offset, *bytes);
    }
}

// Each return before the last one leaves the file's content as it was. An empty path returns a
// result left at its defaults.
SaveResult SaveFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const SaveOptions& options) {
    SaveResult result;
    if (path.empty())
        return result;
    // From here on an early return counts as a failure unless it sets a status of its own.
    result.status = SaveStatus::Failed;

    ReadResult current = ReadWholeFile(path);
    if (!current.ok()) {
        result.message =
            "Cannot save " + Quoted(path) + ": " + current.reason + ". Nothing was written.";
        return result;
    }
    // An empty loadedImage means there is nothing to compare with; a load clears it for sources
    // that are not compared.
    if (!session.loadedImage.empty() && current.bytes != session.loadedImage &&
        !options.saveIfChangedOnDisk) {
        result.status = SaveStatus::ChangedOnDisk;
        result.message = Quoted(path) + " has changed on disk since it was loaded.";
        return result;
    }
    // current.bytes is not moved into the state, because the backup below needs the content as it
    // was read.
    OpenedState state = OpenState(path, current.bytes, session.entry);
    if (!state.ok()) {
        result.message = CannotSaveBecause(path, state.error());
        return result;
    }
    if (state.Image().size() < L::kMinimumFileLength) {
        result.message = TooShortToSave(path, state.Image().size());
        return result;
    }

    // A copy is edited, so a save that fails on the way leaves the session's names as they were
    // loaded.
    RosterBytes roster = session.rosterBytes;
    ApplyForm(state.Image(), form, roster, options.draw ? options.draw : ClockSeededDraw());
    if (std::string packError = state.Pack(); !packError.empty()) {
        result.message =
            "Cannot save " + Quoted(path) + ": " + packError + ". Nothing was written.";
        return result;
    }
    // This refers to bytes inside state, so TakeFile may be called only after the write.
    const Bytes& content = state.File();

    // Nothing, not even a backup, is written for a file that cannot take the save.
    if (std::string error = CheckWritable(path); !error.empty()) {
        result.message = std::move(error);
        return result;
    }
    const BackupResult backup = WriteBackup(path, current.bytes, std::chrono::system_clock::now());
    if (!backup.error.empty()) {
        result.message = backup.error;
        return result;
    }
    if (std::string error = ReplaceFileContent(path, content, options.probe); !error.empty()) {
        // The file keeps its content, so the backup of it would only push an older one out.
        std::error_code ignored;
        std::filesystem::remove(backup.path, ignored);
        result.message = std::move(error);
        return result;
    }
    result.backupPath = backup.path;
    PruneBackups(path, options.backupsKept);

    // Show what the file now holds.
    LoadImage(state.Image(), form, session);
    if (state.FileIsImage())
        result.warning = ImageWarning(path, state.Image());
    // The bytes just written become the new base of comparison, so the next save does not take
    // them for somebody else's change.
    session.loadedImage = state.TakeFile();
    result.status = SaveStatus::Saved;
    return result;
}

} // namespace ardentide
