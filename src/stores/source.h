#pragma once
// Where a state is kept and how it is read and written: a file, or a running game. Loading,
// saving and restoring go through this one interface and never ask which of the two they have;
// OpenSource picks it, once, from the path.
//
// A save or a restore runs the same steps on every source: read the state's present bytes, keep
// them as a backup, write what changed. A file is replaced whole, atomically, so a write that
// fails leaves it as it was; a running game takes only the changed ranges and is read back, so a
// write that fails part-way leaves it changed and names the backup that puts it back.

#include "common/report.h"
#include "common/texts.h"
#include "stores/backups.h"
#include "stores/retroarch_console.h"
#include "stores/save_state_file.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide {

// How long a source waits: a running game's commands wait a bounded time for every reply, and the
// player may stop the wait (cancel). A file does not wait.
using SourceTiming = live::ConsoleTiming;

// What a source is read and written for: its failures are worded for it.
enum class SourceUse { Load, Save, Restore };

// The state's present bytes, or why they cannot be read (worded whole, for the use).
struct SourceRead {
    Report error;
    Bytes bytes; // a file's content; a running game's memory as a live memory file
    // A file's identity where it tells a later change (ReadResult::identity); nothing otherwise.
    std::optional<FileIdentity> identity;
    bool ok() const { return error.empty(); }
};

// A write that failed: error is what the player reads. Where the source may hold part of what
// was written, the backup taken before is what puts it back, so it stays and error names it;
// otherwise the source is as it was and the backup only pushes an older one out.
struct SourceWrite {
    Report error;
    bool partWay = false;
    // Written, but another program wrote the source during the write; Done says where that is.
    bool writtenMeanwhile = false;
};

// The texts a source words its own way. Each takes the source's path (%1) first.
struct SourceTexts {
    const char* cannotOpenToSave; // %2 the layer, %3 why: "Cannot save %1: %2: %3. ..."
    const char* cannotPackToSave; // %2 why: "Cannot save %1: %2. ..."
};

// A file's wording, also that of the page's file and of a file saved under another name.
inline constexpr SourceTexts kFileSaveTexts{
    ARDENTIDE_TEXT("io", "Cannot save %1: %2: %3. Nothing was written."),
    ARDENTIDE_TEXT("io", "Cannot save %1: %2. Nothing was written."),
};

class Source {
public:
    virtual ~Source() = default;

    virtual const SourceTexts& Texts() const = 0;

    // Why the source cannot be reached at all (a running game's address that names none), worded
    // for the use; restoring names backup. Nothing for a source that can be.
    virtual Report Unreachable(SourceUse use, const std::string& backup = {}) const = 0;

    // Keeps every other save or restore of the same source out until this source is destroyed,
    // waiting a while for one under way to end; called before the source is read for a save or
    // a restore. Returns why it cannot (another one goes on and on), or nothing.
    virtual Report Hold(SourceUse /*use*/, const std::string& /*backup*/ = {}) { return {}; }

    // Whether a save compares what it reads with the content as loaded (a file may have been
    // changed by another program since), and so whether a session keeps that content.
    virtual bool ComparesWithLoaded() const = 0;

    // Whether the source still holds what the read that gave identity read, told without reading
    // it: the file is the same one, of the same size and time. Only the file source tells it.
    virtual bool StillAsRead(const FileIdentity& /*identity*/) const { return false; }

    // The state that entry names in an archive of several, as this source holds it.
    virtual std::string Entry(const std::string& entry) const = 0;

    // How a load describes the state, given its layers' description.
    virtual std::string Format(const std::string& layers) const = 0;

    // Reads the state's present bytes. A save or a restore keeps the source as it then is until
    // it ends: a running game stands still (Failed and Done let it go on).
    virtual SourceRead Read(SourceUse use, const std::string& backup = {}) = 0;

    // Why backup (the bytes of the file named backupPath) can never be put into this source, said
    // before the source is read; or nothing.
    virtual Report Refuses(const Bytes& backup, const std::string& backupPath) const = 0;
    // Why backup cannot be put in place of present (the source as read), or nothing.
    virtual Report Refuses(const Bytes& backup, const Bytes& present,
                           const std::string& backupPath) const = 0;

    // Why nothing can be written into the source, or nothing; asked before the backup is taken.
    virtual Report CheckWritable() const = 0;

    // Keeps present (the bytes Read gave) as the source's newest backup.
    virtual BackupResult KeepBackup(const Bytes& present, std::chrono::system_clock::time_point now,
                                    BackupFor use) = 0;

    // Writes wanted in place of present. keptAs is the backup KeepBackup took, restoring the
    // backup a restore puts back.
    virtual SourceWrite Write(const Bytes& present, const Bytes& wanted, const WriteProbe& probe,
                              SourceUse use, const std::string& keptAs,
                              const std::string& restoring = {}) = 0;

    // Why a save or a restore must not go into the source as Read found it, loaded being what
    // RunningGame() gave when the form was loaded: another game runs now, whose battery memory
    // would take the loaded game's values. Nothing for a file, or where loaded is empty.
    virtual Report OtherThanLoaded(const std::string& /*loaded*/, SourceUse /*use*/,
                                   const std::string& /*backup*/ = {}) const {
        return {};
    }
    // The game the last Read found running, as the source tells one from another (its name with
    // its checksum); empty for a file.
    virtual std::string RunningGame() const { return {}; }

    // Removes the oldest backups beyond keep, where the backup did not already.
    virtual void PruneBackups(int keep) = 0;

    // After Read, a save or a restore that wrote nothing ends with message: the source goes on as
    // it was, or message says why it does not.
    virtual Report Failed(Report message) = 0;
    // After a save or a restore that succeeded: what the player should know still, or nothing.
    virtual Report Done(SourceUse use) = 0;

    // Lets a source that a failed save left waiting go on: a running game left paused resumes.
    // Returns what failed, or nothing.
    virtual Report PlayOn() = 0;

    // The backups of the source, newest first.
    virtual std::vector<BackupInfo> Backups() const = 0;
};

enum class SourceKind { File, RunningGame };
// Which kind of source a path names: "retroarch://HOST[:PORT]" and
// "usb2snes://[HOST[:PORT]][/DEVICE]" a running game, anything else a file. The one place that
// tells them apart; OpenSource and the window both ask it.
SourceKind SourceKindOf(std::string_view path);

// The source that path names: a running game in RetroArch for "retroarch://HOST[:PORT]", one
// behind a usb2snes server for "usb2snes://...", a file otherwise.
std::unique_ptr<Source> OpenSource(const std::string& path, const SourceTiming& timing = {});

} // namespace ardentide
