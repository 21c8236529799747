// The engine's functions as the compiled module offers them to web/engine.js. What the engine
// throws for a value the page should never send (an unknown control, a list index out of range)
// crosses as {"bug": ...}, which engine.js throws as an Error.

#include "finding/found_state.h"
#include "web/live_game.h"
#include "web/web_engine.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <string>

namespace ardentide::web {
namespace {

WebEngine& Engine() {
    static WebEngine engine;
    return engine;
}

LiveGame& Live() {
    static LiveGame live;
    return live;
}

Bytes BytesOf(const emscripten::val& array) {
    Bytes bytes(array["length"].as<std::size_t>());
    emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()))
        .call<void>("set", array);
    return bytes;
}

std::string Bug(const std::exception& thrown) {
    std::string text = thrown.what();
    std::string quoted;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "{\"ok\":false,\"bug\":\"" + quoted + "\"}";
}

template <typename Body> std::string Guarded(Body&& body) {
    try {
        return body();
    } catch (const std::exception& thrown) {
        return Bug(thrown);
    }
}

// Open Folder: whether a file's first bytes are worth reading whole, and the states of the game
// in a file, as `ardentide-cli list --json` gives them (the path as the page names the file).
bool StartsLikeAState(const emscripten::val& start) {
    return ardentide::StartsLikeAState(BytesOf(start));
}

double LargestStateFile() {
    return static_cast<double>(ardentide::LargestStateFile());
}

std::string StatesIn(const emscripten::val& bytes, const std::string& path, double modified) {
    return Guarded([&] {
        nlohmann::ordered_json states = nlohmann::ordered_json::array();
        for (const FoundState& found :
             ardentide::StatesIn(path, BytesOf(bytes), static_cast<std::int64_t>(modified))) {
            nlohmann::ordered_json party = nlohmann::ordered_json::array();
            for (const PartyMember& member : found.party)
                party.push_back(
                    member.character.empty()
                        ? nlohmann::ordered_json{{"character", nullptr}, {"level", nullptr}}
                        : nlohmann::ordered_json{{"character", member.character},
                                                 {"level", member.level}});
            nlohmann::ordered_json state{{"path", found.path}};
            if (!found.entry.empty())
                state["entry"] = found.entry;
            state["format"] = found.format;
            state["modified"] = found.modified;
            state["playTime"] = PlayTimeText(found);
            state["playMinutes"] = found.playHours * 60 + found.playMinutes;
            state["party"] = std::move(party);
            states.push_back(std::move(state));
        }
        return nlohmann::ordered_json{{"ok", true}, {"states", std::move(states)}}.dump();
    });
}

std::string FieldsJson() {
    return Guarded([] { return WebEngine::FieldsJson(); });
}

std::string ItemsContaining(const std::string& text) {
    return Guarded([&] { return WebEngine::ItemsContaining(text); });
}

std::string Open(const emscripten::val& bytes, const std::string& fileName,
                 const std::string& entry) {
    return Guarded([&] { return Engine().Open(BytesOf(bytes), fileName, entry); });
}

std::string Change(const std::string& values, const std::string& name, int element,
                   const std::string& value) {
    return Guarded([&] { return Engine().Change(values, name, element, value); });
}

std::string Notes(const std::string& values) {
    return Guarded([&] { return Engine().Notes(values); });
}

// current: what the file holds now, to save into instead of the file as opened (null for that).
std::string Save(const std::string& values, bool force, const emscripten::val& current) {
    return Guarded([&] {
        if (current.isNull() || current.isUndefined())
            return Engine().Save(values, force);
        const Bytes bytes = BytesOf(current);
        return Engine().Save(values, force, &bytes);
    });
}

std::string Written() {
    return Guarded([] {
        Engine().Written();
        return std::string("{\"ok\":true}");
    });
}

// A view of the bytes of the last save in the module's memory: valid until the next call.
emscripten::val SavedBytes() {
    const Bytes& bytes = Engine().SavedBytes();
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

std::string Compare(const emscripten::val& bytes, const std::string& fileName,
                    const std::string& entry) {
    return Guarded([&] { return Engine().Compare(BytesOf(bytes), fileName, entry); });
}

// ---- A running game behind a usb2snes server (live_game.h) ----

std::string LiveSettings() {
    return Guarded([] { return LiveGame::Settings(); });
}

std::string LiveRequests(const std::string& host, int port, const std::string& device) {
    return Guarded([&] { return LiveGame::Requests(host, port, device); });
}

std::string LiveDevices(const std::string& server, const std::string& reply) {
    return Guarded([&] { return LiveGame::Devices(server, reply); });
}

std::string LiveInfo(const std::string& server, const std::string& reply,
                     const std::string& versionReply) {
    return Guarded([&] { return LiveGame::Info(server, reply, versionReply); });
}

std::string LiveRunningGame(const std::string& reply, const emscripten::val& header) {
    return Guarded([&] { return LiveGame::RunningGame(reply, BytesOf(header)); });
}

std::string LiveOtherGame(const std::string& source, const std::string& loaded,
                          const std::string& running) {
    return Guarded([&] { return LiveGame::OtherGame(source, loaded, running); });
}

bool LiveAgree(const emscripten::val& first, const emscripten::val& second) {
    return LiveGame::Agree(BytesOf(first), BytesOf(second));
}

// The memory as read, opened as a live memory file of the game Info named: the file open from
// now on, as Open opens one.
std::string LiveOpen(const emscripten::val& memory, const std::string& game,
                     const std::string& source) {
    return Guarded(
        [&] { return Engine().Open(LiveGame::MemoryFile(game, BytesOf(memory)), source, ""); });
}

// The live memory file of memory, for Save's current and for the download of a backup: a view
// valid until the next call.
emscripten::val LiveFile(const emscripten::val& memory, const std::string& game) {
    static Bytes file;
    file = LiveGame::MemoryFile(game, BytesOf(memory));
    return emscripten::val(emscripten::typed_memory_view(file.size(), file.data()));
}

// The game read again while it is followed (WebEngine::Follow).
std::string LiveFollow(const emscripten::val& memory, const std::string& game,
                       const std::string& values) {
    return Guarded(
        [&] { return Engine().Follow(LiveGame::MemoryFile(game, BytesOf(memory)), values); });
}

std::string LiveProblem(const std::string& problem) {
    return Guarded([&] { return Live().Problem(problem); });
}

std::string LivePlan(const emscripten::val& memory, const emscripten::val& saved,
                     bool throughRoutine, bool cartridge) {
    return Guarded(
        [&] { return Live().Plan(BytesOf(memory), BytesOf(saved), throughRoutine, cartridge); });
}

// The plan's data, which its pieces cut: a view valid until the next call.
emscripten::val LivePlanData() {
    const Bytes& bytes = Live().PlanData();
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

std::string LiveReadBack(const emscripten::val& back) {
    return Guarded([&] { return Live().ReadBack(BytesOf(back)); });
}

std::string LiveSaveFailed(const std::string& problem, int written, bool partWay,
                           const std::string& putBack) {
    return Guarded([&] {
        return Live().SaveFailed(problem, static_cast<std::size_t>(std::max(written, 0)), partWay,
                                 putBack);
    });
}

} // namespace
} // namespace ardentide::web

EMSCRIPTEN_BINDINGS(ardentide_engine) {
    using namespace ardentide::web;
    emscripten::function("fieldsJson", &FieldsJson);
    emscripten::function("itemsContaining", &ItemsContaining);
    emscripten::function("open", &Open);
    emscripten::function("change", &Change);
    emscripten::function("notes", &Notes);
    emscripten::function("save", &Save);
    emscripten::function("savedBytes", &SavedBytes);
    emscripten::function("written", &Written);
    emscripten::function("compare", &Compare);
    emscripten::function("startsLikeAState", &StartsLikeAState);
    emscripten::function("largestStateFile", &LargestStateFile);
    emscripten::function("statesIn", &StatesIn);
    emscripten::function("liveSettings", &LiveSettings);
    emscripten::function("liveRequests", &LiveRequests);
    emscripten::function("liveDevices", &LiveDevices);
    emscripten::function("liveInfo", &LiveInfo);
    emscripten::function("liveAgree", &LiveAgree);
    emscripten::function("liveRunningGame", &LiveRunningGame);
    emscripten::function("liveOtherGame", &LiveOtherGame);
    emscripten::function("liveOpen", &LiveOpen);
    emscripten::function("liveFile", &LiveFile);
    emscripten::function("liveFollow", &LiveFollow);
    emscripten::function("liveProblem", &LiveProblem);
    emscripten::function("livePlan", &LivePlan);
    emscripten::function("livePlanData", &LivePlanData);
    emscripten::function("liveReadBack", &LiveReadBack);
    emscripten::function("liveSaveFailed", &LiveSaveFailed);
}
