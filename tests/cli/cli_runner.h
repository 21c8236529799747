#pragma once
// Runs the built ardentide-cli as a player would, on fixture files.

#include "model/layout.h"
#include "stores/save_state_file.h"
#include "support/zsnes_layout.h"

#include <chrono>
#include <string>
#include <vector>

namespace ardentide::test {

struct Outcome {
    int status = -1; // the exit status; -1 when the program did not exit normally
    std::string out, err;
    bool timedOut = false; // it was still running at the limit, and was killed
};

// Runs the program with args (without the program name) and waits for it, at most limit: a run
// that hangs is killed and fails its test instead of holding up the suite. It speaks the language
// that the given variables pick ("LANG=de_DE.UTF-8"), English unless told otherwise, whatever the
// language of the machine that runs the tests.
Outcome RunCli(const std::vector<std::string>& args,
               const std::vector<std::string>& language = {"LANG=C.UTF-8"},
               std::chrono::milliseconds limit = std::chrono::minutes(2));

// A state whose shown values are known; the tests name the bytes it sets.
Bytes KnownState();

Bytes Slice(const Bytes& image, test::zsnes::Range field);

// The lines of a program's output, each without its newline; text after the last newline is left
// out.
std::vector<std::string> Lines(const std::string& text);

} // namespace ardentide::test
