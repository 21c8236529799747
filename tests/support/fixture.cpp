/*
 * Makes repeatable save images, reads and writes their fields, and keeps test files in folders
 * that vanish afterwards. An image is filled in layers, each over the last: seeded bytes, the
 * header, then names and party slots. The slot functions turn a range within a slot into one
 * within the image and hand it to Set and Get, which leave the byte order to the shared
 * little-endian helpers. SharedFixture decides whether an absent file means skip or fail.
 */
#include "fixture.h"

#include "model/byte_access.h"
#include "model/name_codec.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace ardentide::test {
namespace fs = std::filesystem;

Bytes MakeSaveState(std::uint32_t seed, std::size_t length) {
    Bytes image(length);
    std::mt19937 engine(seed);
    // One draw per byte, keeping its low 8 bits. The standard fixes the sequence of mt19937, so a
    // seed gives the same image on every platform.
    for (auto& b : image)
        b = static_cast<std::uint8_t>(engine());
    // An image shorter than the header gets as much of it as fits.
    std::memcpy(image.data(), kZsnesHeader, std::min(length, kZsnesHeaderLength));
    // A shorter image stays random after its header, since the fields written below need the full
    // layout.
    if (length < test::zsnes::kMinimumFileLength)
        return image;
    // What makes a state look like one of the game: a name for every character and a known
    // character in every party slot.
    for (int c = 1; c <= test::zsnes::kCharacterCount; ++c) {
        const test::zsnes::Range name = test::zsnes::RosterName(c);
        // Letters are stored as their ASCII code less 32: character 1 gets 33 ('A') and 88 ('x'),
        // then the end mark.
        const std::uint8_t letters[] = {static_cast<std::uint8_t>('A' + c - 1 - 32), 'x' - 32,
                                        kNoNameCharacter};
        std::copy(std::begin(letters), std::end(letters),
                  image.begin() + static_cast<std::ptrdiff_t>(name.offset));
    }
    // Slots count from 0 and characters from 1, so slot 0 holds character 1.
    for (int slot = 0; slot < test::zsnes::kSlotCount; ++slot)
        SetSlot(image, slot, test::zsnes::slot::kCharacter, static_cast<std::uint32_t>(slot + 1));
    return image;
}

void Set(Bytes& image, test::zsnes::Range field, std::uint32_t value) {
    WriteLittleEndian(image, field, value);
}

void SetSlot(Bytes& image, int slot, test::zsnes::Range field, std::uint32_t value) {
    Set(image, test::zsnes::InSlot(slot, field), value);
}

// The bytes replace what is there and the image does not grow, so offset plus their number must
// stay within it.
void SetBytes(Bytes& image, test::zsnes::Offset offset, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint32_t Get(const Bytes& image, test::zsnes::Range field) {
    return ReadLittleEndian(image, field);
}

std::uint32_t GetSlot(const Bytes& image, int slot, test::zsnes::Range field) {
    return Get(image, test::zsnes::InSlot(slot, field));
}

std::vector<std::size_t> DifferingOffsets(const Bytes& a, const Bytes& b) {
    std::vector<std::size_t> offsets;
    // Runs to the longer size, and a place that one image lacks counts as a difference: equal
    // starts of 3 and 5 bytes give 3 and 4.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            offsets.push_back(i);
    return offsets;
}

TempDir::TempDir() {
    // mkdtemp writes the chosen name over the six X's, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "ardentide-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Errors go into ec because a destructor must not throw. A folder gets its rights before the
    // iterator steps on, which is when it would be opened.
    std::error_code ec;
    // Tests may leave read-only files and folders behind; make them removable first.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const Bytes& bytes) const {
    const fs::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file.string();
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> SharedFixture(const std::string& name) {
    const fs::path file = fs::path(ARDENTIDE_SHARED_FIXTURES) / name;
    if (fs::exists(file))
        return file.string();
    // A variable that is set but empty counts as not set.
    if (const char* required = std::getenv("ARDENTIDE_REQUIRE_SHARED"); required && *required)
        throw MissingSharedFixture(file.string() +
                                   " is absent, and ARDENTIDE_REQUIRE_SHARED is set: the test "
                                   "fails instead of skipping");
    return std::nullopt;
}

} // namespace ardentide::test
