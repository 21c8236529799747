// The WebSocket link against a small server started for each test (tests/io/websocket_echo.py):
// the websockets package of Python for a real server's behaviour, and a raw one for answers and
// frames that a good server never sends.

#include "stores/websocket_link.h"
#include "support/peer_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ardentide::test {
namespace {

using namespace ardentide::live;
using namespace std::chrono_literals;
using Got = WebSocketLink::Got;
using Clock = std::chrono::steady_clock;

// An absolute path, because the constructor of Server passes it to execv, which does not search
// PATH; the check in ServerUnavailable then tests the same interpreter that is run.
constexpr const char* kPython = "/usr/bin/python3";
constexpr auto kServerStart = 20s; // Python's start on a busy machine
constexpr auto kWait = 10s; // for what is sure to come; a fault shows as a failure, not a hang
// 204800 bytes: above 65535, so the frame needs the 64-bit length form, yet below the 1048576
// bytes that Receive allows when no limit is passed.
constexpr std::size_t kLargeBinary = 200 * 1024;

// Why the server cannot run here, or nothing where it can.
std::optional<std::string> ServerUnavailable() {
    // A function-local static runs the check on the first call and keeps the answer for the rest
    // of the process, so the tests don't each pay for starting an interpreter.
    static const std::optional<std::string> why = []() -> std::optional<std::string> {
        if (::access(kPython, X_OK) != 0)
            return std::string(kPython) + " is not installed (package python3)";
        // Runs through a shell, which discards the import's output; the exit status alone tells
        // whether the module loads.
        const std::string check = std::string(kPython) + " -c 'import websockets' >/dev/null 2>&1";
        if (std::system(check.c_str()) != 0)
            return std::string(kPython) + " has no websockets module (package python3-websockets)";
        return std::nullopt;
    }();
    return why;
}

// Where the server cannot run the test skips with the reason; where ARDENTIDE_REQUIRE_TOOLS is
// set, as in CI, a missing package is a failure instead.
#define SKIP_UNLESS_SERVER_RUNS()                                                                  \
    if (const auto why = ServerUnavailable()) {                                                    \
        if (std::getenv("ARDENTIDE_REQUIRE_TOOLS"))                                                \
            FAIL() << *why << " (ARDENTIDE_REQUIRE_TOOLS is set)";                                 \
        GTEST_SKIP() << *why;                                                                      \
    }

// The server in one mode, stopped when the test ends; its lines after "LISTENING" are read
// through NextLine.
class Server {
public:
    // Starts the server and waits for its first line. A constructor cannot use ASSERT, so a
    // failure leaves port_ at 0, and each test must check Port() before it connects.
    explicit Server(std::vector<std::string> args) {
        int out[2];
        // Both ends close on exec, so the server does not inherit the pipe under stray numbers.
        // The copy that dup2 makes as standard output does not carry the flag and stays open.
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        // The arguments become interpreter, script, then mode and its operands. The array is built
        // before the fork, so the child has nothing left to allocate and goes straight to dup2,
        // execv and, if that fails, _exit.
        args.insert(args.begin(), {kPython, ARDENTIDE_WEBSOCKET_SERVER});
        std::vector<char*> argv = ExecArray(args);
        pid_ = ForkBoundToTest();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::execv(kPython, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent has just closed its own write end. Were it still open, a server that died
        // would never show as end of file, and NextLine would sit out its whole wait.
        output_ = out[0];
        // The server picks the port and prints it: from "LISTENING 40123" the first 10 characters
        // are cut and 40123 is kept. Seeing this line also means that a connection can be made
        // without a retry.
        const auto line = NextLine(kServerStart);
        constexpr std::string_view kListening = "LISTENING ";
        if (line && line->rfind(kListening, 0) == 0)
            port_ = static_cast<std::uint16_t>(std::stoi(line->substr(kListening.size())));
    }
    ~Server() {
        // pid_ is -1 if the pipe failed, and kill with -1 would signal every process the user may
        // signal, so the guard must stay.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            // The wait reaps the killed child; without it each test would leave a zombie until the
            // test program ends.
            int ignored = 0;
            ::waitpid(pid_, &ignored, 0);
        }
        if (output_ >= 0)
            ::close(output_);
    }
    // A copy would hold the same process and descriptor, and both destructors would kill and close
    // them.
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t Port() const { return port_; }

    // The next line that the server prints, waiting at most wait.
    std::optional<std::string> NextLine(std::chrono::milliseconds wait) {
        // Fixed once, before the loop, so output that trickles in without a newline cannot stretch
        // the wait.
        const auto deadline = Clock::now() + wait;
        for (;;) {
            // The buffer is searched before the clock is read: one read may bring several lines,
            // and those already here are returned even when no time is left.
            if (const auto end = buffered_.find('\n'); end != std::string::npos) {
                std::string line = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The time left is tested before poll is called, since a negative timeout would make
            // poll wait without end. A signal that interrupts poll also ends the wait with no
            // line.
            pollfd p{output_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char chunk[256];
            const ssize_t got = ::read(output_, chunk, sizeof chunk);
            // 0 is the end of the output, so the server has exited or closed it. An unfinished
            // line stays in buffered_ and is not returned.
            if (got <= 0)
                return std::nullopt;
            buffered_.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::uint16_t port_ = 0;
    std::string buffered_;
};

// Holds the outcome of an attempt whether or not it succeeded: link is null on failure, and then
// error and refused tell why.
struct Connection {
    std::unique_ptr<WebSocketLink> link;
    std::string error;
    bool refused = false;
};

// Makes no assertion itself, because several tests expect the attempt to fail. A cancel flag
// passed here is also watched by later waits on the link, so it must outlive the link.
Connection ConnectTo(std::uint16_t port, std::chrono::milliseconds wait = kWait,
                     const std::atomic<bool>* cancel = nullptr,
                     const std::string& host = "127.0.0.1") {
    Connection c;
    c.link = WebSocketLink::Connect(host, port, wait, cancel, c.error, c.refused);
    return c;
}

// The braces pick the iterator-range constructor, since iterators don't convert to bytes. A
// literal passed in ends at its first zero byte.
std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A pattern in which a shifted or lost block shows. As 7 is odd, 256 bytes in a row from a block's
// start take every value once; i / 256 then moves each block on by one, so index 0 gives 0 and
// index 256 gives 1792 + 1, which is 1 in a byte.
std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    return bytes;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t b : bytes) {
        // High half first: 0x8A becomes "8a", always two digits, so the text can be split back
        // into bytes without separators.
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0xF]);
    }
    return text;
}

// Server in the mode, with a link to it; the test fails where either is missing.
#define CONNECT_IN_MODE(server, connection, ...)                                                   \
    Server server({__VA_ARGS__});                                                                  \
    ASSERT_NE(server.Port(), 0) << "the server did not start";                                     \
    Connection connection = ConnectTo(server.Port());                                              \
    ASSERT_TRUE(connection.link) << connection.error

// All cases go over one link in turn, so a message that left bytes unread or a frame half sent
// would also spoil the case after it.
TEST(WebSocketEcho, MessagesComeBackAsSent) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "echo");
    struct Case {
        const char* name;
        bool binary;
        std::vector<std::uint8_t> data;
    };
    // Each length form of a frame, at both ends of its range.
    const Case cases[] = {
        {"text", false, BytesOf("{\"Opcode\":\"DeviceList\",\"Space\":\"SNES\"}")},
        {"empty text", false, {}},
        {"text beyond ASCII", false,
         BytesOf("Gr\xc3\xbc\xc3\x9f"
                 "e")},
        {"binary of every byte", true, Counting(256)},
        {"longest 7-bit length", true, Counting(125)},
        {"shortest 16-bit length", true, Counting(126)},
        {"longest 16-bit length", true, Counting(65535)},
        {"shortest 64-bit length", true, Counting(65536)},
        {"200 KiB", true, Counting(kLargeBinary)},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        std::string error;
        ASSERT_TRUE(sent.binary ? c.link->SendBinary(sent.data, error)
                                : c.link->SendText(TextOf(sent.data), error))
            << error;
        WebSocketMessage got;
        ASSERT_EQ(c.link->Receive(got, kWait, error), Got::Message) << error;
        // The kind is compared as well as the data: an empty text and an empty binary message
        // differ in nothing else.
        EXPECT_EQ(got.binary, sent.binary);
        EXPECT_EQ(got.data, sent.data);
    }
}

TEST(WebSocketEcho, ConnectsByNameAndPath) {
    SKIP_UNLESS_SERVER_RUNS();
    Server server({"echo"});
    ASSERT_NE(server.Port(), 0);
    std::string error;
    // Starts as true so that the check below proves that a successful Connect clears it, rather
    // than leaving it as it was.
    bool refused = true;
    // localhost may come first as ::1, where nothing listens: the next address is tried.
    const auto link =
        WebSocketLink::Connect("localhost", server.Port(), kWait, nullptr, error, refused, "/a/b");
    ASSERT_TRUE(link) << error;
    EXPECT_FALSE(refused);
    ASSERT_TRUE(link->SendText("there", error)) << error;
    WebSocketMessage got;
    ASSERT_EQ(link->Receive(got, kWait, error), Got::Message) << error;
    EXPECT_EQ(TextOf(got.data), "there");
}

// The text sent is a command: the server answers with that many fragments of that size instead of
// an echo, and Receive must hand them over as one message.
TEST(WebSocketEcho, FragmentsAreJoined) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "echo");
    struct Case {
        std::size_t count, size;
        bool binary;
    };
    // With 2 fragments of 70000 bytes each frame has a 64-bit length; with 4 of size 0 the joined
    // message is empty but must still arrive as a message.
    const Case cases[] = {{3, 4, false}, {5, 1000, true}, {2, 70000, true}, {4, 0, true}};
    for (const Case& k : cases) {
        const std::string command = "fragments " + std::to_string(k.count) + " " +
                                    std::to_string(k.size) + (k.binary ? " binary" : " text");
        SCOPED_TRACE(command);
        std::string error;
        ASSERT_TRUE(c.link->SendText(command, error)) << error;
        WebSocketMessage got;
        ASSERT_EQ(c.link->Receive(got, kWait, error), Got::Message) << error;
        std::vector<std::uint8_t> expected;
        // Each fragment is filled with its own letter, so one lost, doubled or out of order shows:
        // "fragments 3 4 text" must give "aaaabbbbcccc".
        for (std::size_t i = 0; i < k.count; ++i)
            expected.insert(expected.end(), k.size, static_cast<std::uint8_t>('a' + i % 26));
        EXPECT_EQ(got.binary, k.binary);
        EXPECT_EQ(got.data, expected);
    }
}

TEST(WebSocketEcho, MessageLongerThanAllowedFails) {
    SKIP_UNLESS_SERVER_RUNS();
    // Passed to Receive as its last argument, and applied to the whole message, not to a frame.
    constexpr std::size_t kLimit = 200;
    struct Case {
        const char* name;
        std::string command; // sent as text; echoed, or answered in fragments
        Got expected;
    };
    // Two fragments of 100 make exactly 200 and pass; three make 300 and fail, though no single
    // frame is over the limit. A check made frame by frame would miss that.
    const Case cases[] = {
        {"one frame at the limit", std::string(kLimit, 'x'), Got::Message},
        {"one frame over it", std::string(kLimit + 1, 'x'), Got::Failed},
        {"fragments at the limit", "fragments 2 100 binary", Got::Message},
        {"fragments over it", "fragments 3 100 binary", Got::Failed},
        {"a 64-bit length over it", "fragments 1 70000 binary", Got::Failed},
    };
    // A failed link cannot be used again, so each case has its own server and link.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CONNECT_IN_MODE(server, c, "echo");
        std::string error;
        ASSERT_TRUE(c.link->SendText(k.command, error)) << error;
        WebSocketMessage got;
        ASSERT_EQ(c.link->Receive(got, kWait, error, kLimit), k.expected) << error;
        if (k.expected == Got::Message) {
            EXPECT_EQ(got.data.size(), kLimit);
            continue;
        }
        EXPECT_NE(error.find("longer than the 200 bytes allowed"), std::string::npos) << error;
        // The link is done with: it says so at once, and the server hears why.
        std::string again;
        // The failure sticks: a second Receive must repeat the first error and not try to read on
        // from the middle of the refused message.
        EXPECT_EQ(c.link->Receive(got, kWait, again), Got::Failed);
        EXPECT_EQ(again, error);
        EXPECT_FALSE(c.link->SendText("more", again));
        // 1009 is WebSocket's status code for a message too big to process, so the server learns
        // the reason and does not just see the connection drop.
        EXPECT_EQ(server.NextLine(kWait), "CLOSED 1009");
    }
}

// Closing reads the link until the server answers a ping: a message that came before it was not
// taken, and is given back; with nothing before it, the link closes cleanly.
TEST(WebSocketEcho, CloseGivesBackWhatCameBeforeTheAnswer) {
    SKIP_UNLESS_SERVER_RUNS();
    for (const bool late : {true, false}) {
        SCOPED_TRACE(late ? "a message waits" : "nothing waits");
        CONNECT_IN_MODE(server, c, "echo");
        std::string error;
        if (late) {
            ASSERT_TRUE(c.link->SendText("late", error)) << error;
            // The echo goes out before the ping comes: the server answers a ping at once.
            std::this_thread::sleep_for(300ms);
        }
        WebSocketMessage stray;
        // Got::Message here means that Close found an untaken message and put it in stray; a
        // caller must look at the result or lose the data.
        ASSERT_EQ(c.link->Close(stray, kWait, error), late ? Got::Message : Got::Closed) << error;
        if (late) {
            EXPECT_EQ(TextOf(stray.data), "late");
        }
        // The closing is a normal one, code 1000, in both cases: a stray message is reported to
        // the caller but is no fault of the connection.
        EXPECT_EQ(server.NextLine(kWait), "CLOSED 1000");
        EXPECT_FALSE(c.link->SendText("more", error));
    }
}

TEST(WebSocketEcho, ClosingTheLinkSendsACloseFrame) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "echo");
    // Destroying the link is enough to close it properly; no call to Close comes first, and the
    // server still sees code 1000 rather than a broken connection.
    c.link.reset();
    EXPECT_EQ(server.NextLine(kWait), "CLOSED 1000");
}

TEST(WebSocketPing, PingIsAnsweredWithAPong) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "ping");
    WebSocketMessage got;
    std::string error;
    // The test sends nothing itself before this line, so the pong that the server reports must
    // have been sent from within Receive. The ping is not handed to the caller.
    ASSERT_EQ(c.link->Receive(got, kWait, error), Got::Message) << error;
    EXPECT_EQ(TextOf(got.data), "pong seen");
    // And the link goes on as before.
    ASSERT_TRUE(c.link->SendText("after", error)) << error;
    ASSERT_EQ(c.link->Receive(got, kWait, error), Got::Message) << error;
    EXPECT_EQ(TextOf(got.data), "after");
}

TEST(WebSocketClose, ServersCloseIsClosedAndAnswered) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "close");
    std::string error;
    ASSERT_TRUE(c.link->SendText("bye", error)) << error;
    WebSocketMessage got;
    ASSERT_EQ(c.link->Receive(got, kWait, error), Got::Closed) << error;
    // The error text carries both the code and the reason from the server's close frame, though
    // the result is Closed and not Failed.
    EXPECT_EQ(error, "the server closed the connection (code 1000: done)");
    EXPECT_EQ(server.NextLine(kWait), "CLOSE ANSWERED");
    std::string again;
    // Closed sticks like a failure does: later calls return at once with the same result instead
    // of waiting on a connection that is gone.
    EXPECT_EQ(c.link->Receive(got, kWait, again), Got::Closed);
    EXPECT_FALSE(c.link->SendText("more", again));
}

TEST(WebSocketSilence, NoAnswerIsTimeoutAfterTheWait) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "silent");
    constexpr auto kShortWait = 300ms;
    std::string error;
    ASSERT_TRUE(c.link->SendText("anyone?", error)) << error;
    WebSocketMessage got;
    // Taken before the call, on a steady clock, so the check below catches a Receive that gives up
    // early and a change of the system time cannot upset it.
    const auto start = Clock::now();
    EXPECT_EQ(c.link->Receive(got, kShortWait, error), Got::Timeout);
    EXPECT_GE(Clock::now() - start, kShortWait);
    // A timeout leaves the link open.
    EXPECT_TRUE(c.link->SendText("still?", error)) << error;
    // A wait of zero is a poll: it must come back with Timeout when nothing has arrived, not be
    // taken as no limit.
    EXPECT_EQ(c.link->Receive(got, 0ms, error), Got::Timeout);
}

TEST(WebSocketSilence, CancelStopsAWait) {
    SKIP_UNLESS_SERVER_RUNS();
    Server server({"silent"});
    ASSERT_NE(server.Port(), 0);
    // Atomic because another thread sets it while Receive looks at it. It is declared before the
    // connection, so it is destroyed after the link that holds its address.
    std::atomic<bool> cancel = false;
    Connection c = ConnectTo(server.Port(), kWait, &cancel);
    ASSERT_TRUE(c.link) << c.error;
    // The thread holds cancel by reference, so it must be joined before the test returns. The
    // check on Receive is therefore an EXPECT: an ASSERT would leave early and destroy a joinable
    // thread, which ends the program.
    std::thread canceller([&] {
        std::this_thread::sleep_for(200ms);
        cancel = true;
    });
    WebSocketMessage got;
    std::string error;
    // Far longer than the test may take: only the cancel ends it.
    EXPECT_EQ(c.link->Receive(got, std::chrono::hours(1), error), Got::Cancelled);
    canceller.join();
    EXPECT_EQ(error, "cancelled");
}

TEST(WebSocketSilence, PeerThatStopsReadingDoesNotHangTheSend) {
    SKIP_UNLESS_SERVER_RUNS();
    CONNECT_IN_MODE(server, c, "silent");
    // Sending has its own limit, apart from the wait given to Receive; without a short one here
    // the blocked send would hold up the test.
    c.link->SetSendWait(300ms);
    // The socket's buffers and the server's one held message fill up well before this.
    constexpr int kAttempts = 400;
    // Each block is 1 MiB, so the 400 attempts offer up to 400 MiB to a server that does not read.
    const std::vector<std::uint8_t> block = Counting(1 << 20);
    std::string error;
    int sent = 0;
    while (sent < kAttempts && c.link->SendBinary(block, error))
        ++sent;
    // Fewer than the maximum means that the loop ended on a failed send and not by running out of
    // attempts; otherwise error would have nothing to say.
    ASSERT_LT(sent, kAttempts);
    EXPECT_EQ(error, "the server did not take the message within 300 ms");
}

TEST(WebSocketConnect, RefusedPortSetsRefused) {
    // A port bound but not listening: nothing answers there, and nothing else can take it.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, so the system chooses a free one at bind, and getsockname reads back
    // which. A fixed number could clash with another program.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // The socket stays open until the attempt is over, or another process could take the port and
    // listen on it in between.
    const Connection c = ConnectTo(ntohs(address.sin_port));
    ::close(holder);
    EXPECT_FALSE(c.link);
    EXPECT_TRUE(c.refused);
    EXPECT_EQ(c.error, "nothing listens on the port (Connection refused)");
}

TEST(WebSocketConnect, BadAnswersToTheUpgradeAreRefused) {
    SKIP_UNLESS_SERVER_RUNS();
    struct Case {
        const char* mode;
        std::chrono::milliseconds wait;
        const char* error;
    };
    // Each server accepts the TCP connection and then fails the upgrade in its own way. The one
    // that stays silent gets a wait of 300 ms, as that wait is always used up in full.
    const Case cases[] = {
        {"bad-accept", kWait,
         "the server's Sec-WebSocket-Accept does not match the key sent (not a WebSocket server, "
         "or something between changed its answer)"},
        {"not-found", kWait,
         "the server answered \"404 Not Found\" instead of switching to WebSocket"},
        {"no-answer", 300ms, "the server did not answer the upgrade within 300 ms"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        Server server({k.mode});
        ASSERT_NE(server.Port(), 0);
        const Connection c = ConnectTo(server.Port(), k.wait);
        EXPECT_FALSE(c.link);
        // refused is kept for a port where nothing listens. Here something did answer or at least
        // accept, so a caller can tell the two apart.
        EXPECT_FALSE(c.refused);
        EXPECT_EQ(c.error, k.error);
    }
}

// The same flag as for Receive, but here it must end the wait inside Connect, before there is a
// link. The server accepts and never answers, so the pause of 200 ms falls while the answer to the
// upgrade is awaited.
TEST(WebSocketConnect, CancelStopsTheHandshake) {
    SKIP_UNLESS_SERVER_RUNS();
    Server server({"no-answer"});
    ASSERT_NE(server.Port(), 0);
    std::atomic<bool> cancel = false;
    std::thread canceller([&] {
        std::this_thread::sleep_for(200ms);
        cancel = true;
    });
    const Connection c = ConnectTo(server.Port(), std::chrono::hours(1), &cancel);
    canceller.join();
    EXPECT_FALSE(c.link);
    EXPECT_EQ(c.error, "cancelled");
}

// Frames that the raw server sends in the same write as its 101.
TEST(WebSocketFrames, WhatTheServerSendsRightAfterTheUpgrade) {
    SKIP_UNLESS_SERVER_RUNS();
    // Joins header bytes and payload. The head is taken by value, so it can be extended and
    // returned; its length bytes are written by hand and must match the payload.
    auto frame = [](std::vector<std::uint8_t> head, const std::vector<std::uint8_t>& payload) {
        head.insert(head.end(), payload.begin(), payload.end());
        return head;
    };
    const std::vector<std::uint8_t> hi = BytesOf("hi");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool end = false; // the server ends the connection after them
        Got expected;
        std::string data;  // the message's, for Message
        std::string error; // for the others
    };
    // The bytes are exact frames, so the numbers must agree: the length 0x00 0x80 is 128, the
    // count of 'z' sent, and 0x03 0xE9 is 3 * 256 + 233 = 1001, the code in the expected text.
    // Changing a payload means changing its header too.
    const std::vector<Case> cases = {
        {"a text frame", frame({0x81, 0x02}, hi), false, Got::Message, "hi", ""},
        {"an empty binary frame", {0x82, 0x00}, false, Got::Message, "", ""},
        {"a ping amid fragments",
         {0x01, 0x01, 'a', 0x89, 0x00, 0x80, 0x01, 'b'},
         false,
         Got::Message,
         "ab",
         ""},
        {"a pong before the message", frame({0x8A, 0x00, 0x81, 0x02}, hi), false, Got::Message,
         "hi", ""},
        {"a 16-bit length", frame({0x82, 0x7E, 0x00, 0x80}, std::vector<std::uint8_t>(128, 'z')),
         false, Got::Message, std::string(128, 'z'), ""},
        {"a close with a reason",
         {0x88, 0x05, 0x03, 0xE9, 'g', 'o', 'n'},
         false,
         Got::Closed,
         "",
         "the server closed the connection (code 1001: gon)"},
        {"a close without a code",
         {0x88, 0x00},
         false,
         Got::Closed,
         "",
         "the server closed the connection"},
        {"the end of the stream",
         {},
         true,
         Got::Closed,
         "",
         "the server ended the connection without closing it"},
        {"a masked frame",
         {0x81, 0x82, 0x01, 0x02, 0x03, 0x04, 'h' ^ 0x01, 'i' ^ 0x02},
         false,
         Got::Failed,
         "",
         "the server sent a masked frame"},
        {"a reserved bit", frame({0xC1, 0x02}, hi), false, Got::Failed, "",
         "the server sent a frame with reserved bits set"},
        {"a control frame over 125 bytes",
         frame({0x89, 0x7E, 0x00, 0x7E}, std::vector<std::uint8_t>(126, 'p')), false, Got::Failed,
         "", "the server sent a control frame longer than 125 bytes"},
        {"a control frame in fragments",
         {0x09, 0x00},
         false,
         Got::Failed,
         "",
         "the server sent a control frame in fragments"},
        {"a continuation without a start", frame({0x80, 0x02}, hi), false, Got::Failed, "",
         "the server sent a continuation frame with no message begun"},
        {"a message amid a fragmented one",
         {0x01, 0x01, 'a', 0x81, 0x01, 'b'},
         false,
         Got::Failed,
         "",
         "the server began a message amid a fragmented one"},
        {"an unknown opcode",
         {0x83, 0x00},
         false,
         Got::Failed,
         "",
         "the server sent a frame of an unknown kind"},
        {"a 64-bit length with its top bit",
         {0x82, 0x7F, 0x80, 0, 0, 0, 0, 0, 0, 0},
         false,
         Got::Failed,
         "",
         // Beyond any allowance: the library measures it against the longest message taken.
         "the server sent a message longer than the 1048576 bytes allowed"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The frames travel as hex because a program argument cannot contain a zero byte, and many
        // of these frames do.
        std::vector<std::string> args{"raw", Hex(k.bytes)};
        if (k.end)
            args.push_back("end");
        Server server(args);
        ASSERT_NE(server.Port(), 0);
        Connection c = ConnectTo(server.Port());
        ASSERT_TRUE(c.link) << c.error;
        WebSocketMessage got;
        std::string error;
        // Bytes that arrive together with the upgrade's answer may be read along with it; Receive
        // must still find them, or this would time out.
        ASSERT_EQ(c.link->Receive(got, kWait, error), k.expected) << error;
        if (k.expected == Got::Message)
            EXPECT_EQ(TextOf(got.data), k.data);
        else
            EXPECT_EQ(error, k.error);
    }
}

} // namespace
} // namespace ardentide::test
