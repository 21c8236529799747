#include "finding/state_search.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

namespace ardentide {
namespace {

namespace fs = std::filesystem;

// How often the progress is told while a folder holds many files.
constexpr std::size_t kProgressEvery = 32;

std::int64_t Modified(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error)
        return 0;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::file_clock::to_sys(written).time_since_epoch())
        .count();
}

class Walk {
public:
    Walk(const SearchOptions& options, SearchResult& result) : options_(options), result_(result) {}

    bool Cancelled() const {
        return options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed);
    }

    void Folder(const fs::path& folder, int depthLeft) {
        if (Cancelled())
            return;
        std::error_code error;
        const fs::path canonical = fs::canonical(folder, error);
        if (!error && !walked_.insert(canonical.string()).second)
            return; // reached twice: a default folder inside a named one
        progress_.folder = folder.string();
        Tell();
        fs::directory_iterator entries(folder, error);
        if (error) {
            Unreadable(folder, error);
            return;
        }
        std::vector<fs::path> below;
        for (const fs::directory_iterator end; entries != end; entries.increment(error)) {
            if (Cancelled())
                return;
            const fs::directory_entry& entry = *entries;
            std::error_code kind;
            // A link to a folder is not followed: links that loop would be walked for ever.
            if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
                if (depthLeft > 0)
                    below.push_back(entry.path());
            } else if (entry.is_regular_file(kind)) {
                File(entry.path());
            }
        }
        if (error)
            Unreadable(folder, error);
        for (const fs::path& inner : below)
            Folder(inner, depthLeft - 1);
    }

private:
    void Unreadable(const fs::path& folder, const std::error_code& error) {
        result_.unreadable.push_back(Report(ARDENTIDE_TEXT("io", "Cannot read the folder %1: %2."),
                                            Quoted(folder.string()), error.message()));
    }

    void Tell() {
        if (options_.progress)
            options_.progress(progress_);
    }

    void File(const fs::path& path) {
        if (++progress_.filesLooked % kProgressEvery == 0)
            Tell();
        std::error_code error;
        const fs::path canonical = fs::canonical(path, error);
        if (!error && !files_.insert(canonical.string()).second)
            return;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return;
        Bytes start(kStartRead);
        in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
        start.resize(static_cast<std::size_t>(in.gcount()));
        if (!StartsLikeAState(start))
            return;
        const std::uintmax_t size = fs::file_size(path, error);
        if (error || size > LargestStateFile())
            return;
        Bytes file = std::move(start);
        if (size > file.size()) {
            const std::size_t known = file.size();
            file.resize(static_cast<std::size_t>(size));
            in.read(reinterpret_cast<char*>(file.data() + known),
                    static_cast<std::streamsize>(file.size() - known));
            file.resize(known + static_cast<std::size_t>(in.gcount()));
        }
        for (FoundState& state : StatesIn(path.string(), file, Modified(path))) {
            result_.states.push_back(std::move(state));
            ++progress_.statesFound;
        }
    }

    const SearchOptions& options_;
    SearchResult& result_;
    SearchProgress progress_;
    std::set<std::string> walked_, files_;
};

} // namespace

SearchResult SearchStates(const std::vector<StateFolder>& folders, const SearchOptions& options) {
    SearchResult result;
    Walk walk(options, result);
    for (const StateFolder& folder : folders) {
        if (walk.Cancelled())
            break;
        std::error_code error;
        const bool there = fs::is_directory(folder.path, error);
        if (!there && !folder.keeper.empty())
            continue; // that emulator is not used here
        if (!there) {
            result.unreadable.push_back(
                Report(ARDENTIDE_TEXT("io", "Cannot read the folder %1: %2."), Quoted(folder.path),
                       error ? error.message()
                             : std::make_error_code(fs::exists(folder.path, error)
                                                        ? std::errc::not_a_directory
                                                        : std::errc::no_such_file_or_directory)
                                   .message()));
            continue;
        }
        result.searched.push_back(folder);
        walk.Folder(folder.path, folder.depth);
    }
    result.cancelled = walk.Cancelled();
    SortNewestFirst(result.states);
    return result;
}

} // namespace ardentide
