#pragma once
// One WebSocket connection, as a client (RFC 6455), over TCP to a server on the player's machine
// or network: the usb2snes servers speak it, with JSON questions as text messages and the
// console's memory as binary ones. Plain sockets, no library: a handshake, framing and masking.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide::live {

struct WebSocketMessage {
    bool binary = false;
    std::vector<std::uint8_t> data; // a text message's UTF-8 bytes, or the binary payload
};

// The Sec-WebSocket-Accept a server must answer to the Sec-WebSocket-Key sent.
std::string WebSocketAccept(std::string_view key);

class WebSocketLink {
public:
    enum class Got { Message, Timeout, Closed, Failed, Cancelled };

    // Resolves host (name, IPv4, IPv6), connects, sends the HTTP/1.1 upgrade for path with a
    // random Sec-WebSocket-Key and checks the 101 answer and its Sec-WebSocket-Accept, all
    // within wait. Returns nothing, with error set (a short English reason that completes
    // "Cannot reach ...: "), when any step fails; refused is set when nothing listens on the port
    // (ECONNREFUSED at every address of the host), so that a caller can try another port.
    // cancel (may be null) is checked at least every 100 ms, here and by every later call; it
    // must outlive the link. Sending gives up after wait too (SetSendWait changes it).
    static std::unique_ptr<WebSocketLink> Connect(const std::string& host, std::uint16_t port,
                                                  std::chrono::milliseconds wait,
                                                  const std::atomic<bool>* cancel,
                                                  std::string& error, bool& refused,
                                                  const std::string& path = "/");
    // Sends a close frame when the socket takes it at once, without waiting for the answer.
    ~WebSocketLink();
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;

    // One message in one frame. False with error set when the link is closed or failed, when
    // the peer takes none of it within the send wait, or when cancelled; a frame sent only in
    // part leaves the link failed, since the stream is then out of step.
    bool SendText(std::string_view text, std::string& error);
    bool SendBinary(std::span<const std::uint8_t> bytes, std::string& error);
    void SetSendWait(std::chrono::milliseconds wait) { sendWait_ = wait; }

    // The next data message, waiting at most wait in all; fragments (continuation frames) are
    // joined, a ping is answered with a pong, a pong ignored, a close frame gives Closed (and is
    // answered; error says the server's code and reason), as does the end of the stream. A
    // message longer than maxMessage bytes or a bad frame (reserved bits, a masked frame, an
    // unknown opcode, a control frame over 125 bytes or in fragments, a continuation without a
    // start, a new message amid a fragmented one) gives Failed with error set. Once Closed or
    // Failed, every later call gives the same at once. A message cut short by Timeout or
    // Cancelled is kept and goes on with the next call.
    Got Receive(WebSocketMessage& message, std::chrono::milliseconds wait, std::string& error,
                std::size_t maxMessage = 1 << 20);

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Open, Closed, Failed };
    enum class Wait { Ready, Timeout, Cancelled, Failed };

    WebSocketLink(int socket, const std::atomic<bool>* cancel, std::chrono::milliseconds sendWait,
                  std::vector<std::uint8_t> received);
    Wait SendFrame(std::uint8_t opcode, std::span<const std::uint8_t> payload,
                   Clock::time_point deadline, std::string& error);
    void SendCloseNow(std::uint16_t code);
    void End(State state);
    Got Fail(std::string reason, std::uint16_t code, std::string& error);
    // Reads what the socket holds into received_ once it is readable, before the deadline.
    Wait ReadMore(Clock::time_point deadline, bool& ended, std::string& error);

    int socket_ = -1;
    const std::atomic<bool>* cancel_ = nullptr;
    std::chrono::milliseconds sendWait_;
    State state_ = State::Open;
    std::string why_;                    // why the link is closed or failed, for later calls
    std::vector<std::uint8_t> received_; // bytes read but not yet taken as frames
    std::size_t taken_ = 0;              // how many of received_'s first bytes are taken
    bool inMessage_ = false;             // a fragmented message has begun
    WebSocketMessage partial_;           // its fragments so far
};

} // namespace ardentide::live
