/*
 * Turns a host and a port into a list of socket addresses, trying the quickest answer first: a
 * numeric parse, then a list joined by hand for localhost, then the system's resolver on a
 * detached thread. Caller and thread share one Pending, whose fields are touched under its mutex.
 * The caller sleeps on its condition in short slices and looks at cancel and the deadline between
 * them. A caller that gives up leaves the thread to finish and its list to be freed with the last
 * share.
 */
#include "stores/host_lookup.h"

#include "stores/retroarch_commands.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ardentide::live {
namespace {

constexpr std::string_view kLocalhost = "localhost";
// How often a wait looks at cancel.
constexpr std::chrono::milliseconds kCancelCheck{100};

// A lookup that runs aside: whoever ends last, the waiter or the lookup, frees it.
struct Pending {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int failure = 0;
    Addresses found;
};

int SystemLookUp(const std::string& host, const std::string& service, int socketType, int flags,
                 Addresses& found) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = socketType;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* list = nullptr;
    const int failure = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    // getaddrinfo sets list only on success, so a failure must not hand it on to be freed.
    found.reset(failure == 0 ? list : nullptr);
    return failure;
}

} // namespace

Addresses LookUp(const std::string& host, std::uint16_t port, int socketType, std::string& error,
                 std::chrono::milliseconds wait, const std::atomic<bool>* cancel) {
    const std::string service = std::to_string(port);
    const auto unknown = [&](int failure) {
        error = "the host \"" + Printable(host) + "\" is unknown (" + ::gai_strerror(failure) + ")";
        return nullptr;
    };
    // An address needs no lookup, nor does this computer's own name: neither waits on the system.
    Addresses found;
    if (SystemLookUp(host, service, socketType, AI_NUMERICHOST, found) == 0)
        return found;
    if (host == kLocalhost) {
        Addresses v4, v6;
        if (SystemLookUp("127.0.0.1", service, socketType, AI_NUMERICHOST, v4) == 0 &&
            SystemLookUp("::1", service, socketType, AI_NUMERICHOST, v6) == 0) {
            addrinfo* last = v4.get();
            while (last->ai_next != nullptr)
                last = last->ai_next;
            // IPv4 comes first in the joined list. Without release, v6 would free the tail a
            // second time.
            last->ai_next = v6.release(); // freed with the list
            return v4;
        }
    }
    auto pending = std::make_shared<Pending>();
    // getaddrinfo cannot be interrupted and may outlast this call, so the thread holds copies and
    // its own share of pending, no references.
    std::thread([pending, host, service, socketType] {
        Addresses list;
        const int failure = SystemLookUp(host, service, socketType, 0, list);
        // Locked only once the lookup is over, so the waiter can wake and look at cancel
        // meanwhile.
        const std::lock_guard lock(pending->mutex);
        pending->failure = failure;
        pending->found = std::move(list);
        pending->finished = true;
        pending->done.notify_all();
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::unique_lock lock(pending->mutex);
    // A finished lookup is seen before cancel or the deadline, so its result wins over both.
    while (!pending->finished) {
        if (cancel != nullptr && cancel->load()) {
            error = "cancelled";
            return nullptr;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            error = "the host \"" + Printable(host) + "\" was not found within " +
                    std::to_string(wait.count()) + " ms";
            return nullptr;
        }
        // With 5000 ms left this sleeps at most 100 ms, with 40 ms left at most 40. A spurious
        // wake just goes round again.
        pending->done.wait_for(
            lock, std::min<std::chrono::steady_clock::duration>(deadline - now, kCancelCheck));
    }
    if (pending->failure != 0)
        return unknown(pending->failure);
    return std::move(pending->found);
}

} // namespace ardentide::live
