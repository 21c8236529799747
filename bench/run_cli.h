#pragma once
// The command-line tool (or its floor) as a benchmark runs it: a process of its own, as a player
// starts it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace ardentide::bench {

// Starts a program, its output thrown away; its process id, for the caller to wait for.
inline pid_t StartProgram(std::string program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failure =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot start " + program);
    return pid;
}

// Runs a program, its output thrown away; its exit status.
inline int RunProgram(std::string program, const std::vector<std::string>& arguments) {
    const pid_t pid = StartProgram(std::move(program), arguments);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command-line tool, its output thrown away; its exit status.
inline int RunCli(const std::vector<std::string>& arguments) {
    return RunProgram(ARDENTIDE_CLI, arguments);
}

} // namespace ardentide::bench
