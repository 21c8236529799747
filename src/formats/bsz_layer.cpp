#include "formats/bsz_layer.h"

#include "common/bytes.h"
#include "common/report.h"
#include "formats/zip_archive.h"

#include <algorithm>
#include <memory>

namespace ardentide::layers {
namespace {

constexpr std::string_view kStateSuffix = ".bst"; // bsnes lists and keeps only these entries
// bsnes keeps a handful of slots (quick slots, undo, redo and the ones the player names); an
// archive of thousands of entries is no state archive, and each would cost a look.
constexpr std::size_t kMostEntries = 4096;

struct BszNote final : WrapNote {
    Bytes archive; // the archive as read: every other byte of it is kept
    ZipArchive zip;
    std::size_t index = 0; // the entry peeled
};

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A name that would lead outside the folder it is unpacked into: absolute, a drive, or "..".
bool LeadsOutside(std::string_view name) {
    constexpr std::size_t kDriveColon = 1; // "C:..."
    if (name.empty() || name.front() == '/' || name.front() == '\\' ||
        (name.size() > kDriveColon && name[kDriveColon] == ':'))
        return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

// The archive's entries, checked: each stored, not encrypted, of a save state's size, and
// named inside its folder. An archive with any other entry is none that bsnes wrote.
bool ReadArchive(ByteView bytes, ZipArchive& archive, std::string& error) {
    std::string why;
    if (!ReadZipEnd(bytes, archive, why)) {
        error = "it is not a readable ZIP archive (" + why + ")";
        return false;
    }
    if (archive.count > kMostEntries) {
        error =
            "it holds " + std::to_string(archive.count) + " entries, far more than a state archive";
        return false;
    }
    if (!ReadZipEntries(bytes, archive, why)) {
        error = "it is not a readable ZIP archive (" + why + ")";
        return false;
    }
    for (const ZipEntry& entry : archive.entries) {
        const std::string named = "entry " + Quoted(entry.name);
        if (LeadsOutside(entry.name)) {
            error = named + " has a name that leads outside the archive's folder";
            return false;
        }
        if (entry.Encrypted()) {
            error = named + " is encrypted";
            return false;
        }
        if (entry.method != kZipStored) {
            error = named + " is compressed (method " + std::to_string(entry.method) +
                    "), but bsnes stores its states as they are";
            return false;
        }
        if (entry.size > kLargestUnpackedState) {
            error = named + " says it holds " + std::to_string(entry.size) +
                    " bytes, far more than a save state";
            return false;
        }
        if (entry.storedSize != entry.size) {
            error = named + " says it holds " + std::to_string(entry.size) + " bytes but stores " +
                    std::to_string(entry.storedSize);
            return false;
        }
    }
    return true;
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + Quoted(name);
    return list;
}

} // namespace

bool BszLayer::Recognises(ByteView bytes) const {
    return StartsLikeZip(bytes);
}

Peeled BszLayer::PeelEntry(ByteView bytes, const std::string& wanted) const {
    std::string error;
    ZipArchive archive;
    if (!ReadArchive(bytes, archive, error))
        return Peeled::Fail(error);
    const std::vector<ZipEntry>& entries = archive.entries;

    std::vector<std::string> states;
    const ZipEntry* picked = nullptr;
    for (const ZipEntry& entry : entries) {
        if (!EndsWith(entry.name, kStateSuffix))
            continue;
        states.push_back(entry.name);
        if (entry.name == wanted)
            picked = &entry;
    }
    if (states.empty())
        return Peeled::Fail("it holds no state (no entry named *" + std::string(kStateSuffix) +
                            ")");
    if (picked == nullptr && wanted.empty() && states.size() == 1)
        picked = &*std::find_if(entries.begin(), entries.end(),
                                [&](const ZipEntry& e) { return e.name == states.front(); });
    if (picked == nullptr) {
        Peeled choose = Peeled::Fail(
            wanted.empty()
                ? "it holds " + std::to_string(states.size()) + " states (" + NameList(states) +
                      ") and none was picked"
                : "it holds no state named " + Quoted(wanted) + ", only " + NameList(states));
        choose.entries = std::move(states);
        return choose;
    }
    if (!ZipCrcMatches(bytes, *picked))
        return Peeled::Fail("entry " + Quoted(picked->name) +
                            " is damaged (its data do not match their CRC-32)");

    Peeled peeled;
    const ByteView data = bytes.subspan(picked->data, picked->size);
    peeled.unpacked.assign(data.begin(), data.end());
    auto note = std::make_shared<BszNote>();
    note->archive.assign(bytes.begin(), bytes.end());
    note->index = static_cast<std::size_t>(picked - entries.data());
    note->zip = std::move(archive);
    peeled.note = std::move(note);
    peeled.kind = Peeled::Kind::Unpacked;
    peeled.entry = picked->name;
    peeled.description = "bsnes state archive, entry " + Quoted(picked->name);
    if (states.size() > 1)
        peeled.description += " of " + std::to_string(states.size());
    return peeled;
}

Bytes BszLayer::Wrap(ByteView inner, const WrapNote* note, std::string& error) const {
    const auto* bsz = dynamic_cast<const BszNote*>(note);
    if (bsz == nullptr) {
        error = "the archive as read is missing";
        return {};
    }
    // Only the peeled entry's data, CRC and sizes change, and the offsets of what follows it;
    // the file itself is replaced only by the engine's all-or-nothing write.
    std::string why;
    Bytes out = ZipReplaced(bsz->archive, bsz->zip, bsz->index, inner, why);
    if (out.empty())
        error = "the state cannot be put in the archive (" + why + ")";
    return out;
}

} // namespace ardentide::layers
