#include "stores/usb2snes_client.h"

#include "common/texts.h"
#include "stores/websocket_link.h"

#include <algorithm>
#include <thread>

namespace ardentide::usb2snes {
namespace {

// The longest text reply taken: a device list or an information of a few names.
constexpr std::size_t kLongestTextReply = 64 * 1024;

} // namespace

Client::Client(Address address, live::ConsoleTiming timing)
    : address_(std::move(address)), timing_(timing), port_(address_.port.value_or(kDefaultPort)) {}

Client::~Client() = default;

Report Client::Who() const {
    return usb2snes::Who(address_.host + ":" + std::to_string(port_));
}

bool Client::Cancelled() const {
    return timing_.cancel != nullptr && timing_.cancel->load();
}

Report Client::Fail(Fault fault, const FaultDetail& detail) {
    link_.reset();
    return Worded(fault, Who(), detail);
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
            return Fail(Fault::Cancelled);
        if (!refused)
            break;
    }
    if (!address_.port && ports.size() > 1)
        return Report(ARDENTIDE_TEXT("io", "no usb2snes server answers on %1 (ports %2 and %3): "
                                           "%4; is QUsb2Snes or SNI running?"),
                      address_.host, std::to_string(kDefaultPort), std::to_string(kLegacyPort),
                      why);
    return Fail(Fault::Unreachable, {.why = why});
}

Report Client::Finish() {
    if (!link_)
        return Fail(Fault::NotConnected);
    live::WebSocketMessage stray;
    std::string why;
    const auto got = link_->Close(stray, timing_.replyWait, why);
    switch (got) {
    case live::WebSocketLink::Got::Message:
        return Fail(Fault::MoreThanAsked, {.got = stray.data.size()});
    case live::WebSocketLink::Got::Cancelled:
        return Fail(Fault::Cancelled);
    case live::WebSocketLink::Got::Closed:
    case live::WebSocketLink::Got::Timeout: // a server that does not answer a close sent nothing
    case live::WebSocketLink::Got::Failed:
        break;
    }
    link_.reset();
    return {};
}

Report Client::Send(const std::string& request) {
    if (!link_)
        return Fail(Fault::NotConnected);
    if (Cancelled())
        return Fail(Fault::Cancelled);
    // Nothing may wait before a request: the protocol cannot tell which request a message
    // answers, so one more than was asked would be taken for the next reply.
    live::WebSocketMessage stray;
    std::string why;
    switch (link_->Receive(stray, std::chrono::milliseconds(0), why, kLongestTextReply)) {
    case live::WebSocketLink::Got::Timeout:
        break;
    case live::WebSocketLink::Got::Closed:
        return Fail(Fault::Closed);
    case live::WebSocketLink::Got::Cancelled:
        return Fail(Fault::Cancelled);
    case live::WebSocketLink::Got::Message:
        return Fail(Fault::MoreThanAsked, {.got = stray.data.size()});
    case live::WebSocketLink::Got::Failed:
        return Fail(Fault::Lost, {.why = why});
    }
    why.clear();
    if (!link_->SendText(request, why))
        return Fail(Fault::Lost, {.why = why});
    return {};
}

Report Client::SendData(ByteView bytes) {
    std::string why;
    if (!link_->SendBinary(bytes, why))
        return Fail(Fault::Lost, {.why = why});
    return {};
}

Report Client::ReceiveText(std::string_view opcode, std::string& reply) {
    live::WebSocketMessage message;
    std::string why;
    const FaultDetail asked{.opcode = std::string(opcode)};
    switch (link_->Receive(message, timing_.replyWait, why, kLongestTextReply)) {
    case live::WebSocketLink::Got::Message:
        break;
    case live::WebSocketLink::Got::Timeout:
        return Fail(Fault::NoAnswer, asked);
    case live::WebSocketLink::Got::Cancelled:
        return Fail(Fault::Cancelled);
    case live::WebSocketLink::Got::Closed:
        // The protocol's way to say no: the server closes the connection.
        return Fail(Fault::Refused, asked);
    case live::WebSocketLink::Got::Failed:
        return Fail(Fault::Lost, {.why = why});
    }
    if (message.binary)
        return Fail(Fault::DataInsteadOfReply, asked);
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
    if (!results)
        return Fail(Fault::NoDeviceList, {.reply = reply});
    devices = *results;
    return {};
}

Report Client::Attach(const std::string& device, DeviceInfo& info) {
    if (Report error = Send(Request("Attach", "SNES", std::vector<std::string>{device}));
        !error.empty())
        return error;
    if (Report error =
            Send(Request("Name", "SNES", std::vector<std::string>{std::string(kClientName)}));
        !error.empty())
        return error;
    constexpr std::string_view opcode = "Info";
    if (Report error = Send(Request(opcode)); !error.empty())
        return error;
    std::string reply;
    if (Report error = ReceiveText(opcode, reply); !error.empty())
        return error;
    const auto results = Results(reply);
    const auto parsed = results ? ParseInfo(*results) : std::nullopt;
    if (!parsed)
        return Fail(Fault::NoInfo, {.reply = reply});
    info = *parsed;
    // Which server it is tells whether it writes a cartridge's work memory itself.
    constexpr std::string_view version = "AppVersion";
    if (Report error = Send(Request(version)); !error.empty())
        return error;
    if (Report error = ReceiveText(version, reply); !error.empty())
        return error;
    if (const auto named = Results(reply); named && !named->empty())
        info.server = named->front();
    return {};
}

Report Client::Read(std::span<const Piece> pieces, Bytes& into) {
    into.clear();
    Bytes piece;
    for (const Piece& p : pieces) {
        if (Report error = Read(p.address, p.length, piece); !error.empty())
            return error;
        into.insert(into.end(), piece.begin(), piece.end());
    }
    return {};
}

Report Client::Read(std::uint32_t address, std::size_t count, Bytes& into, std::string_view space) {
    const std::string request =
        Request("GetAddress", space,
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
        const FaultDetail read{.why = why, .address = address, .length = count, .got = into.size()};
        switch (got) {
        case live::WebSocketLink::Got::Message:
            return Fail(Fault::ReadText, read);
        case live::WebSocketLink::Got::Timeout:
            return Fail(into.empty() ? Fault::ReadNoAnswer : Fault::ReadPart, read);
        case live::WebSocketLink::Got::Cancelled:
            return Fail(Fault::Cancelled);
        case live::WebSocketLink::Got::Closed:
            return Fail(Fault::ReadClosed, read);
        case live::WebSocketLink::Got::Failed:
            // A message longer than what is still due is refused by the link: more than asked.
            return Fail(Fault::ReadWrong, read);
        }
    }
    return {};
}

Report Client::Write(std::uint32_t address, ByteView bytes, std::string_view space) {
    const std::string request = Request(
        "PutAddress", space,
        std::vector<std::string>{Hex(address), Hex(static_cast<std::uint32_t>(bytes.size()))});
    if (Report error = Send(request); !error.empty())
        return error;
    return SendData(bytes);
}

Report Client::WaitForRoutine() {
    std::uint8_t held = 0;
    for (int tries = 0; tries < kRoutineWaitTries; ++tries) {
        if (tries > 0)
            std::this_thread::sleep_for(kRoutineWaitPause);
        Bytes first;
        if (Report error = Read(kRoutineAddress, 1, first, kCommandSpace); !error.empty())
            return error;
        held = first.front();
        if (held == 0)
            return {};
        if (Cancelled())
            return Fail(Fault::Cancelled);
    }
    return Worded(Fault::RoutineWaits, Who(), {.got = held});
}

Report Client::Run(const Bytes& routine) {
    if (Report error = WaitForRoutine(); !error.empty())
        return error;
    for (const Piece& vector : RoutineVectors(routine))
        if (Report error =
                Write(vector.address, ByteView(routine).subspan(vector.offset, vector.length),
                      kCommandSpace);
            !error.empty())
            return error;
    return {};
}

} // namespace ardentide::usb2snes
