// The floor of `show` behind a usb2snes server (usb2snes_bench.cpp): the least a client does to
// read a game that cannot be paused. It connects to the server on 127.0.0.1:PORT, lists the
// devices, attaches to the first, asks its information and the server's version and reads the
// work memory twice, in the pieces the device serves (as the editor reads it); it exits with
// status 0 once both reads are whole.
//   ardentide-bench-usb2snes-floor PORT

#include "model/layout.h"
#include "stores/usb2snes_protocol.h"
#include "stores/websocket_link.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ardentide::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 2000ms;
constexpr std::string_view kHost = "127.0.0.1";

live::WebSocketMessage Next(live::WebSocketLink& link) {
    live::WebSocketMessage message;
    std::string why;
    if (link.Receive(message, kWait, why) != live::WebSocketLink::Got::Message)
        throw std::runtime_error("the server did not answer the floor's client: " + why);
    return message;
}

void Send(live::WebSocketLink& link, const std::string& text) {
    std::string why;
    if (!link.SendText(text, why))
        throw std::runtime_error("cannot send: " + why);
}

std::string Text(const live::WebSocketMessage& message) {
    return std::string(message.data.begin(), message.data.end());
}

// The floor: connect, list the devices, attach to the first, ask its information, and read the
// work memory twice. The bytes read.
std::size_t ReadFloor(std::uint16_t port) {
    std::string why;
    bool refused = false;
    const auto link =
        live::WebSocketLink::Connect(std::string(kHost), port, kWait, nullptr, why, refused);
    if (!link)
        throw std::runtime_error("cannot connect: " + why);
    Send(*link, usb2snes::Request("DeviceList"));
    const auto devices = usb2snes::Results(Text(Next(*link)));
    if (!devices || devices->empty())
        throw std::runtime_error("the server lists no device");
    Send(*link, usb2snes::Request("Attach", "SNES", std::vector<std::string>{devices->front()}));
    Send(*link, usb2snes::Request("Info"));
    const auto results = usb2snes::Results(Text(Next(*link)));
    auto info = results ? usb2snes::ParseInfo(*results) : std::nullopt;
    if (!info)
        throw std::runtime_error("the server's Info names no device");
    Send(*link, usb2snes::Request("AppVersion"));
    if (const auto version = usb2snes::Results(Text(Next(*link))); version && !version->empty())
        info->server = version->front();
    const std::vector<usb2snes::Piece> pieces =
        usb2snes::ReadPieces(*info, usb2snes::kWorkMemoryAddress, layout::kWorkMemorySize);
    std::size_t read = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (const usb2snes::Piece& piece : pieces) {
            Send(*link, usb2snes::Request("GetAddress", "SNES", usb2snes::Operands(piece)));
            for (std::size_t got = 0; got < piece.length;) {
                const live::WebSocketMessage message = Next(*link);
                got += message.data.size();
                read += message.data.size();
            }
        }
    return read;
}

} // namespace
} // namespace ardentide::bench

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: ardentide-bench-usb2snes-floor PORT\n";
        return 2;
    }
    try {
        const auto port = static_cast<std::uint16_t>(std::atoi(argv[1]));
        return ardentide::bench::ReadFloor(port) == 2 * ardentide::layout::kWorkMemorySize ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}
