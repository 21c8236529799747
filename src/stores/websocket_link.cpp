#include "stores/websocket_link.h"

#include "stores/base64.h"
#include "stores/host_lookup.h"
#include "stores/retroarch_commands.h"
#include "stores/sha1.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ardentide::live {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The handshake: the key is 16 random bytes in base64, and the server proves that it read it by
// answering the base64 of the SHA-1 of the key followed by this fixed text.
constexpr std::string_view kAcceptSuffix = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr std::size_t kKeySize = 16;
constexpr std::string_view kVersion = "13";
constexpr int kSwitchingProtocols = 101;
constexpr std::string_view kHeadersEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
// An answer whose headers run longer is not one from a usb2snes server.
constexpr std::size_t kLongestHeaders = 16 * 1024;

// A frame's first byte: the last fragment's flag, three reserved bits, the opcode.
constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kReservedBits = 0x70;
constexpr std::uint8_t kOpcodeBits = 0x0F;
constexpr std::uint8_t kControlOpcode = 0x08; // opcodes from here on are control frames
// Its second byte: the mask's flag and the payload's length, or how the length follows.
constexpr std::uint8_t kMaskedBit = 0x80;
constexpr std::uint8_t kLengthBits = 0x7F;
constexpr std::uint8_t kLength16 = 126; // a 16-bit length follows
constexpr std::uint8_t kLength64 = 127; // a 64-bit length follows
constexpr std::size_t kLongest7 = 125;
constexpr std::size_t kLongest16 = 0xFFFF;
constexpr std::size_t kShortHeader = 2;
constexpr std::size_t kLength16Size = 2;
constexpr std::size_t kLength64Size = 8;
constexpr std::uint64_t kLength64TopBit = std::uint64_t{1} << 63;
constexpr std::size_t kMaskSize = 4;
constexpr std::size_t kLongestControl = 125;

enum Opcode : std::uint8_t {
    kContinuation = 0x0,
    kText = 0x1,
    kBinary = 0x2,
    kClose = 0x8,
    kPing = 0x9,
    kPong = 0xA,
};

// The codes of a close frame.
constexpr std::uint16_t kNormalClosure = 1000;
constexpr std::uint16_t kProtocolError = 1002;
constexpr std::uint16_t kMessageTooBig = 1009;
constexpr std::size_t kCloseCodeSize = 2;

// How often a wait looks at the cancel flag.
constexpr milliseconds kCancelSlice{100};
// How much one read takes from the socket.
constexpr std::size_t kReadChunk = 64 * 1024;
// Bytes taken from the front of the buffer are dropped once there are this many.
constexpr std::size_t kCompactAfter = 64 * 1024;

void RandomBytes(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t got = ::getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled == out.size())
        return;
    // Without getrandom (an old kernel, a sandbox that denies it) the library's source serves.
    std::random_device device;
    for (; filled < out.size(); ++filled)
        out[filled] = static_cast<std::uint8_t>(device());
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Milliseconds(milliseconds wait) {
    return std::to_string(wait.count()) + " ms";
}

enum class Waited { Ready, Timeout, Cancelled, Failed };

// Waits until the socket is ready for events, the deadline passes or cancel is set; the socket
// is polled at least once, so that what is already there is seen even with no time left.
Waited WaitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>* cancel) {
    for (;;) {
        if (cancel != nullptr && cancel->load())
            return Waited::Cancelled;
        const auto left =
            std::max(milliseconds(0), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kCancelSlice).count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Waited::Failed;
        if (ready > 0)
            return Waited::Ready;
        if (left.count() == 0)
            return Waited::Timeout;
    }
}

// Sends all of bytes before the deadline; sent counts what went out, also when not all did.
Waited SendAll(int fd, std::span<const std::uint8_t> bytes, Clock::time_point deadline,
               const std::atomic<bool>* cancel, std::size_t& sent, std::string& error) {
    sent = 0;
    while (sent < bytes.size()) {
        const Waited waited = WaitFor(fd, POLLOUT, deadline, cancel);
        if (waited != Waited::Ready) {
            if (waited == Waited::Failed)
                error = std::strerror(errno);
            return waited;
        }
        const ssize_t put =
            ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            error = std::strerror(errno);
            return Waited::Failed;
        }
        sent += static_cast<std::size_t>(put);
    }
    return Waited::Ready;
}

// A client's frame: one whole message or control frame, masked with a mask of its own.
std::vector<std::uint8_t> Frame(std::uint8_t opcode, std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> frame;
    frame.reserve(kShortHeader + kLength64Size + kMaskSize + payload.size());
    frame.push_back(static_cast<std::uint8_t>(kFinal | opcode));
    const std::uint64_t length = payload.size();
    if (length <= kLongest7) {
        frame.push_back(static_cast<std::uint8_t>(kMaskedBit | length));
    } else if (length <= kLongest16) {
        frame.push_back(kMaskedBit | kLength16);
        for (std::size_t i = 0; i < kLength16Size; ++i)
            frame.push_back(static_cast<std::uint8_t>(length >> (8 * (kLength16Size - 1 - i))));
    } else {
        frame.push_back(kMaskedBit | kLength64);
        for (std::size_t i = 0; i < kLength64Size; ++i)
            frame.push_back(static_cast<std::uint8_t>(length >> (8 * (kLength64Size - 1 - i))));
    }
    std::array<std::uint8_t, kMaskSize> mask{};
    RandomBytes(mask);
    frame.insert(frame.end(), mask.begin(), mask.end());
    for (std::size_t i = 0; i < payload.size(); ++i)
        frame.push_back(payload[i] ^ mask[i % kMaskSize]);
    return frame;
}

std::vector<std::uint8_t> ClosePayload(std::uint16_t code) {
    return {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code & 0xFF)};
}

// Whether a comma-separated header value holds the token, in any case.
bool HasToken(std::string_view value, std::string_view token) {
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        if (Lower(Trimmed(value.substr(0, comma))) == token)
            return true;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    return false;
}

// Checks the server's answer to the upgrade (its status line and headers, without the empty
// line that ends them); an empty string when it switches to WebSocket with the right accept.
std::string CheckAnswer(std::string_view head, std::string_view key) {
    const std::size_t firstEnd = head.find(kLineEnd);
    const std::string_view status = head.substr(0, firstEnd);
    constexpr std::string_view kHttp = "HTTP/1.";
    constexpr std::size_t kCodeAt = kHttp.size() + 2; // "HTTP/1.1 101"
    constexpr std::size_t kCodeDigits = 3;
    if (status.rfind(kHttp, 0) != 0 || status.size() < kCodeAt + kCodeDigits ||
        status[kCodeAt - 1] != ' ')
        return "the server's answer is not HTTP (\"" + Printable(status) + "\")";
    int code = 0;
    for (std::size_t i = kCodeAt; i < kCodeAt + kCodeDigits; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(status[i])))
            return "the server's answer is not HTTP (\"" + Printable(status) + "\")";
        code = code * 10 + (status[i] - '0');
    }
    if (code != kSwitchingProtocols)
        return "the server answered \"" + Printable(Trimmed(status.substr(kCodeAt))) +
               "\" instead of switching to WebSocket";

    std::string upgrade, connection, accept;
    bool extensions = false, protocol = false;
    std::string_view rest = firstEnd == std::string_view::npos
                                ? std::string_view()
                                : head.substr(firstEnd + kLineEnd.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find(kLineEnd);
        const std::string_view line = rest.substr(0, end);
        rest =
            end == std::string_view::npos ? std::string_view() : rest.substr(end + kLineEnd.size());
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = Lower(Trimmed(line.substr(0, colon)));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (name == "upgrade")
            upgrade = Lower(value);
        else if (name == "connection")
            connection = value;
        else if (name == "sec-websocket-accept")
            accept = value;
        else if (name == "sec-websocket-extensions")
            extensions = true;
        else if (name == "sec-websocket-protocol")
            protocol = true;
    }
    if (upgrade != "websocket" || !HasToken(connection, "upgrade"))
        return "the server's answer does not upgrade the connection to WebSocket";
    if (accept.empty())
        return "the server's answer has no Sec-WebSocket-Accept";
    if (accept != WebSocketAccept(key))
        return "the server's Sec-WebSocket-Accept does not match the key sent (not a WebSocket "
               "server, or something between changed its answer)";
    // None was asked for: a frame of an extension or protocol would not be understood.
    if (extensions || protocol)
        return "the server chose an extension or a protocol that was not asked for";
    return {};
}

bool PathIsSendable(const std::string& path) {
    return !path.empty() && path.front() == '/' &&
           std::none_of(path.begin(), path.end(), [](unsigned char c) {
               return c <= ' ' || c >= 0x7F; // no space, control or byte outside ASCII
           });
}

} // namespace

std::string WebSocketAccept(std::string_view key) {
    std::string text(key);
    text += kAcceptSuffix;
    const Sha1Digest digest =
        Sha1(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return Base64(digest);
}

WebSocketLink::WebSocketLink(int socket, const std::atomic<bool>* cancel,
                             std::chrono::milliseconds sendWait, std::vector<std::uint8_t> received)
    : socket_(socket), cancel_(cancel), sendWait_(sendWait), received_(std::move(received)) {}

std::unique_ptr<WebSocketLink> WebSocketLink::Connect(const std::string& host, std::uint16_t port,
                                                      std::chrono::milliseconds wait,
                                                      const std::atomic<bool>* cancel,
                                                      std::string& error, bool& refused,
                                                      const std::string& path) {
    refused = false;
    const auto deadline = Clock::now() + wait;
    if (!PathIsSendable(path)) {
        error = "the path \"" + Printable(path) + "\" cannot be asked for";
        return nullptr;
    }

    // A name is looked up by the system, which may take its own time over it.
    const Addresses found = LookUp(host, port, SOCK_STREAM, error);
    if (!found)
        return nullptr;
    // Every address of the host in turn, until one takes the connection.
    int fd = -1;
    int lastError = 0;
    std::size_t tried = 0, refusals = 0;
    bool cancelled = false, late = false;
    for (const addrinfo* a = found.get(); a != nullptr && fd < 0 && !cancelled && !late;
         a = a->ai_next) {
        const int s =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            lastError = errno;
            continue;
        }
        ++tried;
        int failure = 0;
        if (::connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            failure = errno;
            if (failure == EINPROGRESS) {
                switch (WaitFor(s, POLLOUT, deadline, cancel)) {
                case Waited::Ready: {
                    socklen_t length = sizeof failure;
                    if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &failure, &length) != 0)
                        failure = errno;
                    break;
                }
                case Waited::Timeout:
                    late = true;
                    failure = ETIMEDOUT;
                    break;
                case Waited::Cancelled:
                    cancelled = true;
                    failure = ECANCELED;
                    break;
                case Waited::Failed:
                    failure = errno;
                    break;
                }
            }
        }
        if (failure == 0) {
            fd = s;
            break;
        }
        lastError = failure;
        if (failure == ECONNREFUSED)
            ++refusals;
        ::close(s);
    }
    if (fd < 0) {
        refused = tried > 0 && refusals == tried;
        if (cancelled)
            error = "cancelled";
        else if (late)
            error = "no connection within " + Milliseconds(wait);
        else if (refused)
            error =
                "nothing listens on the port (" + std::string(std::strerror(ECONNREFUSED)) + ")";
        else
            error = std::string("no connection can be made (") + std::strerror(lastError) + ")";
        return nullptr;
    }
    // Questions are small and each waits for its answer: no delay to gather them.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    auto giveUp = [&](std::string reason) {
        ::close(fd);
        error = std::move(reason);
        return nullptr;
    };

    std::array<std::uint8_t, kKeySize> keyBytes{};
    RandomBytes(keyBytes);
    const std::string key = Base64(keyBytes);
    // An IPv6 address is written in brackets, so that its colons are not taken for the port's.
    const std::string hostName = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const std::string request =
        "GET " + path + " HTTP/1.1\r\nHost: " + hostName + ":" + std::to_string(port) +
        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: " +
        key + "\r\nSec-WebSocket-Version: " + std::string(kVersion) + "\r\n\r\n";
    std::size_t sent = 0;
    std::string why;
    switch (SendAll(
        fd, std::span(reinterpret_cast<const std::uint8_t*>(request.data()), request.size()),
        deadline, cancel, sent, why)) {
    case Waited::Ready:
        break;
    case Waited::Timeout:
        return giveUp("the server took no request within " + Milliseconds(wait));
    case Waited::Cancelled:
        return giveUp("cancelled");
    case Waited::Failed:
        return giveUp("the request could not be sent (" + why + ")");
    }

    // The answer's headers, and whatever came after them: a server may send its first frame
    // in the same packet as its 101.
    std::vector<std::uint8_t> received;
    std::size_t headEnd = std::string_view::npos;
    while (headEnd == std::string_view::npos) {
        switch (WaitFor(fd, POLLIN, deadline, cancel)) {
        case Waited::Ready:
            break;
        case Waited::Timeout:
            return giveUp("the server did not answer the upgrade within " + Milliseconds(wait));
        case Waited::Cancelled:
            return giveUp("cancelled");
        case Waited::Failed:
            return giveUp(std::string("the answer could not be read (") + std::strerror(errno) +
                          ")");
        }
        std::array<std::uint8_t, kLongestHeaders> chunk{};
        const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (got < 0)
            return giveUp(std::string("the answer could not be read (") + std::strerror(errno) +
                          ")");
        if (got == 0)
            return giveUp("the server closed the connection instead of answering the upgrade");
        // The end of the headers may straddle two reads: look again from a little before.
        const std::size_t from = received.size() >= kHeadersEnd.size() - 1
                                     ? received.size() - (kHeadersEnd.size() - 1)
                                     : 0;
        received.insert(received.end(), chunk.begin(), chunk.begin() + got);
        const std::string_view text(reinterpret_cast<const char*>(received.data()),
                                    received.size());
        headEnd = text.find(kHeadersEnd, from);
        if (headEnd == std::string_view::npos && received.size() > kLongestHeaders)
            return giveUp("the server's answer to the upgrade is too long to be one");
    }
    const std::string head(reinterpret_cast<const char*>(received.data()), headEnd);
    if (std::string reason = CheckAnswer(head, key); !reason.empty())
        return giveUp(std::move(reason));
    received.erase(received.begin(),
                   received.begin() + static_cast<std::ptrdiff_t>(headEnd + kHeadersEnd.size()));
    return std::unique_ptr<WebSocketLink>(new WebSocketLink(fd, cancel, wait, std::move(received)));
}

WebSocketLink::~WebSocketLink() {
    if (state_ == State::Open)
        SendCloseNow(kNormalClosure);
    ::close(socket_);
}

void WebSocketLink::SendCloseNow(std::uint16_t code) {
    // Once: what the socket takes at once goes out, and nothing more is sent after a close.
    const std::vector<std::uint8_t> frame = Frame(kClose, ClosePayload(code));
    [[maybe_unused]] const ssize_t put =
        ::send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void WebSocketLink::End(State state) {
    // Nothing more is sent: the server, which waits for the end of the stream once the close
    // frames are exchanged, hears it now rather than when the link goes.
    if (state_ == State::Open)
        ::shutdown(socket_, SHUT_WR);
    state_ = state;
}

bool WebSocketLink::SendText(std::string_view text, std::string& error) {
    return SendFrame(kText,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                     Clock::now() + sendWait_, error) == Wait::Ready;
}

bool WebSocketLink::SendBinary(std::span<const std::uint8_t> bytes, std::string& error) {
    return SendFrame(kBinary, bytes, Clock::now() + sendWait_, error) == Wait::Ready;
}

WebSocketLink::Wait WebSocketLink::SendFrame(std::uint8_t opcode,
                                             std::span<const std::uint8_t> payload,
                                             Clock::time_point deadline, std::string& error) {
    if (state_ != State::Open) {
        error = why_;
        return Wait::Failed;
    }
    const std::vector<std::uint8_t> frame = Frame(opcode, payload);
    std::size_t sent = 0;
    std::string why;
    const Waited result = SendAll(socket_, frame, deadline, cancel_, sent, why);
    if (result == Waited::Ready)
        return Wait::Ready;
    if (result == Waited::Timeout)
        error = "the server did not take the message within " + Milliseconds(sendWait_);
    else if (result == Waited::Cancelled)
        error = "cancelled";
    else
        error = "the message could not be sent (" + why + ")";
    // Half a frame out: whatever follows would be read as the rest of it.
    if (sent > 0 || result == Waited::Failed) {
        End(State::Failed);
        why_ = error;
        return Wait::Failed;
    }
    return result == Waited::Timeout ? Wait::Timeout : Wait::Cancelled;
}

WebSocketLink::Got WebSocketLink::Fail(std::string reason, std::uint16_t code, std::string& error) {
    if (state_ == State::Open && code != 0)
        SendCloseNow(code);
    End(State::Failed);
    why_ = std::move(reason);
    error = why_;
    return Got::Failed;
}

WebSocketLink::Wait WebSocketLink::ReadMore(Clock::time_point deadline, bool& ended,
                                            std::string& error) {
    switch (WaitFor(socket_, POLLIN, deadline, cancel_)) {
    case Waited::Ready:
        break;
    case Waited::Timeout:
        return Wait::Timeout;
    case Waited::Cancelled:
        return Wait::Cancelled;
    case Waited::Failed:
        error = std::strerror(errno);
        return Wait::Failed;
    }
    // Room at the end of the buffer, read into directly.
    const std::size_t had = received_.size();
    received_.resize(had + kReadChunk);
    const ssize_t got = ::recv(socket_, received_.data() + had, kReadChunk, MSG_DONTWAIT);
    received_.resize(had + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Wait::Ready;
    if (got < 0) {
        error = std::strerror(errno);
        return Wait::Failed;
    }
    ended = got == 0;
    return Wait::Ready;
}

WebSocketLink::Got WebSocketLink::Receive(WebSocketMessage& message, std::chrono::milliseconds wait,
                                          std::string& error, std::size_t maxMessage) {
    if (state_ != State::Open) {
        error = why_;
        return state_ == State::Closed ? Got::Closed : Got::Failed;
    }
    const auto deadline = Clock::now() + wait;
    for (;;) {
        // Every whole frame already read, in turn.
        while (received_.size() - taken_ >= kShortHeader) {
            const std::uint8_t* at = received_.data() + taken_;
            const std::size_t held = received_.size() - taken_;
            const bool final = (at[0] & kFinal) != 0;
            const std::uint8_t opcode = at[0] & kOpcodeBits;
            const std::uint8_t length7 = at[1] & kLengthBits;
            if ((at[0] & kReservedBits) != 0)
                return Fail("the server sent a frame with reserved bits set", kProtocolError,
                            error);
            if ((at[1] & kMaskedBit) != 0)
                return Fail("the server sent a masked frame", kProtocolError, error);
            if (opcode != kContinuation && opcode != kText && opcode != kBinary &&
                opcode != kClose && opcode != kPing && opcode != kPong)
                return Fail("the server sent a frame of the unknown kind " + std::to_string(opcode),
                            kProtocolError, error);
            const bool control = (opcode & kControlOpcode) != 0;
            if (control && !final)
                return Fail("the server sent a control frame in fragments", kProtocolError, error);
            if (control && length7 > kLongestControl)
                return Fail("the server sent a control frame longer than " +
                                std::to_string(kLongestControl) + " bytes",
                            kProtocolError, error);
            if (opcode == kContinuation && !inMessage_)
                return Fail("the server sent a continuation frame with no message begun",
                            kProtocolError, error);
            if ((opcode == kText || opcode == kBinary) && inMessage_)
                return Fail("the server began a message amid a fragmented one", kProtocolError,
                            error);

            const std::size_t lengthSize = length7 == kLength16   ? kLength16Size
                                           : length7 == kLength64 ? kLength64Size
                                                                  : 0;
            const std::size_t headerSize = kShortHeader + lengthSize;
            if (held < headerSize)
                break;
            std::uint64_t length = lengthSize == 0 ? length7 : 0;
            for (std::size_t i = 0; i < lengthSize; ++i)
                length = length << 8 | at[kShortHeader + i];
            if ((length & kLength64TopBit) != 0)
                return Fail("the server sent a frame of an impossible length", kProtocolError,
                            error);
            // Refused before its bytes come: a length is no reason to hold that many.
            const std::size_t sofar = inMessage_ ? partial_.data.size() : 0;
            if (!control && length > maxMessage - std::min(sofar, maxMessage))
                return Fail("the server sent a message longer than the " +
                                std::to_string(maxMessage) + " bytes allowed",
                            kMessageTooBig, error);
            if (held - headerSize < length)
                break;

            const std::span<const std::uint8_t> payload(at + headerSize,
                                                        static_cast<std::size_t>(length));
            taken_ += headerSize + static_cast<std::size_t>(length);
            if (opcode == kPing) {
                // payload points into received_, which the pong does not touch. A pong that
                // the server takes none of in time leaves the link as it was.
                switch (SendFrame(kPong, payload, deadline, error)) {
                case Wait::Ready:
                    continue;
                case Wait::Timeout:
                    return Got::Timeout;
                case Wait::Cancelled:
                    return Got::Cancelled;
                case Wait::Failed:
                    return Got::Failed;
                }
                continue;
            }
            if (opcode == kPong)
                continue;
            if (opcode == kClose) {
                std::uint16_t code = 0;
                std::string reason;
                if (payload.size() >= kCloseCodeSize) {
                    code = static_cast<std::uint16_t>(payload[0] << 8 | payload[1]);
                    reason.assign(payload.begin() + kCloseCodeSize, payload.end());
                }
                SendCloseNow(code != 0 ? code : kNormalClosure);
                End(State::Closed);
                why_ = "the server closed the connection";
                if (code != 0)
                    why_ += " (code " + std::to_string(code) +
                            (reason.empty() ? "" : ": " + Printable(reason)) + ")";
                error = why_;
                return Got::Closed;
            }
            if (!inMessage_) {
                inMessage_ = true;
                partial_.binary = opcode == kBinary;
                partial_.data.clear();
            }
            partial_.data.insert(partial_.data.end(), payload.begin(), payload.end());
            if (final) {
                inMessage_ = false;
                message = std::move(partial_);
                partial_ = WebSocketMessage{};
                return Got::Message;
            }
        }

        if (taken_ == received_.size()) {
            received_.clear();
            taken_ = 0;
        } else if (taken_ >= kCompactAfter) {
            received_.erase(received_.begin(),
                            received_.begin() + static_cast<std::ptrdiff_t>(taken_));
            taken_ = 0;
        }
        bool ended = false;
        switch (ReadMore(deadline, ended, error)) {
        case Wait::Ready:
            break;
        case Wait::Timeout:
            error = "no message within " + Milliseconds(wait);
            return Got::Timeout;
        case Wait::Cancelled:
            error = "cancelled";
            return Got::Cancelled;
        case Wait::Failed:
            return Fail("the connection broke (" + error + ")", 0, error);
        }
        if (ended) {
            End(State::Closed);
            why_ = "the server ended the connection without closing it";
            error = why_;
            return Got::Closed;
        }
    }
}

} // namespace ardentide::live
