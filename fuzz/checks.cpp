#include "checks.h"

#include "edit_script.h"
#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/field_table.h"
#include "formats/opened_state.h"
#include "formats/zip_archive.h"
#include "model/layout.h"
#include "model/utf8.h"
#include "stores/live_source.h"
#include "stores/retroarch_commands.h"
#include "stores/usb2snes_protocol.h"
#include "support/standalone.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ardentide::fuzz {
namespace {

namespace L = layout;

constexpr const char* kPath = "fuzz.zst";

// Stretches of the work memory a state must hold that no written range covers, in order.
const std::vector<L::Range>& UnwrittenStretches() {
    static const auto stretches = [] {
        auto written = WrittenRanges();
        std::sort(written.begin(), written.end(),
                  [](L::Range a, L::Range b) { return a.offset < b.offset; });
        std::vector<L::Range> gaps;
        L::Offset from = 0;
        for (const L::Range r : written) {
            if (r.offset > from)
                gaps.push_back({from, r.offset - from});
            from = std::max(from, r.end());
        }
        if (from < WorkMemoryNeeded())
            gaps.push_back({from, WorkMemoryNeeded() - from});
        return gaps;
    }();
    return stretches;
}

// First byte outside the written ranges where the images differ (the same length assumed).
std::optional<std::size_t> ChangedOutsideWrittenRanges(const Bytes& before, const Bytes& after) {
    auto stretches = UnwrittenStretches();
    stretches.push_back({WorkMemoryNeeded(), before.size() - WorkMemoryNeeded()});
    for (const L::Range s : stretches) {
        // memcmp first: a loop of our own would pay the coverage hooks on every byte.
        if (std::memcmp(before.data() + s.offset, after.data() + s.offset, s.width) == 0)
            continue;
        for (std::size_t i = s.offset;; ++i)
            if (before[i] != after[i])
                return i;
    }
    return std::nullopt;
}

std::string Hex(std::size_t value) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + text;
}

std::string CheckForm(EditorForm& form, const EditingSession& session) {
    for (const Field& control : FormControls()) {
        if (control.kind != ControlKind::List)
            continue;
        for (int element = 0; element < control.elements; ++element) {
            const int index = *control.index(form, element);
            if (index < kNoSelection || index >= static_cast<int>(control.entries.size()))
                return std::string(control.name) + "(" + std::to_string(element) +
                       ") selects entry " + std::to_string(index) + " of " +
                       std::to_string(control.entries.size());
        }
    }
    for (int slot = 0; slot < L::kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (form.cboCharacterUnknown[i] && form.cboCharacter[i] != kNoSelection)
            return "slot " + std::to_string(slot) + " shows \"Unknown\" and an entry at once";
        const auto portrait = static_cast<int>(form.imgSlot[i]);
        if (portrait < 0 || portrait >= kPortraitCount)
            return "slot " + std::to_string(slot) + " shows portrait " + std::to_string(portrait);
        (void)CharacterListText(form, slot);
    }
    const Field& nameBox = *FindControl("txtName");
    for (const std::string& name : session.rosterNameText)
        if (Utf8Length(name) > static_cast<std::size_t>(nameBox.maxLength))
            return "stored name \"" + name + "\" is longer than its box";
    return {};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Whether two innermost layers' bytes differ outside the work memory that starts at memory and
// holds length bytes.
bool DifferOutsideMemory(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                         std::size_t memory, std::size_t length) {
    const std::size_t end = memory + length;
    return a.size() != b.size() || std::memcmp(a.data(), b.data(), memory) != 0 ||
           std::memcmp(a.data() + end, b.data() + end, a.size() - end) != 0;
}

// What an archive of several states changed beyond the one entry saved into: every other entry
// keeps its name, its flags and its data, byte for byte, and so do the bytes before the entry.
std::string OtherEntriesChanged(const Bytes& before, const Bytes& after, const std::string& entry) {
    if (entry.empty())
        return {};
    std::string why;
    layers::ZipArchive was, is;
    if (!layers::ReadZipEnd(before, was, why) || !layers::ReadZipEntries(before, was, why))
        return "an archive that opened does not read as one: " + why;
    if (!layers::ReadZipEnd(after, is, why) || !layers::ReadZipEntries(after, is, why))
        return "the saved archive does not read as one: " + why;
    if (was.entries.size() != is.entries.size())
        return "the saved archive holds " + std::to_string(is.entries.size()) + " entries, not " +
               std::to_string(was.entries.size());
    for (std::size_t i = 0; i < was.entries.size(); ++i) {
        const layers::ZipEntry& a = was.entries[i];
        const layers::ZipEntry& b = is.entries[i];
        if (a.name != b.name)
            return "entry " + a.name + " of the archive is now named " + b.name;
        if (a.name == entry) {
            if (a.local != b.local || std::memcmp(before.data(), after.data(), a.local) != 0)
                return "the save changed the archive before the entry it saved into";
            continue;
        }
        if (a.flags != b.flags || a.method != b.method || a.crc != b.crc || a.size != b.size ||
            a.storedSize != b.storedSize ||
            std::memcmp(before.data() + a.data, after.data() + b.data, a.storedSize) != 0)
            return "the save changed entry " + a.name + " of the archive, not only " + entry;
    }
    return {};
}

// What the container around a state the fuzzer built keeps through a save, read with the tests'
// own readers, which share no code with the engine's: a bsnes state its preview; an archive every
// entry (their CRCs checked) and each state's preview; a Mesen 2 state everything before its
// data's sizes, and every record but the work memory's as it was (that one keeps its key and
// size). Throws where the saved file does not read.
std::string ChangedInContainer(Container kind, const Bytes& before, const Bytes& after) {
    switch (kind) {
    case Container::Bst:
        return test::BstPreview(after) == test::BstPreview(before)
                   ? ""
                   : "the save changed the bsnes state's preview";
    case Container::BszArchive: {
        const auto was = test::ZipEntries(before), is = test::ZipEntries(after);
        for (std::size_t i = 0; i < std::min(was.size(), is.size()); ++i)
            if (test::BstPreview(is[i].data) != test::BstPreview(was[i].data))
                return "the save changed the preview of " + was[i].name;
        return was.size() == is.size() ? "" : "the save changed the archive's entries";
    }
    case Container::MssCompressed:
    case Container::MssPlain: {
        constexpr std::size_t kDataSizes = 8; // u32 unpacked and packed size, when compressed
        std::size_t start = 0, startAfter = 0;
        const Bytes data = test::MssUnpack(before, &start);
        const Bytes dataAfter = test::MssUnpack(after, &startAfter);
        const std::size_t kept = kind == Container::MssCompressed ? start - kDataSizes : start;
        if (startAfter != start || std::memcmp(before.data(), after.data(), kept) != 0)
            return "the save changed the Mesen 2 state before its data";
        const auto was = test::MssRecords(data), is = test::MssRecords(dataAfter);
        if (was.size() != is.size())
            return "the save changed the number of Mesen 2 records";
        for (std::size_t i = 0; i < was.size(); ++i)
            if (is[i].key != was[i].key || is[i].value.size() != was[i].value.size() ||
                (was[i].key != test::kMesenWorkMemoryKey && is[i].value != was[i].value))
                return "the save changed the Mesen 2 record " + was[i].key;
        return {};
    }
    default:
        return {};
    }
}

} // namespace

std::string CheckLoad(std::span<const std::uint8_t> input) {
    const Bytes file(input.begin(), input.end());
    const OpenedState opened = OpenState(kPath, file);
    if (!opened.ok()) {
        if (!Contains(English(opened.error()), Quoted(kPath)))
            return "a refusal does not name the file: " + English(opened.error());
    } else {
        const Bytes& image = opened.Image();
        const bool refused = !ImageError(kPath, opened).empty();
        if (refused != (image.size() < WorkMemoryNeeded()))
            return std::string(refused ? "refused" : "accepted") + " an image of " +
                   std::to_string(image.size()) + " bytes";
        (void)UnrecognisedWarning(kPath, opened.File());
        (void)opened.Format();
        if (!refused) {
            EditorForm form;
            EditingSession session;
            LoadImage(image, form, session);
            return CheckForm(form, session);
        }
    }
    // Bytes that do not load as they are still reach every field, repeated into an image.
    const Bytes image = Repeated(input, WorkMemoryNeeded());
    EditorForm form;
    EditingSession session;
    LoadImage(image, form, session);
    return CheckForm(form, session);
}

std::string CheckEditRoundTrip(std::span<const std::uint8_t> input, bool* saved) {
    if (saved != nullptr)
        *saved = false;
    ByteReader reader(input);
    const auto kind = static_cast<Container>(reader.Byte() % kContainerCount);
    const std::uint8_t nameLength = reader.Byte();
    const EditScript script = DecodeEditScript(reader);
    const Bytes file = StateFile(kind, reader.Rest(), nameLength);
    // Any bytes at all may stand for a whole file: whether they open is load_fuzzer's business,
    // this one's is what a save does to a state that opens.
    const bool anyBytes = kind == Container::WholeFile;

    OpenedState opened = OpenState(kPath, file);
    if (!opened.ok() && !opened.Entries().empty()) {
        // An archive of several states: edit the one the input picks, as a player picks one.
        const auto& entries = opened.Entries();
        const std::string entry = entries[EntryChoice(nameLength, entries.size())];
        opened = OpenState(kPath, file, entry);
    }
    if (!opened.ok()) {
        // bsnes data does not store its battery memory's size; work memory that happens to look
        // like the fields after another size makes the place uncertain, which must be refused.
        if (anyBytes || Contains(opened.Failure(), "is not certain"))
            return {};
        return "a well-formed state was refused: " + English(opened.error());
    }
    const Bytes image = opened.Image();
    if (const std::string error = English(ImageError(kPath, opened)); !error.empty())
        return anyBytes ? "" : "a long enough state was refused: " + error;
    EditorForm form;
    EditingSession session;
    LoadImage(image, form, session);
    ApplyEdits(script, form, session.rosterNameText);

    RosterBytes roster = session.rosterBytes;
    ApplyForm(opened.Image(), form, roster, SeededDraw(script.drawSeed), &session);
    const Bytes& written = opened.Image();
    if (written.size() != image.size())
        return "the save changed the length from " + std::to_string(image.size()) + " to " +
               std::to_string(written.size());
    if (const auto changed = ChangedOutsideWrittenRanges(image, written))
        return "the save changed byte " + Hex(*changed) + ", which no field covers";

    const auto core = opened.CoreData();
    const Bytes coreBefore(core.begin(), core.end());
    if (const std::string packError = opened.Pack(); !packError.empty())
        return "packing the saved state failed: " + packError;
    OpenedState reopened = OpenState(kPath, opened.File(), opened.Entry());
    if (!reopened.ok())
        return "the saved file does not open: " + English(reopened.error());
    if (reopened.Format() != opened.Format())
        return "the saved file opens as " + reopened.Format() + ", not " + opened.Format();
    if (reopened.Image() != written)
        return "the saved file does not hold the saved image";
    if (DifferOutsideMemory(coreBefore, reopened.CoreData(), opened.WorkMemoryOffset(),
                            written.size()))
        return "the saved state changed outside its work memory";
    // Where the memory lies in the file itself, a save may write just the memory's bytes in
    // place, which holds only while packing changes nothing else of the file.
    if (opened.MemoryLiesInFile() &&
        DifferOutsideMemory(file, opened.File(), opened.FileLengthHolding(0), written.size()))
        return "the saved file changed outside its work memory";
    if (std::string broken = OtherEntriesChanged(file, opened.File(), opened.Entry());
        !broken.empty())
        return broken;
    try {
        if (std::string broken = ChangedInContainer(kind, file, opened.File()); !broken.empty())
            return broken;
    } catch (const std::exception& e) {
        return std::string("the saved file is no well-formed ") + ContainerName(kind) + ": " +
               e.what();
    }

    // Saving what was saved writes the same file: nothing a layer keeps drifts from save to save.
    if (const std::string packError = reopened.Pack(); !packError.empty())
        return "packing the saved state again failed: " + packError;
    if (reopened.File() != opened.File())
        return "saving the saved state again wrote another file";

    EditorForm reloaded;
    EditingSession again;
    LoadImage(reopened.Image(), reloaded, again);
    if (std::string broken = CheckForm(reloaded, again); !broken.empty())
        return "after the save: " + broken;
    if (saved != nullptr)
        *saved = true;
    return {};
}

} // namespace ardentide::fuzz

namespace ardentide::fuzz {
namespace {

bool IsPrintable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string WithoutNewline(std::string text) {
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace

std::string CheckReply(std::span<const std::uint8_t> input) {
    constexpr std::size_t kHeader = 5;
    if (input.size() < kHeader)
        return {};
    const unsigned kind = input[0] % 6;
    const auto address = static_cast<std::uint32_t>(
        live::kWorkMemoryAddress + ((input[1] << 8 | input[2]) % layout::kWorkMemorySize));
    const std::size_t count = 1 + (input[3] << 8 | input[4]) % live::kMostBytesPerRead;
    const std::string reply(input.begin() + kHeader, input.end());

    switch (kind) {
    case 0: {
        const live::ReadReply read = live::ParseReadReply(reply, address, count);
        if (!IsPrintable(read.reason))
            return "a read's reason holds unprintable characters";
        if (read.answer != live::Answer::Data)
            return read.bytes.empty() ? "" : "bytes kept from a reply that is no answer";
        if (read.bytes.size() != count)
            return "a read gave " + std::to_string(read.bytes.size()) + " bytes, not " +
                   std::to_string(count);
        // The one answer: the echo and the bytes as RetroArch writes them.
        std::string expected = Upper("READ_CORE_MEMORY " + live::AddressText(address));
        for (const std::uint8_t b : read.bytes)
            expected += " " + live::AddressText(b >> 4) + live::AddressText(b & 0xF);
        if (Upper(WithoutNewline(reply)) != Upper(expected))
            return "a read took as data a reply that is not its answer";
        return {};
    }
    case 1: {
        const live::WriteReply write = live::ParseWriteReply(reply, address, count);
        if (!IsPrintable(write.reason))
            return "a write's reason holds unprintable characters";
        if (write.answer == live::Answer::Data &&
            Upper(WithoutNewline(reply)) !=
                Upper("WRITE_CORE_MEMORY " + live::AddressText(address) + " " +
                      std::to_string(count)))
            return "a write took as done a reply that is not its answer";
        return {};
    }
    case 2: {
        const live::StatusReply status = live::ParseStatusReply(reply);
        if (!IsPrintable(status.system) || !IsPrintable(status.content) ||
            !IsPrintable(status.error))
            return "a status gave unprintable text";
        return {};
    }
    case 4: {
        // A usb2snes server's reply: taken only as a list of texts, never thrown over.
        const auto results = usb2snes::Results(reply);
        if (results && results->size() >= 3 && !usb2snes::ParseInfo(*results))
            return "an information of three texts or more was refused";
        return {};
    }
    case 5: {
        std::string why;
        const auto parsed = usb2snes::ParseSource("usb2snes://" + reply, why);
        if (!parsed)
            return why.empty() ? "a usb2snes address refused without a reason" : "";
        if (parsed->host.empty() || parsed->host.find_first_of("/@ \\?#:") != std::string::npos)
            return "a usb2snes host \"" + parsed->host + "\" was accepted";
        for (const char c : parsed->device)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return "a device's name with a control character was accepted";
        // Written back, it names the same device.
        const auto again =
            usb2snes::ParseSource(usb2snes::SourceText(*parsed, parsed->port.value_or(1)), why);
        if (!again || again->device != parsed->device || again->host != parsed->host)
            return "a usb2snes address does not read back as written";
        return {};
    }
    default: {
        std::string why;
        const auto parsed = live::ParseLiveSource(reply, why);
        if (!parsed)
            return why.empty() ? "an address refused without a reason" : "";
        if (parsed->host.empty() || parsed->port == 0)
            return "an address without host or port was accepted";
        if (parsed->host.find_first_of("/@ \\?#") != std::string::npos)
            return "a host with \"" + parsed->host + "\" was accepted";
        return {};
    }
    }
}

} // namespace ardentide::fuzz
