#pragma once
// What the sources of a running game (RetroArch's network commands, a usb2snes server) do alike:
// a place named by an address that may name none, failures worded for the game rather than a
// file, no archive of states, and backups of the game's memory in the folder of live backups.

#include "stores/source.h"

#include <string>
#include <vector>

namespace ardentide {

class RunningGameSource : public Source {
public:
    const SourceTexts& Texts() const override;
    Report Unreachable(SourceUse use, const std::string& backup) const override;
    // The memory of a running game changes all the time: a save compares with nothing.
    bool ComparesWithLoaded() const override { return false; }
    // A running game's memory is one state, never an archive of them.
    std::string Entry(const std::string&) const override { return {}; }
    Report Refuses(const Bytes& backup, const std::string& backupPath) const override;
    Report Refuses(const Bytes& backup, const Bytes& present,
                   const std::string& backupPath) const override;
    Report CheckWritable() const override { return {}; }
    // Every live backup prunes the game's backups as it is written.
    void PruneBackups(int) override {}
    std::vector<BackupInfo> Backups() const override { return ListLiveBackups(); }
    Report OtherThanLoaded(const std::string& loaded, SourceUse use,
                           const std::string& backup) const override;

protected:
    // otherGame words a backup of another game than the one running: "Cannot restore %1 from
    // %2: the backup holds the memory of %3, but ... runs %4. ..."
    RunningGameSource(std::string source, const char* otherGame)
        : source_(std::move(source)), otherGame_(otherGame) {}

    // A read that failed with error (a sentence), worded for its use.
    Report ReadFailed(SourceUse use, const std::string& backup, Report error) const;

    std::string source_;
    std::string why_; // why source_ names no running game; empty where it names one

private:
    const char* otherGame_;
};

} // namespace ardentide
