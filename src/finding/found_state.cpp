/*
 * Turns a file's bytes into the list of game states they hold. StatesIn first rejects by size and
 * by the file's opening bytes, then opens the file, or each entry of an archive, and passes every
 * opened state to Describe. Describe loads the image into a temporary form and reads play time and
 * party back from the form's texts, so a found state shows what the editor would show. The
 * remaining functions format and order those results.
 */
#include "finding/found_state.h"

#include "editing/editing_session.h"
#include "editing/load_file.h"
#include "fields/editor_form.h"
#include "formats/layer_list.h"
#include "formats/opened_state.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace ardentide {
namespace {

// Leading zeros are harmless ("05" gives 5). Text without a leading number, or a number too large
// for an int, leaves the initial 0.
int Number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "1-Cless" as "Cless"; "0-None" as no one.
std::string CharacterName(const EditorForm& form, int slot) {
    if (form.cboCharacter[static_cast<std::size_t>(slot)] == 0)
        return {};
    const std::string_view label = CharacterListText(form, slot);
    const std::size_t dash = label.find('-');
    // For "1-Cless" the dash is at 1, so the text from 2 on is kept; "Unknown" has no dash and is
    // returned whole.
    return std::string(dash == std::string_view::npos ? label : label.substr(dash + 1));
}

// The state opened, when it is one of the game's.
bool Describe(OpenedState& state, FoundState& found) {
    // The checks run left to right, so the image is examined only once the state has opened.
    // found.path must already be set, and found is untouched when this returns false.
    if (!state.ok() || !state.Recognised() || !ImageError(found.path, state).empty() ||
        !NotThisGameReason(state.Image()).empty())
        return false;
    EditorForm form;
    EditingSession session;
    LoadImage(state.Image(), form, session);
    found.format = state.Format();
    found.entry = state.Entry();
    found.playHours = Number(form.txtTimeH);
    found.playMinutes = Number(form.txtTimeM);
    for (int slot = 0; slot < layout::kSlotCount; ++slot) {
        PartyMember& member = found.party[static_cast<std::size_t>(slot)];
        member.character = CharacterName(form, slot);
        member.level = member.character.empty() ? 0 : Number(form.txtLevel[slot]);
    }
    return true;
}

} // namespace

std::size_t LargestStateFile() {
    return layers::kLargestUnpackedState;
}

bool StartsLikeAState(std::span<const std::uint8_t> start) {
    for (const layers::Layer* layer : layers::AllLayers()) {
        if (layer->TakesAnyFile()) {
            if (layer->Peel(start).recognised)
                return true;
        } else if (layer->Recognises(start)) {
            return true;
        }
    }
    return false;
}

std::vector<FoundState> StatesIn(const std::string& path, const Bytes& file,
                                 std::int64_t modified) {
    std::vector<FoundState> found;
    // The min matters because first() must not be asked for more bytes than the span holds.
    if (file.size() > LargestStateFile() ||
        !StartsLikeAState(std::span(file).first(std::min(file.size(), kStartRead))))
        return found;
    FoundState one;
    one.path = path;
    one.modified = modified;
    OpenedState state = OpenState(path, file);
    if (!state.ok() && !state.Entries().empty()) {
        // An archive of several: each is a state of its own, the one saved last standing last.
        const std::vector<std::string> entries = state.Entries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            OpenedState inner = OpenState(path, file, *entry);
            // Each entry starts from a fresh copy carrying the shared path and time, so nothing
            // passes from one entry to the next.
            FoundState each = one;
            if (Describe(inner, each))
                found.push_back(std::move(each));
        }
        return found;
    }
    if (Describe(state, one))
        found.push_back(std::move(one));
    return found;
}

std::string IsoTime(std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&time, &local);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string iso(text, length);
    // strftime writes the zone as +0100; ISO 8601's extended form, which the rest uses, is +01:00.
    if (iso.size() >= 5)
        iso.insert(iso.size() - 2, ":");
    return iso;
}

std::string PlayTimeText(const FoundState& state) {
    std::string minutes = std::to_string(state.playMinutes);
    if (minutes.size() < 2)
        minutes.insert(0, "0");
    return std::to_string(state.playHours) + ":" + minutes;
}

void SortNewestFirst(std::vector<FoundState>& states) {
    // Entries of one archive share time and path and so compare equal; a plain sort could shuffle
    // them, a stable one keeps their order.
    std::stable_sort(states.begin(), states.end(), [](const FoundState& a, const FoundState& b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.path < b.path;
    });
}

} // namespace ardentide
