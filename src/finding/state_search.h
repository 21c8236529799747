#pragma once
// The search for the game's states below a list of folders: each folder walked to its depth
// without following links to folders, each file judged from its first bytes and read whole only
// where a layer knows it (found_state.h). Nothing is written.

#include "common/report.h"
#include "finding/found_state.h"
#include "finding/state_folders.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ardentide {

struct SearchProgress {
    std::size_t filesLooked = 0;
    std::size_t statesFound = 0;
    std::string folder; // the folder being walked
};

struct SearchOptions {
    // Set from another thread, ends the search at the next file; what was found so far stays.
    const std::atomic<bool>* cancel = nullptr;
    // Called from the searching thread, at each folder and every few files.
    std::function<void(const SearchProgress&)> progress;
};

struct SearchResult {
    std::vector<FoundState> states; // newest first
    // The folders that were there and were walked; a default folder that does not exist is
    // neither searched nor a failure.
    std::vector<StateFolder> searched;
    std::vector<Report> unreadable; // each folder that could not be read, named with why
    bool cancelled = false;
};

SearchResult SearchStates(const std::vector<StateFolder>& folders,
                          const SearchOptions& options = {});

} // namespace ardentide
