#include "formats/bsz_layer.h"

#include "common/bytes.h"
#include "common/report.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace ardentide::layers {
namespace {

constexpr std::uint8_t kLocalHeaderMagic[] = {'P', 'K', 3, 4};
constexpr std::string_view kStateSuffix = ".bst"; // bsnes lists and keeps only these entries
// bsnes keeps a handful of slots (quick slots, undo, redo and the ones the player names); an
// archive of thousands of entries is no state archive, and each would cost a look.
constexpr zip_int64_t kMostEntries = 4096;

struct BszNote final : WrapNote {
    Bytes archive; // the archive as read: every other entry is kept from it
    zip_uint64_t index = 0;
    std::time_t mtime = 0;
};

// libzip's handles, closed on every way out.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string ErrorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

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

// A view of bytes as a libzip archive, read-only; nothing when libzip refuses them.
Archive OpenArchive(ByteView bytes, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError));
    Archive archive;
    if (source)
        archive.reset(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (archive)
        source.release(); // the archive owns it now
    else
        error = "it is not a readable ZIP archive (" + ErrorText(&zipError) + ")";
    zip_error_fini(&zipError);
    return archive;
}

struct Entry {
    std::string name;
    zip_stat_t stat{};
};

// Every entry of the archive, checked: each stored, not encrypted, of a save state's size, and
// named inside its folder. An archive with any other entry is none that bsnes wrote.
std::vector<Entry> ListEntries(zip_t* archive, std::string& error) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMostEntries) {
        error = "it holds " + std::to_string(count) + " entries, far more than a state archive";
        return {};
    }
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        Entry entry;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &entry.stat) != 0 ||
            (entry.stat.valid & ZIP_STAT_NAME) == 0) {
            error = "entry " + std::to_string(i + 1) + " cannot be read (" +
                    ErrorText(zip_get_error(archive)) + ")";
            return {};
        }
        entry.name = entry.stat.name;
        const std::string named = "entry " + Quoted(entry.name);
        if (LeadsOutside(entry.name)) {
            error = named + " has a name that leads outside the archive's folder";
            return {};
        }
        if (entry.stat.encryption_method != ZIP_EM_NONE) {
            error = named + " is encrypted";
            return {};
        }
        if (entry.stat.comp_method != ZIP_CM_STORE) {
            error = named + " is compressed (method " + std::to_string(entry.stat.comp_method) +
                    "), but bsnes stores its states as they are";
            return {};
        }
        if (entry.stat.size > kLargestUnpackedState) {
            error = named + " says it holds " + std::to_string(entry.stat.size) +
                    " bytes, far more than a save state";
            return {};
        }
        if (entry.stat.comp_size != entry.stat.size) {
            error = named + " says it holds " + std::to_string(entry.stat.size) +
                    " bytes but stores " + std::to_string(entry.stat.comp_size);
            return {};
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + Quoted(name);
    return list;
}

} // namespace

bool BszLayer::Recognises(ByteView bytes) const {
    return bytes.size() >= sizeof kLocalHeaderMagic &&
           std::equal(std::begin(kLocalHeaderMagic), std::end(kLocalHeaderMagic), bytes.begin());
}

Peeled BszLayer::PeelEntry(ByteView bytes, const std::string& wanted) const {
    std::string error;
    const Archive archive = OpenArchive(bytes, error);
    if (!archive)
        return Peeled::Fail(error);
    const std::vector<Entry> entries = ListEntries(archive.get(), error);
    if (!error.empty())
        return Peeled::Fail(error);

    std::vector<std::string> states;
    const Entry* picked = nullptr;
    for (const Entry& entry : entries) {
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
                                [&](const Entry& e) { return e.name == states.front(); });
    if (picked == nullptr) {
        Peeled choose = Peeled::Fail(
            wanted.empty()
                ? "it holds " + std::to_string(states.size()) + " states (" + NameList(states) +
                      ") and none was picked"
                : "it holds no state named " + Quoted(wanted) + ", only " + NameList(states));
        choose.entries = std::move(states);
        return choose;
    }

    Peeled peeled;
    peeled.unpacked.resize(static_cast<std::size_t>(picked->stat.size));
    const EntryFile file(zip_fopen_index(archive.get(), picked->stat.index, 0));
    const std::string named = "entry " + Quoted(picked->name);
    if (!file)
        return Peeled::Fail(named + " cannot be read (" + ErrorText(zip_get_error(archive.get())) +
                            ")");
    // libzip checks the CRC as the last byte is read, and says so on this read or the next.
    const zip_int64_t got = zip_fread(file.get(), peeled.unpacked.data(), peeled.unpacked.size());
    std::uint8_t more = 0;
    if (got != static_cast<zip_int64_t>(peeled.unpacked.size()) ||
        zip_fread(file.get(), &more, 1) != 0)
        return Peeled::Fail(named + " is damaged (" + ErrorText(zip_file_get_error(file.get())) +
                            ")");

    auto note = std::make_shared<BszNote>();
    note->archive.assign(bytes.begin(), bytes.end());
    note->index = picked->stat.index;
    note->mtime = picked->stat.mtime;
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
    // The archive is rewritten into a buffer of libzip's, kept past the archive's close, and read
    // back from there: the file itself is replaced only by the engine's all-or-nothing write.
    zip_error_t zipError;
    zip_error_init(&zipError);
    const auto fail = [&](const std::string& what, zip_error_t* why) {
        error = what + " (" + ErrorText(why) + ")";
        zip_error_fini(&zipError);
        return Bytes{};
    };
    const Source buffer(
        zip_source_buffer_create(bsz->archive.data(), bsz->archive.size(), 0, &zipError));
    if (!buffer)
        return fail("the archive cannot be opened again", &zipError);
    zip_source_keep(buffer.get());
    Archive archive(zip_open_from_source(buffer.get(), 0, &zipError));
    if (!archive) {
        zip_source_free(buffer.get()); // drops the hold taken for the archive
        return fail("the archive cannot be opened again", &zipError);
    }
    zip_source_t* state = zip_source_buffer(archive.get(), inner.data(), inner.size(), 0);
    if (state == nullptr)
        return fail("the state cannot be put in the archive", zip_get_error(archive.get()));
    if (zip_file_replace(archive.get(), bsz->index, state, 0) != 0) {
        zip_source_free(state);
        return fail("the state cannot be put in the archive", zip_get_error(archive.get()));
    }
    if (zip_set_file_compression(archive.get(), bsz->index, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_mtime(archive.get(), bsz->index, bsz->mtime, 0) != 0)
        return fail("the state cannot be put in the archive", zip_get_error(archive.get()));
    if (zip_close(archive.get()) != 0)
        return fail("writing the archive failed", zip_get_error(archive.get()));
    archive.release(); // zip_close freed it

    zip_stat_t written;
    zip_stat_init(&written);
    if (zip_source_stat(buffer.get(), &written) != 0 || (written.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(buffer.get()) != 0)
        return fail("reading the written archive failed", zip_source_error(buffer.get()));
    Bytes out(static_cast<std::size_t>(written.size));
    const zip_int64_t got = zip_source_read(buffer.get(), out.data(), out.size());
    zip_source_close(buffer.get());
    if (got != static_cast<zip_int64_t>(out.size()))
        return fail("reading the written archive failed", zip_source_error(buffer.get()));
    zip_error_fini(&zipError);
    return out;
}

} // namespace ardentide::layers
