#include "stores/websocket_link.h"

#include "stores/host_lookup.h"
#include "stores/retroarch_commands.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <cstring>
#include <limits>

#include <sys/socket.h>

namespace ardentide::live {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using ErrorCode = boost::system::error_code;

struct WebSocketLink::Stream {
    net::io_context io;
    websocket::stream<beast::tcp_stream> ws{io};
    // One read may wait from one Receive to the next: a message that has not come (or not
    // whole) by the end of a wait is taken by a later call, never lost.
    beast::flat_buffer buffer;
    bool reading = false, readDone = false;
    ErrorCode readError;
    bool writing = false, writeDone = false;
    ErrorCode writeError;
};

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often a wait looks at cancel, at the least.
constexpr milliseconds kCancelCheck{100};
// How long the close frame of a link that goes is given to leave.
constexpr milliseconds kCloseWait{200};
// How long a closing connection waits for the server to end it once the close frames are
// exchanged (or once this side closed it for a bad frame): a server need not end it at once. A
// busy server that has not yet read the close frame loses it, and with it the reason, where the
// connection is ended under it with bytes unread: the wait leaves it time to read it.
constexpr milliseconds kClosingWait{500};

enum class Wait { Ready, Timeout, Cancelled };

// Runs the connection's work until done() holds, the deadline passes or cancel is set.
template <typename Done>
Wait RunUntil(net::io_context& io, Done done, Clock::time_point deadline,
              const std::atomic<bool>* cancel) {
    for (;;) {
        io.restart();
        io.poll();
        if (done())
            return Wait::Ready;
        if (cancel != nullptr && cancel->load())
            return Wait::Cancelled;
        const auto now = Clock::now();
        if (now >= deadline)
            return Wait::Timeout;
        io.restart();
        io.run_one_for(std::min<Clock::duration>(deadline - now, kCancelCheck));
    }
}

std::string Milliseconds(milliseconds wait) {
    return std::to_string(wait.count()) + " ms";
}

// RunUntil, with the words for a wait that did not end in done() put in error: late for the
// deadline, "cancelled" for cancel. error is left alone where the wait ended in done().
template <typename Done>
Wait Await(net::io_context& io, Done done, Clock::time_point deadline,
           const std::atomic<bool>* cancel, const std::string& late, std::string& error) {
    const Wait waited = RunUntil(io, done, deadline, cancel);
    if (waited == Wait::Timeout)
        error = late;
    else if (waited == Wait::Cancelled)
        error = "cancelled";
    return waited;
}

bool PathIsSendable(const std::string& path) {
    return !path.empty() && path.front() == '/' &&
           std::none_of(path.begin(), path.end(), [](unsigned char c) {
               return c <= ' ' || c >= 0x7F; // no space, control or byte outside ASCII
           });
}

// What a failed upgrade says, in the words of the link's other failures.
std::string HandshakeFault(const ErrorCode& ec, const websocket::response_type& answer) {
    using E = websocket::error;
    if (ec == E::upgrade_declined)
        return "the server answered \"" +
               Printable(std::to_string(answer.result_int()) + " " + std::string(answer.reason())) +
               "\" instead of switching to WebSocket";
    if (ec == E::bad_sec_accept)
        return "the server's Sec-WebSocket-Accept does not match the key sent (not a WebSocket "
               "server, or something between changed its answer)";
    if (ec == E::no_sec_accept)
        return "the server's answer has no Sec-WebSocket-Accept";
    if (ec == E::no_upgrade || ec == E::no_upgrade_websocket || ec == E::no_connection ||
        ec == E::no_connection_upgrade)
        return "the server's answer does not upgrade the connection to WebSocket";
    if (ec == beast::http::error::end_of_stream)
        return "the server closed the connection instead of answering the upgrade";
    if (ec == E::bad_http_version ||
        ec.category() == ErrorCode(beast::http::error::bad_version).category())
        return "the server's answer is not HTTP";
    if (ec == net::error::eof || ec == net::error::connection_reset)
        return "the server closed the connection instead of answering the upgrade";
    return "the answer could not be read (" + ec.message() + ")";
}

// What a read that failed says; closed tells whether the server ended the connection rather than
// broke the protocol.
std::string ReadFault(const ErrorCode& ec, std::size_t maxMessage, bool& closed) {
    using E = websocket::error;
    closed = false;
    if (ec == E::message_too_big || ec == E::buffer_overflow)
        return "the server sent a message longer than the " + std::to_string(maxMessage) +
               " bytes allowed";
    if (ec == E::bad_reserved_bits)
        return "the server sent a frame with reserved bits set";
    if (ec == E::bad_masked_frame)
        return "the server sent a masked frame";
    if (ec == E::bad_opcode)
        return "the server sent a frame of an unknown kind";
    if (ec == E::bad_control_fragment)
        return "the server sent a control frame in fragments";
    if (ec == E::bad_control_size)
        return "the server sent a control frame longer than 125 bytes";
    if (ec == E::bad_continuation)
        return "the server sent a continuation frame with no message begun";
    if (ec == E::bad_data_frame)
        return "the server began a message amid a fragmented one";
    if (ec == E::bad_size)
        return "the server sent a frame of an impossible length";
    if (ec == E::bad_frame_payload)
        return "the server sent a text message that is not UTF-8";
    if (ec == E::bad_close_code || ec == E::bad_close_size || ec == E::bad_close_payload)
        return "the server sent a close frame that is no close frame";
    if (ec == net::error::eof || ec == net::error::connection_reset ||
        ec == beast::http::error::end_of_stream) {
        closed = true;
        return "the server ended the connection without closing it";
    }
    return "the connection broke (" + ec.message() + ")";
}

// Begins the read of the next message, unless one is under way.
void StartRead(WebSocketLink::Stream& s) {
    if (s.reading)
        return;
    s.reading = true;
    s.readDone = false;
    s.ws.async_read(s.buffer, [&s](const ErrorCode& e, std::size_t) {
        s.readError = e;
        s.readDone = true;
    });
}

} // namespace

WebSocketLink::WebSocketLink(std::unique_ptr<Stream> stream, const std::atomic<bool>* cancel,
                             std::chrono::milliseconds sendWait)
    : stream_(std::move(stream)), cancel_(cancel), sendWait_(sendWait) {}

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
    const Addresses found = LookUp(host, port, SOCK_STREAM, error, wait, cancel);
    if (!found)
        return nullptr;

    auto stream = std::make_unique<Stream>();
    tcp::socket& socket = stream->ws.next_layer().socket();
    // Every address of the host in turn, until one takes the connection.
    std::size_t tried = 0, refusals = 0;
    ErrorCode last;
    bool connected = false;
    for (const addrinfo* a = found.get(); a != nullptr && !connected; a = a->ai_next) {
        if (a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        tcp::endpoint endpoint;
        std::memcpy(endpoint.data(), a->ai_addr, a->ai_addrlen);
        endpoint.resize(a->ai_addrlen);
        ++tried;
        bool done = false;
        ErrorCode ec;
        stream->ws.next_layer().async_connect(endpoint, [&](const ErrorCode& e) {
            ec = e;
            done = true;
        });
        if (Await(
                stream->io, [&] { return done; }, deadline, cancel,
                "no connection within " + Milliseconds(wait), error) != Wait::Ready)
            return nullptr;
        if (!ec) {
            connected = true;
            break;
        }
        last = ec;
        if (ec == net::error::connection_refused)
            ++refusals;
        ErrorCode ignored;
        socket.close(ignored);
    }
    if (!connected) {
        refused = tried > 0 && refusals == tried;
        if (refused)
            error =
                "nothing listens on the port (" + std::string(std::strerror(ECONNREFUSED)) + ")";
        else
            error = "no connection can be made (" + (tried ? last.message() : "no address") + ")";
        return nullptr;
    }
    // Questions are small and each waits for its answer: no delay to gather them.
    ErrorCode ignored;
    socket.set_option(tcp::no_delay(true), ignored);

    // An IPv6 address is written in brackets, so that its colons are not taken for the port's.
    const std::string hostName = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    websocket::response_type answer;
    bool done = false;
    ErrorCode ec;
    // One message goes in one frame, as servers that read frames themselves expect.
    stream->ws.auto_fragment(false);
    stream->ws.async_handshake(answer, hostName + ":" + std::to_string(port), path,
                               [&](const ErrorCode& e) {
                                   ec = e;
                                   done = true;
                               });
    if (Await(
            stream->io, [&] { return done; }, deadline, cancel,
            "the server did not answer the upgrade within " + Milliseconds(wait),
            error) != Wait::Ready)
        return nullptr;
    if (ec) {
        error = HandshakeFault(ec, answer);
        return nullptr;
    }
    // Every wait is bounded here; only a closing connection is left to the library to bound.
    websocket::stream_base::timeout timeouts =
        websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = kClosingWait;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    stream->ws.set_option(timeouts);
    return std::unique_ptr<WebSocketLink>(new WebSocketLink(std::move(stream), cancel, wait));
}

WebSocketLink::~WebSocketLink() {
    if (state_ != State::Open || stream_->writing)
        return;
    bool done = false;
    stream_->ws.async_close(websocket::close_code::normal, [&](const ErrorCode&) { done = true; });
    RunUntil(
        stream_->io, [&] { return done; }, Clock::now() + kCloseWait, nullptr);
}

WebSocketLink::Got WebSocketLink::Close(WebSocketMessage& stray, std::chrono::milliseconds wait,
                                        std::string& error) {
    if (state_ != State::Open || stream_->writing) {
        error = why_;
        return state_ == State::Closed ? Got::Closed : Got::Failed;
    }
    Stream& s = *stream_;
    // A ping's pong comes after everything the server sent before it: a message read before the
    // pong was sent unasked. (The library's own close would discard such messages unseen.)
    bool ponged = false;
    s.ws.control_callback([&ponged](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::pong)
            ponged = true;
    });
    StartRead(s);
    s.writing = true;
    s.writeDone = false;
    s.ws.async_ping({}, [&s](const ErrorCode& e) {
        s.writeError = e;
        s.writeDone = true;
        s.writing = false;
    });
    const Wait waited = Await(
        s.io, [&] { return s.readDone || (ponged && s.writeDone); }, Clock::now() + wait, cancel_,
        "no answer to the ping within " + Milliseconds(wait), error);
    s.ws.control_callback();
    Got got = Got::Closed;
    if (waited == Wait::Cancelled) {
        got = Got::Cancelled;
    } else if (waited == Wait::Timeout) {
        got = Got::Timeout;
    } else if (s.readDone) {
        // The message, or why the read ended; Receive words it as any read.
        got = Receive(stray, std::chrono::milliseconds(0), error);
    }
    if (state_ == State::Open && !s.writing) {
        bool done = false;
        s.ws.async_close(websocket::close_code::normal, [&](const ErrorCode&) { done = true; });
        RunUntil(
            s.io, [&] { return done; }, Clock::now() + kCloseWait, nullptr);
    }
    if (state_ == State::Open) {
        std::string ignored;
        End(State::Closed, "the link was closed", ignored);
    }
    return got;
}

WebSocketLink::Got WebSocketLink::End(State state, std::string why, std::string& error) {
    state_ = state;
    why_ = std::move(why);
    error = why_;
    stream_->ws.next_layer().close();
    return state == State::Closed ? Got::Closed : Got::Failed;
}

bool WebSocketLink::SendText(std::string_view text, std::string& error) {
    return Send(false, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                error);
}

bool WebSocketLink::SendBinary(std::span<const std::uint8_t> bytes, std::string& error) {
    return Send(true, bytes, error);
}

bool WebSocketLink::Send(bool binary, std::span<const std::uint8_t> bytes, std::string& error) {
    if (state_ != State::Open) {
        error = why_;
        return false;
    }
    Stream& s = *stream_;
    s.ws.binary(binary);
    s.writing = true;
    s.writeDone = false;
    s.ws.async_write(net::buffer(bytes.data(), bytes.size()),
                     [&s](const ErrorCode& e, std::size_t) {
                         s.writeError = e;
                         s.writeDone = true;
                         s.writing = false;
                     });
    // Where the wait ends early, part of the frame may have gone: the stream is out of step.
    std::string why;
    if (Await(
            s.io, [&s] { return s.writeDone; }, Clock::now() + sendWait_, cancel_,
            "the server did not take the message within " + Milliseconds(sendWait_),
            why) != Wait::Ready) {
        End(State::Failed, std::move(why), error);
        return false;
    }
    if (s.writeError) {
        End(State::Failed, "the message could not be sent (" + s.writeError.message() + ")", error);
        return false;
    }
    return true;
}

WebSocketLink::Got WebSocketLink::Receive(WebSocketMessage& message, std::chrono::milliseconds wait,
                                          std::string& error, std::size_t maxMessage) {
    if (state_ != State::Open) {
        error = why_;
        return state_ == State::Closed ? Got::Closed : Got::Failed;
    }
    Stream& s = *stream_;
    // Taken as each frame's header is read, also by a read that began in an earlier call.
    s.ws.read_message_max(maxMessage);
    StartRead(s);
    // Once close frames are exchanged (the server's answered, or this side's sent for a bad
    // frame), the library waits for the server to end the connection, which a server need not
    // do: the wait ends there, and the connection is ended here after a moment.
    const auto closing = [&s] { return !s.readDone && !s.ws.is_open(); };
    const auto readOrClosing = [&] { return s.readDone || closing(); };
    switch (Await(s.io, readOrClosing, Clock::now() + wait, cancel_,
                  "no message within " + Milliseconds(wait), error)) {
    case Wait::Ready:
        break;
    case Wait::Timeout:
        return Got::Timeout;
    case Wait::Cancelled:
        return Got::Cancelled;
    }
    const auto read = [&s] { return s.readDone; };
    if (closing()) {
        RunUntil(s.io, read, Clock::now() + kClosingWait, nullptr);
        if (!s.readDone) {
            // Only the reading side: the library's wait then ends as at the server's end, and it
            // ends the sending side itself. Ending both here let the server's answer to that end
            // arrive first, and the library's own end then failed ("not connected"), which hid
            // why the read had failed.
            ErrorCode ignored;
            s.ws.next_layer().socket().shutdown(tcp::socket::shutdown_receive, ignored);
            RunUntil(s.io, read, Clock::now() + kClosingWait, nullptr);
        }
    }
    s.reading = false;
    if (s.readError == websocket::error::closed) {
        const websocket::close_reason& reason = s.ws.reason();
        std::string why = "the server closed the connection";
        if (reason.code != websocket::close_code::none)
            why +=
                " (code " + std::to_string(reason.code) +
                (reason.reason.empty()
                     ? ""
                     : ": " + Printable(std::string(reason.reason.data(), reason.reason.size()))) +
                ")";
        return End(State::Closed, std::move(why), error);
    }
    if (s.readError) {
        bool closed = false;
        std::string why = ReadFault(s.readError, maxMessage, closed);
        return End(closed ? State::Closed : State::Failed, std::move(why), error);
    }
    const auto data = s.buffer.data();
    const auto* bytes = static_cast<const std::uint8_t*>(data.data());
    if (data.size() > maxMessage) {
        // A read begun under a larger allowance: still more than this call takes.
        bool closed = false;
        std::string why = ReadFault(websocket::error::message_too_big, maxMessage, closed);
        bool done = false;
        s.ws.async_close(websocket::close_code::too_big, [&](const ErrorCode&) { done = true; });
        RunUntil(
            s.io, [&] { return done; }, Clock::now() + kCloseWait, nullptr);
        return End(State::Failed, std::move(why), error);
    }
    message.binary = !s.ws.got_text();
    message.data.assign(bytes, bytes + data.size());
    s.buffer.consume(data.size());
    return Got::Message;
}

} // namespace ardentide::live
