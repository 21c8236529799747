#include "follow.h"

#include "cli.h"
#include "editing/load_file.h"
#include "fields/state_diff.h"
#include "lang/language.h"
#include "messages.h"
#include "words.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <ostream>
#include <thread>

namespace ardentide::cli {
namespace {

// How often the source is read again: about once a second, as light as a read of it is (one
// pause of a game in RetroArch, two agreeing reads behind usb2snes).
constexpr auto kFollowEvery = std::chrono::seconds(1);
constexpr auto kInterruptSeen = std::chrono::milliseconds(50);

std::atomic<bool> interrupted{false};

extern "C" void Interrupt(int) {
    interrupted = true;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%H:%M:%S", &local));
}

// Waits until the next read is due; false once interrupted.
bool WaitForNextRead() {
    const auto due = std::chrono::steady_clock::now() + kFollowEvery;
    while (!interrupted) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= due)
            return true;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kInterruptSeen, due - now));
    }
    return false;
}

} // namespace

int Follow(const std::string& path, const std::string& entry, EditorForm form, Bytes image,
           std::ostream& out, std::ostream& err) {
    interrupted = false;
    // Ctrl+C ends the following, not the program in the middle of a read: the game is resumed
    // and the line under way written before it ends.
    struct sigaction action {};
    action.sa_handler = Interrupt;
    sigemptyset(&action.sa_mask);
    struct sigaction oldInt {
    }, oldTerm{};
    sigaction(SIGINT, &action, &oldInt);
    sigaction(SIGTERM, &action, &oldTerm);
    Message(err, Utf8(Words::tr("Following %1: each value that changes is printed with its time. "
                                "Ctrl+C ends.")
                          .arg(Q(Quoted(path)))));
    int status = kSuccess;
    while (WaitForNextRead()) {
        EditorForm now;
        EditingSession session;
        Bytes nowImage;
        const LoadResult read = LoadFile(path, now, session, entry, &nowImage, &interrupted);
        if (interrupted)
            break;
        if (!read.ok()) {
            Message(err, Utf8(Words::tr("Stopped following %1: %2")
                                  .arg(Q(Quoted(path)), lang::Word(read.error))));
            status = kFileError;
            break;
        }
        const std::string time = Now();
        for (const ControlDifference& d : CompareStates(form, image, now, nowImage).controls)
            out << time << ' ' << d.control << ": \"" << d.a << "\" -> \"" << d.b << "\"\n";
        out << std::flush;
        form = std::move(now);
        image = std::move(nowImage);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    return status;
}

} // namespace ardentide::cli
