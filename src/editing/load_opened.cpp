#include "editing/load_file.h"

#include "fields/field_codec.h"
#include "fields/field_table.h"
#include "formats/opened_state.h"
#include "model/byte_access.h"

#include <algorithm>

namespace ardentide {
namespace {

namespace L = layout;

RosterName ReadName(const Bytes& image, int character) {
    RosterName name;
    const L::Range field = L::RosterName(character);
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(field.offset), field.width,
                name.begin());
    return name;
}

} // namespace

Report ImageError(const std::string& path, const OpenedState& state) {
    if (state.Image().size() >= WorkMemoryNeeded())
        return {};
    return Report(ARDENTIDE_TEXT("io", "Cannot load %1: the file is too short to be a save state "
                                       "of the game (%2 bytes; at least %3 expected)."),
                  Quoted(path), std::to_string(state.File().size()),
                  std::to_string(state.FileLengthHolding(WorkMemoryNeeded())));
}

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

void LoadImage(const Bytes& image, EditorForm& form, EditingSession& session) {
    for (int c = 1; c <= L::kCharacterCount; ++c)
        session.rosterBytes[static_cast<std::size_t>(c - 1)] = ReadName(image, c);
    session.rosterNameText = DecodeRosterNames(session.rosterBytes);
    ReadFields(image, form, session.rosterNameText);
    session.shownAtLoad = form;
}

Report NotThisGameReason(const Bytes& image) {
    for (int c = 1; c <= L::kCharacterCount; ++c) {
        if (DecodeRosterNames({ReadName(image, c)})[0].empty())
            return Report(ARDENTIDE_TEXT("io", "the stored name of character %1 (%2) does not "
                                               "start with a letter"),
                          std::to_string(c),
                          std::string(kCharacterLabels[static_cast<std::size_t>(c)]));
    }
    const Field& character = FieldOf(Codec::Character);
    for (int slot = 0; slot < character.elements; ++slot) {
        const std::uint8_t code = ReadByte(image, FieldAddress(character, slot));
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

void ForgetBulkChanges(EditorForm& form) {
    form.cmdTres = kTreasureOff;
    form.optItem = kKeepItems;
    form.chkSkills = {};
}

LoadResult LoadOpened(const std::string& path, OpenedState& state, EditorForm& form,
                      EditingSession& session, Bytes* image) {
    LoadResult result;
    result.error = state.ok() ? ImageError(path, state) : state.error();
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
    session.loadedImage = state.TakeFile();
    session.loadedIdentity.reset(); // known only to a load that read the file itself
    result.status = LoadStatus::Loaded;
    return result;
}

} // namespace ardentide
