#pragma once
// One WebSocket connection, as a client (RFC 6455), over TCP to a server on the player's machine
// or network: the usb2snes servers speak it, with JSON questions as text messages and the
// console's memory as binary ones. The handshake, framing and masking are Boost.Beast's; what is
// this program's own is that every step waits a bounded time, can be cancelled, and says in plain
// words what went wrong.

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

class WebSocketLink {
public:
    enum class Got { Message, Timeout, Closed, Failed, Cancelled };

    // Looks host up (name, IPv4, IPv6), connects, and upgrades the connection to WebSocket for
    // path, all within wait. Returns nothing, with error set (a short English reason that
    // completes "Cannot reach ...: "), when any step fails; refused is set when nothing listens
    // on the port (ECONNREFUSED at every address of the host), so that a caller can try another
    // port. cancel (may be null) is checked at least every 100 ms, here and by every later call;
    // it must outlive the link. Sending gives up after wait too (SetSendWait changes it).
    static std::unique_ptr<WebSocketLink> Connect(const std::string& host, std::uint16_t port,
                                                  std::chrono::milliseconds wait,
                                                  const std::atomic<bool>* cancel,
                                                  std::string& error, bool& refused,
                                                  const std::string& path = "/");
    // Sends a close frame, waiting a moment at most, not for the answer.
    ~WebSocketLink();
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;

    // One message in one frame. False with error set when the link is closed or failed, when
    // the peer does not take it within the send wait, or when cancelled; a send that does not
    // end leaves the link failed, since the stream is then out of step.
    bool SendText(std::string_view text, std::string& error);
    bool SendBinary(std::span<const std::uint8_t> bytes, std::string& error);
    void SetSendWait(std::chrono::milliseconds wait) { sendWait_ = wait; }

    // The next data message, waiting at most wait in all; fragments are joined, a ping is
    // answered with a pong, a close frame gives Closed (and is answered; error says the server's
    // code and reason), as does the end of the stream. A message longer than maxMessage bytes or
    // a bad frame (reserved bits, a masked frame, an unknown opcode, a control frame over 125
    // bytes or in fragments, a continuation without a start, a new message amid a fragmented
    // one) gives Failed with error set. Once Closed or Failed, every later call gives the same
    // at once. A message not yet whole at Timeout or Cancelled goes on with the next call.
    Got Receive(WebSocketMessage& message, std::chrono::milliseconds wait, std::string& error,
                std::size_t maxMessage = 1 << 20);

    // Reads the link until the server answers a ping, within wait, then closes it: a message
    // that comes before the answer is given back (Message), for it was not asked for. Closed
    // when nothing came before it; Timeout, Cancelled, or Closed and Failed where the link ended
    // first, as Receive has them. The link is closed afterwards in every case.
    Got Close(WebSocketMessage& stray, std::chrono::milliseconds wait, std::string& error);

    // The connection's own state, kept out of this header.
    struct Stream;

private:
    enum class State { Open, Closed, Failed };

    WebSocketLink(std::unique_ptr<Stream> stream, const std::atomic<bool>* cancel,
                  std::chrono::milliseconds sendWait);
    bool Send(bool binary, std::span<const std::uint8_t> bytes, std::string& error);
    Got End(State state, std::string why, std::string& error);

    std::unique_ptr<Stream> stream_;
    const std::atomic<bool>* cancel_ = nullptr;
    std::chrono::milliseconds sendWait_;
    State state_ = State::Open;
    std::string why_; // why the link is closed or failed, for later calls
};

} // namespace ardentide::live
