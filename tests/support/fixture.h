#pragma once
// Save states for tests: shaped like a real ZSNES state (its header and length), every other byte
// from a seeded generator, and any field settable through the layout's names. Each test writes
// its own copy into a temporary folder of its own.

#include "model/layout.h"
#include "stores/save_state_file.h"
#include "support/zsnes_layout.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace ardentide::test {

// A plain cartridge with 8 KiB of battery memory and no thumbnail picture.
inline constexpr std::size_t kRealStateLength = 275291;
inline constexpr const char* kZsnesHeader = "ZSNES Save State File V143\x1A\x8F";
inline constexpr std::size_t kZsnesHeaderLength = 28;

// Every character has a short name ("Ax", "Bx", ...) and slots 1 to 5 hold characters 1 to 5, so
// that the state passes the check for a state of the game.
Bytes MakeSaveState(std::uint32_t seed = 1, std::size_t length = kRealStateLength);

// Stores value little-endian in the field's width.
void Set(Bytes& image, test::zsnes::Range field, std::uint32_t value);
void SetSlot(Bytes& image, int slot, test::zsnes::Range field, std::uint32_t value);
void SetBytes(Bytes& image, test::zsnes::Offset offset, std::initializer_list<std::uint8_t> bytes);
std::uint32_t Get(const Bytes& image, test::zsnes::Range field);
std::uint32_t GetSlot(const Bytes& image, int slot, test::zsnes::Range field);

// Offsets at which two images differ.
std::vector<std::size_t> DifferingOffsets(const Bytes& a, const Bytes& b);

// A folder that exists for the lifetime of the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes bytes into a file of the folder and returns its path.
    std::string Write(const std::string& name, const Bytes& bytes) const;

private:
    std::filesystem::path path_;
};

Bytes ReadBytes(const std::string& path);

// Path of a file of ../shared/fixtures, or nothing where it is absent: the test then skips,
// saying why, so that a clone without ../shared stays green. Where ARDENTIDE_REQUIRE_SHARED is set
// (CI sets it) an absent file throws MissingSharedFixture instead, which fails the test with the
// path it looked for.
std::optional<std::string> SharedFixture(const std::string& name);

struct MissingSharedFixture : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace ardentide::test
