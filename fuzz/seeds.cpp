#include "seeds.h"

#include "edit_script.h"
#include "formats/opened_state.h"
#include "fuzz_input.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ardentide::fuzz {

std::vector<Seed> ContainerFiles() {
    // Work memory of every byte value in turn; a battery memory of none or 4 KiB, an archive of
    // two or three states (StateFile says how the choice counts).
    constexpr std::size_t kByteValues = 256;
    Bytes memory(kByteValues);
    std::iota(memory.begin(), memory.end(), std::uint8_t{0});
    constexpr std::uint8_t kChoices[] = {44, 25};
    std::vector<Seed> seeds;
    for (int k = 0; k < kContainerCount; ++k) {
        const auto kind = static_cast<Container>(k);
        if (kind == Container::WholeFile)
            continue;
        for (const std::uint8_t choice : kChoices)
            seeds.push_back({std::string(ContainerName(kind)) + "-" + std::to_string(choice),
                             StateFile(kind, memory, choice)});
    }
    return seeds;
}

Bytes WholeFileInput(std::span<const std::uint8_t> editsOf, std::uint8_t choice,
                     const Bytes& file) {
    ByteReader reader(editsOf);
    (void)reader.Byte(); // its container
    (void)reader.Byte(); // its name length or choice
    (void)DecodeEditScript(reader);
    Bytes input{static_cast<std::uint8_t>(Container::WholeFile), choice};
    const std::size_t kept = std::min(reader.Used(), editsOf.size());
    input.insert(input.end(), editsOf.begin() + std::min<std::size_t>(2, kept),
                 editsOf.begin() + static_cast<std::ptrdiff_t>(kept));
    input.resize(input.size() + reader.Used() - kept, 0); // the zeros it read past its end
    input.insert(input.end(), file.begin(), file.end());
    return input;
}

std::vector<Seed> WholeFileSeeds(const std::string& name, const Bytes& file,
                                 const std::vector<Seed>& scripts) {
    const std::size_t states = std::max<std::size_t>(1, OpenState(name, file).Entries().size());
    const Bytes none;
    std::set<Bytes> made; // several edit inputs share a script (they differ in their container)
    std::vector<Seed> seeds;
    for (const Seed& script : scripts) {
        if (!made.insert(WholeFileInput(script.input, 0, none)).second)
            continue;
        for (std::size_t state = 0; state < states; ++state)
            seeds.push_back(
                {name + "-" + script.name + (states > 1 ? "-" + std::to_string(state + 1) : ""),
                 WholeFileInput(script.input, static_cast<std::uint8_t>(state), file)});
    }
    return seeds;
}

} // namespace ardentide::fuzz
