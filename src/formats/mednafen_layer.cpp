#include "formats/mednafen_layer.h"

#include "common/report.h"
#include "formats/mednafen_bsnes_layer.h"
#include "formats/mednafen_layout.h"
#include "model/layout.h"

#include <optional>
#include <set>

namespace ardentide::layers {
namespace {

namespace m = mednafen;

const MednafenBsnesLayer kBsnesState;

// Where a variable's bytes lie in the state.
struct Variable {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The variable one module keeps its memory (or its core's state) in.
struct Wanted {
    std::string_view section;
    std::string_view variable;
    std::optional<Variable> found;
};

std::string Named(std::string_view variable, std::string_view section) {
    return "variable " + Quoted(std::string(variable)) + " of section " +
           Quoted(std::string(section));
}

// "1.29.0" from 0x00102900 (1.24.3 is 0x00102403): the release's numbers are written as
// hexadecimal digits, the major one from bit 20 on, the minor in the 12 bits below it.
std::string VersionText(std::uint32_t version) {
    const auto hex = [](std::uint32_t n) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string text;
        do {
            text.insert(text.begin(), kDigits[n % 16]);
            n /= 16;
        } while (n != 0);
        return text;
    };
    return hex(version >> 20) + "." + hex((version >> 8) & 0xFFF) + "." + hex(version & 0xFF);
}

// The text of a section's name: up to its first zero, as Mednafen reads it.
std::string SectionName(ByteView bytes, std::size_t at) {
    std::string name;
    for (std::size_t i = 0; i < m::kSectionNameLength && bytes[at + i] != 0; ++i)
        name += static_cast<char>(bytes[at + i]);
    return name;
}

// Finds wanted's variable among the variables of one section, [at, end). An error, or empty.
std::string FindVariable(ByteView bytes, std::size_t at, std::size_t end,
                         const std::string& section, Wanted& wanted) {
    while (at < end) {
        const std::size_t nameLength = bytes[at];
        if (end - at < m::kVariableNameLengthSize + nameLength + m::kVariableLengthSize)
            return "a variable of section " + Quoted(section) + " runs past the end of the section";
        const std::string name(bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + nameLength));
        at += m::kVariableNameLengthSize + nameLength;
        const std::size_t length = ReadU32(bytes, at);
        at += m::kVariableLengthSize;
        if (length > end - at)
            return Named(name, section) + " says it holds " + std::to_string(length) +
                   " bytes, more than are left in the section";
        if (name == wanted.variable) {
            if (wanted.found)
                return "section " + Quoted(section) + " has two variables " + Quoted(name);
            wanted.found = Variable{at, length};
        }
        at += length;
    }
    return {};
}

} // namespace

bool MednafenLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, m::kMagic);
}

Peeled MednafenLayer::Peel(ByteView bytes) const {
    if (bytes.size() < m::kHeaderSize)
        return Peeled::Fail("its header is cut short");
    const std::uint32_t version = ReadU32(bytes, m::kVersionAt);
    if (version < m::kOldestVersion)
        return Peeled::Fail("its version field holds " + std::to_string(version) +
                            ", which no Mednafen writes");
    const std::size_t total = ReadU32(bytes, m::kTotalLengthAt) & m::kTotalLengthMask;
    if (total != bytes.size())
        return Peeled::Fail("its header says it is " + std::to_string(total) +
                            " bytes long, but it has " + std::to_string(bytes.size()));
    const std::uint32_t width = ReadU32(bytes, m::kPreviewWidthAt);
    const std::uint32_t height = ReadU32(bytes, m::kPreviewHeightAt);
    const std::uint64_t preview = std::uint64_t{width} * height * m::kPreviewBytesPerPixel;
    const std::string previewText = std::to_string(width) + "x" + std::to_string(height);
    if (preview > total - m::kHeaderSize)
        return Peeled::Fail("its preview picture (" + previewText +
                            ") runs past the end of the state");

    Wanted faust{m::kFaustSection, m::kFaustWorkMemory, std::nullopt};
    Wanted bsnes{m::kBsnesSection, m::kBsnesState, std::nullopt};
    std::set<std::string> sections;
    std::size_t at = m::kHeaderSize + static_cast<std::size_t>(preview);
    while (at < total) {
        if (total - at < m::kSectionNameLength + m::kSectionLengthSize)
            return Peeled::Fail("section " + std::to_string(sections.size() + 1) + " is cut short");
        const std::string name = SectionName(bytes, at);
        at += m::kSectionNameLength;
        const std::size_t length = ReadU32(bytes, at);
        at += m::kSectionLengthSize;
        if (length > total - at)
            return Peeled::Fail("section " + Quoted(name) + " says it holds " +
                                std::to_string(length) + " bytes, more than are left");
        // Mednafen refuses a state with one section twice.
        if (!sections.insert(name).second)
            return Peeled::Fail("it has two sections " + Quoted(name));
        for (Wanted* wanted : {&faust, &bsnes})
            if (name == wanted->section)
                if (std::string error = FindVariable(bytes, at, at + length, name, *wanted);
                    !error.empty())
                    return Peeled::Fail(error);
        at += length;
    }

    if (faust.found && bsnes.found)
        return Peeled::Fail("it holds both a " + Named(faust.variable, faust.section) + " and a " +
                            Named(bsnes.variable, bsnes.section) +
                            ", so which is the work memory is not certain");
    const std::string about = "Mednafen " + VersionText(version) + " state, " +
                              (preview == 0 ? "no preview" : previewText + " preview");
    Peeled peeled;
    if (faust.found) {
        if (faust.found->length != layout::kWorkMemorySize)
            return Peeled::Fail("its " + Named(faust.variable, faust.section) + " holds " +
                                std::to_string(faust.found->length) + " bytes, not the " +
                                std::to_string(layout::kWorkMemorySize) + " of the work memory");
        peeled.kind = Peeled::Kind::WorkMemory;
        peeled.offset = faust.found->offset;
        peeled.description = about + ", snes_faust module";
        return peeled;
    }
    if (bsnes.found) {
        peeled.kind = Peeled::Kind::Slice;
        peeled.offset = bsnes.found->offset;
        peeled.length = bsnes.found->length;
        peeled.inner = &kBsnesState;
        peeled.description = about + ", snes module";
        return peeled;
    }
    return Peeled::Fail("it holds neither the snes_faust module's work memory (" +
                        Named(faust.variable, faust.section) + ") nor the snes module's core " +
                        "state (" + Named(bsnes.variable, bsnes.section) + ")");
}

} // namespace ardentide::layers
