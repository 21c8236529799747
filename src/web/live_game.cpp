#include "web/live_game.h"

#include "formats/live_memory_layer.h"
#include "model/layout.h"
#include "stores/retroarch_commands.h"
#include "stores/retroarch_console.h"
#include "web/report_json.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ardentide::web {
namespace {

using Json = nlohmann::ordered_json;
namespace U = usb2snes;
using layers::ByteView;

// The page reaches a server on the player's own computer only, by one of these names: never a
// host typed in, so that the page opens no socket anywhere else.
constexpr std::array<std::string_view, 2> kHosts{U::kDefaultHost, "127.0.0.1"};

std::string Text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ReadJson(std::uint32_t address, std::size_t length) {
    const std::vector<std::string> operands{U::Hex(address),
                                            U::Hex(static_cast<std::uint32_t>(length))};
    return {{"request", U::Request("GetAddress", "SNES", operands)},
            {"address", address},
            {"length", length}};
}

// The reads of length bytes at address from the device info describes, in the pieces it serves.
Json ReadsJson(const U::DeviceInfo& info, std::uint32_t address, std::size_t length) {
    Json reads = Json::array();
    for (const U::Piece& piece : U::ReadPieces(info, address, length))
        reads.push_back(ReadJson(piece.address, piece.length));
    return reads;
}

Json Failure(const Report& error) {
    return {{"ok", false}, {"error", ReportJson(error)}};
}

// A name for the download of the game's memory as it was: the game's, kept to what every file
// system takes.
std::string BackupName(const std::string& game) {
    constexpr std::size_t kLongest = 48;
    std::string name;
    for (const char c : game.substr(0, kLongest)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return (name.empty() ? std::string("game") : name) + "-memory.bak";
}

const std::string& Member(const Json& json, const char* key) {
    static const std::string kNone;
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get_ref<const std::string&>() : kNone;
}

std::size_t Number(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_number_unsigned() ? it->get<std::size_t>() : 0;
}

} // namespace

std::string LiveGame::Settings() {
    Json hosts = Json::array();
    for (const std::string_view host : kHosts)
        hosts.push_back(std::string(host));
    return Text(Json{
        {"hosts", std::move(hosts)},
        {"defaultPort", U::kDefaultPort},
        {"legacyPort", U::kLegacyPort},
        {"memoryLength", layout::kWorkMemorySize},
        {"mostBytesPerWrite", U::kMostBytesPerWrite},
        {"mostVectorBytes", U::kMostVectorBytes},
        {"routineWaitTries", U::kRoutineWaitTries},
        {"routineWaitPauseMs", U::kRoutineWaitPause.count()},
        {"mostReads", U::kMostReads},
        {"replyWaitMs", live::ConsoleTiming{}.replyWait.count()},
        {"readBackTries", U::kReadBackTries},
        {"readBackPauseMs", U::kReadBackPause.count()},
    });
}

std::string LiveGame::Requests(const std::string& host, int port, const std::string& device) {
    if (std::find(kHosts.begin(), kHosts.end(), host) == kHosts.end())
        throw std::invalid_argument("the page reaches no server on " + host);
    if (port <= 0 || port > 65535)
        throw std::invalid_argument("no port " + std::to_string(port));
    U::Address address;
    address.host = host;
    address.device = device;
    const auto reached = static_cast<std::uint16_t>(port);
    const std::vector<std::string> attach{device};
    const std::vector<std::string> name{std::string(U::kClientName)};
    return Text(Json{
        {"server", host + ":" + std::to_string(port)},
        {"source", U::SourceText(address, reached)},
        {"deviceList", U::Request("DeviceList")},
        {"attach", U::Request("Attach", "SNES", attach)},
        {"name", U::Request("Name", "SNES", name)},
        {"info", U::Request("Info")},
        {"appVersion", U::Request("AppVersion")},
    });
}

std::string LiveGame::Devices(const std::string& server, const std::string& reply) {
    const auto results = U::Results(reply);
    if (!results)
        return Text(Failure(U::Worded(U::Fault::NoDeviceList, U::Who(server), {.reply = reply})));
    if (results->empty())
        return Text(Failure(U::Worded(U::Fault::NoDevice, U::Who(server))));
    return Text(Json{{"ok", true}, {"devices", *results}});
}

std::string LiveGame::Info(const std::string& server, const std::string& reply,
                           const std::string& versionReply) {
    const auto results = U::Results(reply);
    auto info = results ? U::ParseInfo(*results) : std::nullopt;
    if (!info)
        return Text(Failure(U::Worded(U::Fault::NoInfo, U::Who(server), {.reply = reply})));
    if (const auto named = U::Results(versionReply); named && !named->empty())
        info->server = named->front();
    return Text(Json{{"ok", true},
                     {"version", info->version},
                     {"type", info->type},
                     {"rom", info->rom},
                     {"flags", info->flags},
                     {"server", info->server},
                     {"throughRoutine", U::WritesThroughRoutine(*info)},
                     {"cartridge", U::IsCartridge(*info)},
                     {"reads", ReadsJson(*info, U::kWorkMemoryAddress, layout::kWorkMemorySize)},
                     {"header", U::ReadsRomHeader(*info)
                                    ? ReadJson(U::kRomHeaderAddress, U::kRomHeaderLength)
                                    : Json(nullptr)},
                     {"backupName", BackupName(info->rom)}});
}

std::string LiveGame::RunningGame(const std::string& reply, const Bytes& header) {
    const auto results = U::Results(reply);
    const auto info = results ? U::ParseInfo(*results) : std::nullopt;
    if (!info)
        throw std::invalid_argument("no Info reply");
    return Text(Json(U::RunningGame(*info, header)));
}

std::string LiveGame::OtherGame(const std::string& source, const std::string& loaded,
                                const std::string& running) {
    return Text(ReportJson(U::NotTheGameLoaded(source, loaded, running)));
}

bool LiveGame::Agree(const Bytes& first, const Bytes& second) {
    return U::Agree(first, second);
}

Bytes LiveGame::MemoryFile(const std::string& game, const Bytes& memory) {
    if (memory.size() != layout::kWorkMemorySize)
        throw std::invalid_argument("a work memory of " + std::to_string(memory.size()) + " bytes");
    return layers::LiveMemoryFile(game, memory);
}

Report LiveGame::Worded(const std::string& text) const {
    // The page's names of what failed (web/usb2snes.js), each the engine's own fault.
    static constexpr std::array<std::pair<std::string_view, U::Fault>, 12> kFaults{{
        {"unreachable", U::Fault::Unreachable},
        {"noAnswer", U::Fault::NoAnswer},
        {"refused", U::Fault::Refused},
        {"dataInsteadOfReply", U::Fault::DataInsteadOfReply},
        {"readText", U::Fault::ReadText},
        {"readNoAnswer", U::Fault::ReadNoAnswer},
        {"readPart", U::Fault::ReadPart},
        {"readClosed", U::Fault::ReadClosed},
        {"readWrong", U::Fault::ReadWrong},
        {"unsteady", U::Fault::Unsteady},
        {"routineWaits", U::Fault::RoutineWaits},
        {"holdsOther", U::Fault::Unsteady}, // worded apart, below
    }};
    const Json problem = Json::parse(text);
    const std::string& kind = Member(problem, "kind");
    const auto fault = std::find_if(kFaults.begin(), kFaults.end(),
                                    [&kind](const auto& f) { return f.first == kind; });
    if (fault == kFaults.end())
        throw std::invalid_argument("no problem " + kind);
    if (kind == "holdsOther") {
        const std::size_t wrong = Number(problem, "wrong");
        if (wrong >= changes_.size())
            throw std::invalid_argument("no change " + std::to_string(wrong));
        return U::HoldsOther(changes_[wrong]);
    }
    const U::FaultDetail detail{.why = Member(problem, "why"),
                                .opcode = Member(problem, "opcode"),
                                .address = static_cast<std::uint32_t>(Number(problem, "address")),
                                .length = Number(problem, "length"),
                                .got = Number(problem, "got")};
    Report error = U::Worded(fault->second, U::Who(Member(problem, "server")), detail);
    if (Member(problem, "during") == "readBack")
        error = Report(ARDENTIDE_TEXT("io", "the bytes written could not be read back: %1"),
                       std::move(error));
    const std::string source = Quoted(Member(problem, "source"));
    const std::string& use = Member(problem, "use");
    if (use == "load")
        return Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2"), source, std::move(error));
    if (use == "save")
        return Report(
            ARDENTIDE_TEXT("io", "Cannot save to %1: %2 Nothing was written to the game."), source,
            std::move(error));
    return error;
}

std::string LiveGame::Problem(const std::string& problem) const {
    return Text(ReportJson(Worded(problem)));
}

std::string LiveGame::Plan(const Bytes& memory, const Bytes& saved, bool throughRoutine,
                           bool cartridge) {
    if (memory.size() != layout::kWorkMemorySize || saved.size() != layers::kLiveMemoryFileLength)
        throw std::invalid_argument("a plan needs the work memory and a live memory file");
    after_.assign(saved.begin() + static_cast<std::ptrdiff_t>(layers::kLiveMemoryHeaderLength),
                  saved.end());
    changes_ = U::Changes(memory, after_);
    data_.clear();
    Json messages = Json::array();
    // One PutAddress of one vector, its data one binary message.
    const auto add = [&](std::string_view space, const U::Piece& piece, ByteView data,
                         std::size_t whole, bool waitFirst) {
        const std::vector<std::string> operands = U::Operands(piece);
        messages.push_back(Json{{"space", std::string(space)},
                                {"request", U::Request("PutAddress", space, operands)},
                                {"operands", operands},
                                {"pieces", Json::array({Json::array({data_.size(), data.size()})})},
                                {"whole", whole},
                                {"waitFirst", waitFirst}});
        data_.insert(data_.end(), data.begin(), data.end());
    };
    if (throughRoutine) {
        // Each routine goes up once the one before ran (waitFirst), and only then does that one
        // count as written, as the desktop counts it: the changes the routines before complete.
        std::size_t stored = 0;
        for (const Bytes& routine : U::Routines(changes_, after_)) {
            const std::size_t ran = U::WholeChanges(changes_, stored);
            stored += U::BytesPerRoutine();
            const std::vector<U::Piece> vectors = U::RoutineVectors(routine);
            for (std::size_t v = 0; v < vectors.size(); ++v)
                add(U::kCommandSpace, vectors[v],
                    ByteView(routine).subspan(vectors[v].offset, vectors[v].length), ran, v == 0);
        }
    } else {
        for (std::size_t i = 0; i < changes_.size(); ++i) {
            const U::Change& change = changes_[i];
            const std::vector<U::Piece> pieces = U::WritePieces(change.offset, change.length);
            for (std::size_t p = 0; p < pieces.size(); ++p)
                add("SNES", pieces[p], ByteView(after_).subspan(pieces[p].offset, pieces[p].length),
                    p + 1 == pieces.size() ? i + 1 : i, false);
        }
    }
    Json readBack = nullptr;
    if (!changes_.empty()) {
        const std::size_t first = changes_.front().offset;
        const std::size_t end = changes_.back().offset + changes_.back().length;
        U::DeviceInfo device;
        device.type = cartridge ? "SD2SNES" : "";
        readBack = ReadsJson(device, static_cast<std::uint32_t>(U::kWorkMemoryAddress + first),
                             end - first);
    }
    return Text(Json{{"messages", std::move(messages)},
                     {"changes", changes_.size()},
                     {"wait", throughRoutine ? Json(U::RoutineWaitRequest()) : Json(nullptr)},
                     {"readBack", std::move(readBack)}});
}

std::string LiveGame::ReadBack(const Bytes& back) const {
    if (changes_.empty())
        throw std::logic_error("no plan to read back");
    const std::size_t first = changes_.front().offset;
    if (back.size() != changes_.back().offset + changes_.back().length - first)
        throw std::invalid_argument("a read back of " + std::to_string(back.size()) + " bytes");
    const std::size_t wrong = U::FirstWrong(changes_, back, after_);
    if (wrong == changes_.size())
        return Text(Json{{"ok", true}});
    return Text(Json{
        {"ok", false}, {"wrong", wrong}, {"error", ReportJson(U::HoldsOther(changes_[wrong]))}});
}

std::string LiveGame::SaveFailed(const std::string& problem, std::size_t written, bool partWay,
                                 const std::string& putBack) const {
    Json withoutUse = Json::parse(problem);
    withoutUse.erase("use");
    Report error = Worded(withoutUse.dump());
    error = U::WrittenBefore(std::move(error), changes_, written);
    const Report::Value after =
        partWay ? Report::Value(putBack)
                : Report::Value(Report(ARDENTIDE_TEXT("io", "Nothing was written to the game.")));
    const Json parsed = Json::parse(problem);
    return Text(ReportJson(Report(ARDENTIDE_TEXT("io", "Cannot save to %1: %2 %3"),
                                  Quoted(Member(parsed, "source")), std::move(error), after)));
}

} // namespace ardentide::web
