#pragma once
// Seeds that are built rather than kept: whole files of every container the edit fuzzer makes,
// for the load fuzzer to start from, and real save states as inputs of the edit fuzzer. Too large
// to keep beside the small seeds of corpus/, they are written at each run (scripts/fuzz, with
// the states of ../shared/fixtures where present) and replayed by the normal test run.

#include "stores/save_state_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ardentide::fuzz {

struct Seed {
    std::string name;
    Bytes input;
};

// A file of every container but a whole file, each with a few choices of battery memory and of
// how many states an archive holds.
std::vector<Seed> ContainerFiles();

// The file as an input of the edit fuzzer that makes the edits of the given edit input (its
// script, the choices past its end as zeros; one cut short inside a text reads on into the file),
// in the state of an archive picked by choice.
Bytes WholeFileInput(std::span<const std::uint8_t> editsOf, std::uint8_t choice, const Bytes& file);

// The file as inputs of the edit fuzzer, one per script (each an edit input, named; the first of
// several with the same script) and state of an archive (every one, however many it holds):
// named "<name>-<script>[-<state number>]".
std::vector<Seed> WholeFileSeeds(const std::string& name, const Bytes& file,
                                 const std::vector<Seed>& scripts);

} // namespace ardentide::fuzz
