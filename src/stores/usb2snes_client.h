#pragma once
// One conversation with a usb2snes server over WebSocket: the device list, attaching to a device,
// its information, and reading and writing memory in the protocol's addresses. Every reply is
// waited for a bounded time, and a reply that does not answer exactly what was asked (fewer or
// more bytes, text where data was due) ends the conversation: the protocol has no way to tell
// which request a late reply belonged to.

#include "common/report.h"
#include "stores/retroarch_console.h"
#include "stores/usb2snes_protocol.h"

#include <memory>
#include <string>
#include <vector>

namespace ardentide::live {
class WebSocketLink;
}

namespace ardentide::usb2snes {

class Client {
public:
    Client(Address address, live::ConsoleTiming timing);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Each returns what failed, as a sentence that completes "Cannot ...: ", or nothing.

    // Connects to the server: on the port the address names, or on kDefaultPort and then, where
    // nothing listens there, kLegacyPort.
    Report Connect();
    Report Devices(std::vector<std::string>& devices);
    // Attaches to device and asks its information (which also tells that the attach was taken:
    // a refused one closes the connection) and the server's version, and names this program to
    // the server.
    Report Attach(const std::string& device, DeviceInfo& info);
    // Reads count bytes at address (in space SNES) by one GetAddress, joining the pieces the
    // reply comes in.
    Report Read(std::uint32_t address, std::size_t count, Bytes& into,
                std::string_view space = "SNES");
    // Reads the memory pieces name (ReadPieces), joined.
    Report Read(std::span<const Piece> pieces, Bytes& into);
    // Writes bytes at address in space by one PutAddress, its data one binary message.
    Report Write(std::uint32_t address, ByteView bytes, std::string_view space = "SNES");
    // Waits until the cartridge's command buffer holds no routine that has yet to run.
    Report WaitForRoutine();
    // Puts routine into the cartridge's command buffer, its first byte last, once the one
    // before it ran.
    Report Run(const Bytes& routine);
    bool Cancelled() const;
    // Ends the conversation, reading the connection until the server answers its close: a
    // message it sent after the last reply is more than was asked, and fails.
    Report Finish();

    // "the usb2snes server on localhost:23074", worded for the player.
    Report Who() const;
    // The port reached (or to be tried first).
    std::uint16_t Port() const { return port_; }

private:
    Report Send(const std::string& request);
    Report SendData(ByteView bytes);
    // The next reply, text; a failure when none comes in time or it is data.
    Report ReceiveText(std::string_view opcode, std::string& reply);
    // Drops the connection, and words why.
    Report Fail(Fault fault, const FaultDetail& detail = {});

    Address address_;
    live::ConsoleTiming timing_;
    std::uint16_t port_ = kDefaultPort;
    std::unique_ptr<live::WebSocketLink> link_;
};

} // namespace ardentide::usb2snes
