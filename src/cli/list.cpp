/*
 * Finds save states through SearchStates and prints each as a line of text or as an element of a
 * JSON array. List splits its arguments into the --json switch and folder names, then reports in a
 * fixed order: unreadable places on err, states on out, and the searched folders on err when there
 * are no states. PartyText and Json serve the two output forms separately, so a change to how the
 * party is shown has to be made in both. States keep the order SearchStates gave them; nothing
 * here sorts.
 */
#include "list.h"

#include "cli.h"
#include "finding/state_search.h"
#include "lang/language.h"
#include "messages.h"
#include "words.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace ardentide::cli {
namespace {

// Members without a character are skipped, so the text does not tell which position was empty;
// Json keeps that position as an object of nulls.
std::string PartyText(const FoundState& state) {
    std::string text;
    for (const PartyMember& member : state.party) {
        if (member.character.empty())
            continue;
        text += text.empty() ? "" : ", ";
        text += member.character + " " + std::to_string(member.level);
    }
    return text.empty() ? "-" : text;
}

nlohmann::ordered_json Json(const FoundState& state) {
    nlohmann::ordered_json party = nlohmann::ordered_json::array();
    for (const PartyMember& member : state.party)
        party.push_back(
            member.character.empty()
                ? nlohmann::ordered_json{{"character", nullptr}, {"level", nullptr}}
                : nlohmann::ordered_json{{"character", member.character}, {"level", member.level}});
    nlohmann::ordered_json object{{"path", state.path}};
    if (!state.entry.empty())
        object["entry"] = state.entry;
    object["format"] = state.format;
    object["modified"] = IsoTime(state.modified);
    object["playTime"] = PlayTimeText(state);
    // The play time once more as a plain number for scripts: 12 hours and 34 minutes give 754.
    object["playMinutes"] = state.playHours * 60 + state.playMinutes;
    object["party"] = std::move(party);
    return object;
}

} // namespace

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<std::string> named;
    for (const std::string& arg : args) {
        // A lone "-" has size 1 and so counts as a folder name; empty arguments are dropped.
        if (arg == "--json")
            json = true;
        else if (arg.size() > 1 && arg.front() == '-')
            return UsageError(err, Utf8(Words::tr("list: unknown option \"%1\"").arg(Q(arg))));
        else if (!arg.empty())
            named.push_back(arg);
    }
    const SearchResult found =
        SearchStates(FoldersToSearch(named, FolderEnvironment::OfThisProcess()));
    for (const Report& unreadable : found.unreadable)
        Message(err, Utf8(lang::Word(unreadable)));
    if (json) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const FoundState& state : found.states)
            array.push_back(Json(state));
        // Without states this still prints "[]", so a script reading out gets valid JSON.
        out << array.dump(2) << '\n';
    } else {
        for (const FoundState& state : found.states)
            out << IsoTime(state.modified) << "  " << PlayTimeText(state) << "  "
                << PartyText(state) << "  " << state.format << "  " << state.path
                << (state.entry.empty() ? "" : " [" + state.entry + "]") << '\n';
    }
    // Buffered output may fail only when it is flushed, so this has to come before the test of out
    // below.
    out << std::flush;
    // Where nothing was found, where it looked is the player's next clue.
    if (found.states.empty()) {
        Message(err, Utf8(found.searched.empty()
                              ? Words::tr("No save state of Ardentide found: none of the folders "
                                          "searched exists.")
                              : Words::tr("No save state of Ardentide found in these folders:")));
        for (const StateFolder& folder : found.searched)
            err << "  " << folder.path << (folder.keeper.empty() ? "" : " (" + folder.keeper + ")")
                << '\n';
        err << std::flush;
    }
    if (!out) {
        Message(err, Utf8(Words::tr("list: the output could not be written.")));
        return kFileError;
    }
    return kSuccess;
}

} // namespace ardentide::cli
