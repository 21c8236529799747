#include "stores/usb2snes_client.h"

#include "common/texts.h"
#include "stores/retroarch_commands.h"
#include "stores/websocket_link.h"

#include <algorithm>

namespace ardentide::usb2snes {
namespace {

// The longest text reply taken: a device list or an information of a few names.
constexpr std::size_t kLongestTextReply = 64 * 1024;

} // namespace

Client::Client(Address address, live::ConsoleTiming timing)
    : address_(std::move(address)), timing_(timing), port_(address_.port.value_or(kDefaultPort)) {}

Client::~Client() = default;

Report Client::Who() const {
    return Report(ARDENTIDE_TEXT("io", "the usb2snes server on %1"),
                  address_.host + ":" + std::to_string(port_));
}

bool Client::Cancelled() const {
    return timing_.cancel != nullptr && timing_.cancel->load();
}

Report Client::Connect() {
    link_.reset();
    std::vector<std::uint16_t> ports;
    if (address_.port)
        ports.push_back(*address_.port);
    else
        ports = {kDefaultPort, kLegacyPort};
    std::string why;
    for (const std::uint16_t port : ports) {
        port_ = port;
        bool refused = false;
        why.clear();
        link_ = live::WebSocketLink::Connect(address_.host, port, timing_.replyWait, timing_.cancel,
                                             why, refused);
        if (link_)
            return {};
        if (Cancelled())
            return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
        if (!refused)
            break;
    }
    if (!address_.port && ports.size() > 1)
        return Report(ARDENTIDE_TEXT("io", "no usb2snes server answers on %1 (ports %2 and %3): "
                                           "%4; is QUsb2Snes or SNI running?"),
                      address_.host, std::to_string(kDefaultPort), std::to_string(kLegacyPort),
                      why);
    return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), Who(), why);
}

Report Client::Lost(const std::string& why) {
    link_.reset();
    return Report(ARDENTIDE_TEXT("io", "%1 ended the connection: %2."), Who(), why);
}

Report Client::NoAnswer(std::string_view opcode) const {
    return Report(ARDENTIDE_TEXT("io", "%1 gave no answer to %2."), Who(), std::string(opcode));
}

Report Client::Send(const std::string& request) {
    if (!link_)
        return Report(ARDENTIDE_TEXT("io", "%1 is not connected."), Who());
    if (Cancelled())
        return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
    // Nothing may wait before a request: the protocol cannot tell which request a message
    // answers, so one more than was asked would be taken for the next reply.
    live::WebSocketMessage stray;
    std::string why;
    switch (link_->Receive(stray, std::chrono::milliseconds(0), why, kLongestTextReply)) {
    case live::WebSocketLink::Got::Timeout:
        break;
    case live::WebSocketLink::Got::Closed:
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "%1 closed the connection."), Who());
    case live::WebSocketLink::Got::Cancelled:
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
    case live::WebSocketLink::Got::Message:
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "%1 sent more than was asked: %2 bytes no request "
                                           "called for."),
                      Who(), std::to_string(stray.data.size()));
    case live::WebSocketLink::Got::Failed:
        return Lost(why);
    }
    why.clear();
    if (!link_->SendText(request, why))
        return Lost(why);
    return {};
}

Report Client::SendData(ByteView bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += kMostBytesPerMessage) {
        std::string why;
        if (!link_->SendBinary(bytes.subspan(at, std::min(kMostBytesPerMessage, bytes.size() - at)),
                               why))
            return Lost(why);
    }
    return {};
}

Report Client::ReceiveText(std::string_view opcode, std::string& reply) {
    live::WebSocketMessage message;
    std::string why;
    switch (link_->Receive(message, timing_.replyWait, why, kLongestTextReply)) {
    case live::WebSocketLink::Got::Message:
        break;
    case live::WebSocketLink::Got::Timeout:
        link_.reset();
        return NoAnswer(opcode);
    case live::WebSocketLink::Got::Cancelled:
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
    case live::WebSocketLink::Got::Closed:
        link_.reset();
        // The protocol's way to say no: the server closes the connection.
        return Report(ARDENTIDE_TEXT("io", "%1 refused %2 and closed the connection."), Who(),
                      std::string(opcode));
    case live::WebSocketLink::Got::Failed:
        return Lost(why);
    }
    if (message.binary) {
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "%1 answered %2 with data instead of a reply."), Who(),
                      std::string(opcode));
    }
    reply.assign(message.data.begin(), message.data.end());
    return {};
}

Report Client::Devices(std::vector<std::string>& devices) {
    constexpr std::string_view opcode = "DeviceList";
    std::string reply;
    if (Report error = Send(Request(opcode)); !error.empty())
        return error;
    if (Report error = ReceiveText(opcode, reply); !error.empty())
        return error;
    const auto results = Results(reply);
    if (!results) {
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "%1 answered the device list with \"%2\", which is no "
                                           "list of devices."),
                      Who(), live::Printable(reply));
    }
    devices = *results;
    return {};
}

Report Client::Attach(const std::string& device, DeviceInfo& info) {
    const std::string attach = Request("Attach", "SNES", std::vector<std::string>{device});
    if (Report error = Send(attach); !error.empty())
        return error;
    const std::string name =
        Request("Name", "SNES", std::vector<std::string>{std::string(kClientName)});
    if (Report error = Send(name); !error.empty())
        return error;
    constexpr std::string_view opcode = "Info";
    if (Report error = Send(Request(opcode)); !error.empty())
        return error;
    std::string reply;
    if (Report error = ReceiveText(opcode, reply); !error.empty())
        return error;
    const auto results = Results(reply);
    const auto parsed = results ? ParseInfo(*results) : std::nullopt;
    if (!parsed) {
        link_.reset();
        return Report(ARDENTIDE_TEXT("io", "%1 answered the device's information with \"%2\", "
                                           "which names no device and game."),
                      Who(), live::Printable(reply));
    }
    info = *parsed;
    return {};
}

Report Client::Read(std::uint32_t address, std::size_t count, Bytes& into) {
    const std::string request =
        Request("GetAddress", "SNES",
                std::vector<std::string>{Hex(address), Hex(static_cast<std::uint32_t>(count))});
    if (Report error = Send(request); !error.empty())
        return error;
    into.clear();
    into.reserve(count);
    // The data may come in pieces; each must follow the last within the wait.
    while (into.size() < count) {
        live::WebSocketMessage message;
        std::string why;
        const auto got = link_->Receive(message, timing_.replyWait, why, count - into.size());
        if (got == live::WebSocketLink::Got::Message && message.binary) {
            into.insert(into.end(), message.data.begin(), message.data.end());
            continue;
        }
        link_.reset();
        const std::string range =
            Hex(address) + "-" + Hex(static_cast<std::uint32_t>(address + count - 1));
        switch (got) {
        case live::WebSocketLink::Got::Message:
            return Report(ARDENTIDE_TEXT("io", "%1 answered the read of %2 with text instead of "
                                               "data."),
                          Who(), range);
        case live::WebSocketLink::Got::Timeout:
            if (into.empty())
                return Report(ARDENTIDE_TEXT("io", "%1 gave no answer to the read of %2."), Who(),
                              range);
            return Report(ARDENTIDE_TEXT("io", "%1 sent %2 of the %3 bytes of %4, then nothing."),
                          Who(), std::to_string(into.size()), std::to_string(count), range);
        case live::WebSocketLink::Got::Cancelled:
            return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
        case live::WebSocketLink::Got::Closed:
            return Report(ARDENTIDE_TEXT("io", "%1 closed the connection after %2 of the %3 bytes "
                                               "of %4."),
                          Who(), std::to_string(into.size()), std::to_string(count), range);
        case live::WebSocketLink::Got::Failed:
            // A message longer than what is still due is refused by the link: more than asked.
            return Report(ARDENTIDE_TEXT("io", "%1 answered the read of %2 wrongly: %3."), Who(),
                          range, why);
        }
    }
    return {};
}

Report Client::Write(std::uint32_t address, ByteView bytes) {
    const std::string request = Request(
        "PutAddress", "SNES",
        std::vector<std::string>{Hex(address), Hex(static_cast<std::uint32_t>(bytes.size()))});
    if (Report error = Send(request); !error.empty())
        return error;
    return SendData(bytes);
}

Report Client::Run(const Bytes& routine) {
    if (Report error = Send(Request("PutAddress", "CMD", RoutineOperands(routine))); !error.empty())
        return error;
    return SendData(routine);
}

} // namespace ardentide::usb2snes
