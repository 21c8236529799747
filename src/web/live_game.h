#pragma once
// The page's side of a running game behind a usb2snes server: the browser's WebSocket carries the
// messages (web/usb2snes.js), and everything of the protocol comes from here, as the desktop's
// source has it (usb2snes_protocol.h): the requests' texts, what the replies mean, whether two
// reads agree, the writes a save needs and the check of the bytes read back, and the reports of
// what failed. JSON in and out, as web/engine.js describes each object.

#include "common/bytes.h"
#include "common/report.h"
#include "stores/usb2snes_protocol.h"

#include <string>
#include <vector>

namespace ardentide::web {

class LiveGame {
public:
    // The protocol's numbers the page needs: {hosts, defaultPort, legacyPort, memoryLength,
    // mostBytesPerWrite, mostVectorBytes, routineWaitTries, routineWaitPauseMs, mostReads,
    // replyWaitMs, readBackTries, readBackPauseMs}.
    static std::string Settings();

    // The requests for a device on host:port: {server, source, deviceList, attach, name, info,
    // appVersion}. server and source name it in reports.
    static std::string Requests(const std::string& host, int port, const std::string& device);

    // The device list's reply: {ok, devices} or {ok: false, error} (none at all is an error).
    static std::string Devices(const std::string& server, const std::string& reply);
    // Info's reply, and AppVersion's: {ok, version, type, rom, flags, server, throughRoutine,
    // cartridge, reads: [{request, address, length}] (the work memory in the pieces the device
    // serves), backupName} or {ok: false, error}.
    static std::string Info(const std::string& server, const std::string& reply,
                            const std::string& versionReply);

    // The game running as Info's reply and the ROM's header (Info's header read; empty where
    // there is none) name it, as the desktop tells one game from another: a JSON string.
    static std::string RunningGame(const std::string& reply, const Bytes& header);
    // The refusal of a save into source, where the game running is not the one loaded: a report.
    static std::string OtherGame(const std::string& source, const std::string& loaded,
                                 const std::string& running);

    static bool Agree(const Bytes& first, const Bytes& second);

    // The memory as a live memory file of game, which the engine opens like any state.
    static Bytes MemoryFile(const std::string& game, const Bytes& memory);

    // What failed, worded: problem is {kind, server, ...} (see engine.js); use "load" or "save"
    // wraps it as a load or a save that wrote nothing.
    std::string Problem(const std::string& problem) const;

    // The writes that turn memory (as read) into the memory of saved (a live memory file, as the
    // engine's save gave it): {messages: [{space, request, operands, pieces: [[at, length]],
    // whole, waitFirst}], changes, wait, readBack: [{request, address, length}]}; each message is
    // one PutAddress whose data (one piece, a run of PlanData()) is one binary message. whole: how
    // many changes are written whole once the message is sent; waitFirst: the message waits
    // until wait (a read of the cartridge's command buffer) gives 00, as the read back does where
    // wait is not null.
    std::string Plan(const Bytes& memory, const Bytes& saved, bool throughRoutine, bool cartridge);
    const Bytes& PlanData() const { return data_; }
    // Whether back (the bytes of the plan's readBack) holds every change: {ok} or {ok: false,
    // wrong, error}.
    std::string ReadBack(const Bytes& back) const;
    // A save that failed once the plan's writes began (or before, partWay false): the report of
    // it, naming the changes written whole (written of them), and putBack, the page's sentence
    // of how the game's memory as it was is offered to the player.
    std::string SaveFailed(const std::string& problem, std::size_t written, bool partWay,
                           const std::string& putBack) const;

private:
    Report Worded(const std::string& problem) const;

    std::vector<usb2snes::Change> changes_;
    Bytes after_; // the memory the plan writes
    Bytes data_;
};

} // namespace ardentide::web
