/*
 * Starts the command-line program as a child process with a controlled environment, waits for it
 * up to a limit and returns its exit status and output. RunCli sends the output to files and reads
 * them back once the child has ended. The other functions prepare a state with chosen values and
 * cut out the bytes and lines that tests compare.
 */
#include "cli_runner.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace ardentide::test {
namespace fs = std::filesystem;
namespace L = test::zsnes;
namespace S = test::zsnes::slot;

namespace {

// A missing or empty file gives empty text, with no error raised. Binary mode keeps the bytes as
// the program wrote them.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The environment of this process without the variables that pick a language, plus those given.
std::vector<std::string> Environment(const std::vector<std::string>& language) {
    std::vector<std::string> result;
    // A variable given (HOME=... for a home laid out by a test) replaces the one inherited.
    const auto given = [&](const std::string& name) {
        return std::any_of(language.begin(), language.end(), [&](const std::string& variable) {
            // The equals sign is part of the comparison, so a given HOME=/x does not also replace
            // a variable named HOMEPAGE.
            return variable.rfind(name + "=", 0) == 0;
        });
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        // LC_ALL and its relatives take precedence over LANG, so an inherited one would defeat the
        // language a test asks for.
        if (name != "LANG" && name != "LANGUAGE" && name.rfind("LC_", 0) != 0 && !given(name))
            result.push_back(variable);
    }
    result.insert(result.end(), language.begin(), language.end());
    return result;
}

} // namespace

// Runs the program with args; standard output and error go to files of a folder of their own.
Outcome RunCli(const std::vector<std::string>& args, const std::vector<std::string>& language,
               std::chrono::milliseconds limit) {
    // Output goes to files and not pipes, so a program that prints a lot cannot block on a full
    // pipe while the loop below waits for it to end.
    const TempDir capture;
    const std::string outPath = (capture.path() / "out").string();
    const std::string errPath = (capture.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> storage{ARDENTIDE_CLI};
    storage.insert(storage.end(), args.begin(), args.end());
    // The pointers refer into storage, so they are taken after its last insertion; growing it
    // later could move the strings. The same holds for envp.
    std::vector<char*> argv;
    for (std::string& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment = Environment(language);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, ARDENTIDE_CLI, &actions, nullptr, argv.data(), envp.data());
    // Released before the result is examined, so the early return needs no cleanup of its own.
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number directly. The outcome then keeps its default status of
    // -1.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ARDENTIDE_CLI;
        return outcome;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::microseconds(200);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // SIGKILL cannot be caught or ignored, so the blocking wait after it ends, and that
            // wait keeps the child from staying a zombie.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            outcome.timedOut = true;
            ADD_FAILURE() << "ardentide-cli did not finish within " << limit.count() << " ms";
            break;
        }
        std::this_thread::sleep_for(pause);
        // Pauses of 200, 400, 800 microseconds and so on, up to 20 milliseconds: short runs are
        // noticed quickly and long ones cost few wake-ups.
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
    // timedOut is tested as well because the child may exit by itself just before the kill, which
    // would leave a normal status behind.
    outcome.status = !outcome.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadText(outPath);
    outcome.err = ReadText(errPath);
    return outcome;
}

// Offset 10 with width 2 gives bytes 10 and 11. The range must lie inside the image; it is not
// checked.
Bytes Slice(const Bytes& image, L::Range field) {
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(field.offset);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(field.width));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty lines are kept, so counts stay exact: "a\n\nb\n" gives "a", "" and "b".
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

Bytes KnownState() {
    // Fields not set below keep what MakeSaveState gave them. Changing a value here changes what
    // the tests using this state should expect.
    Bytes image = MakeSaveState(7);
    Set(image, L::kMoney, 123456);
    Set(image, L::kFoodFirst, 100);
    Set(image, L::kFoodSecond, 50);
    Set(image, L::kEra, 9);
    Set(image, L::kTimeHours, 7);
    Set(image, L::EnemyHpLeft(2), 0xFFFF);
    Set(image, L::EnemyHpRight(2), 42);
    SetSlot(image, 0, S::kCharacter, 200);
    SetSlot(image, 1, S::kCharacter, 3);
    SetBytes(image, L::InSlot(2, S::Equipment(0)).offset, {10, 7});
    SetBytes(image, L::InSlot(3, S::kExperience).offset, {0x40, 0x42, 0x0F});
    SetSlot(image, 4, S::kConstitution, 200);
    return image;
}

} // namespace ardentide::test
