#include "history.h"

#include "cli.h"
#include "editing/load_file.h"
#include "editing/restore_backup.h"
#include "fields/field_table.h"
#include "fields/state_diff.h"
#include "file_kind.h"
#include "lang/language.h"
#include "messages.h"
#include "stores/backups.h"
#include "words.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <ostream>
#include <string_view>

namespace ardentide::cli {
namespace {

using Args = std::vector<std::string>;

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// The files of a command that takes between least and most of them and no option but those
// allowed; a usage message otherwise.
std::optional<Args> Files(const std::string& command, const Args& args, std::size_t least,
                          std::size_t most, const QString& usage, std::ostream& err,
                          const std::vector<std::string>& options = {}) {
    Args files;
    for (const std::string& arg : args) {
        if (IsOption(arg)) {
            if (std::find(options.begin(), options.end(), arg) == options.end()) {
                UsageError(err,
                           Utf8(Words::tr("%1: unknown option \"%2\"").arg(Q(command), Q(arg))));
                return std::nullopt;
            }
        } else {
            files.push_back(arg);
        }
    }
    const bool empty = std::any_of(files.begin(), files.end(), [](auto& f) { return f.empty(); });
    if (files.size() < least || files.size() > most || empty) {
        UsageError(err, Utf8(Words::tr("%1: takes %2").arg(Q(command), usage)));
        return std::nullopt;
    }
    return files;
}

struct Loaded {
    EditorForm form;
    Bytes image;
    int failure = kSuccess; // the exit status when the state could not be loaded
};

// Loads a state (the entry of an archive) for comparing; reports why not. With warn, says as
// show does when the file is none of the states the editor reads or seems another game's: a
// comparison of such a file is noise, and the player should know before reading it. With states
// given, an archive of several states opened without an entry is no error: their names are put
// in states instead.
Loaded LoadToCompare(const std::string& path, const std::string& entry, std::ostream& err,
                     std::vector<std::string>* states = nullptr, bool warn = false) {
    Loaded loaded;
    EditingSession session;
    LoadResult result = LoadFile(path, loaded.form, session, entry, &loaded.image);
    if (!result.ok() && states != nullptr && entry.empty() && !result.entries.empty()) {
        *states = std::move(result.entries);
        loaded.failure = kUsageError;
        return loaded;
    }
    if (!result.ok()) {
        // An archive of several states: which one is the player's to say, never a guess.
        const bool pick = !result.entries.empty();
        Message(err, Utf8(pick ? lang::Word(result.error) + QLatin1Char(' ') +
                                     Words::tr("Pick one with --entry NAME after the file.")
                               : lang::Word(result.error)));
        loaded.failure = pick ? kUsageError : kFileError;
        return loaded;
    }
    if (warn && !result.warning.empty())
        Message(err, Utf8(lang::Word(result.warning)));
    if (warn && !result.notThisGame.empty())
        Message(err, Utf8(lang::Word(result.notThisGame)));
    return loaded;
}

// The files of a command that compares (diff: two, backups: one), each with the entry that
// "--entry NAME" (or "--entry=NAME") right after it picks; --json where json is given; a usage
// message otherwise.
struct Side {
    std::string path, entry;
};
std::optional<std::vector<Side>> Sides(const std::string& command, const Args& args,
                                       std::size_t count, bool* json, std::ostream& err) {
    static constexpr std::string_view kEntry = "--entry";
    std::vector<Side> sides;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string entry;
        if (arg == "--json" && json != nullptr) {
            *json = true;
            continue;
        }
        if (arg == kEntry && i + 1 < args.size())
            entry = args[++i];
        else if (arg.rfind(std::string(kEntry) + "=", 0) == 0)
            entry = arg.substr(kEntry.size() + 1);
        else if (IsOption(arg) || arg == kEntry) {
            UsageError(err, Utf8(Words::tr("%1: unknown option \"%2\"").arg(Q(command), Q(arg))));
            return std::nullopt;
        } else {
            sides.push_back({arg, {}});
            continue;
        }
        if (sides.empty() || !sides.back().entry.empty() || entry.empty()) {
            UsageError(err, Utf8(Words::tr("%1: --entry NAME follows the file whose state it "
                                           "picks, once")
                                     .arg(Q(command))));
            return std::nullopt;
        }
        sides.back().entry = entry;
    }
    const bool empty =
        std::any_of(sides.begin(), sides.end(), [](const Side& s) { return s.path.empty(); });
    if (sides.size() != count || empty) {
        UsageError(err, Utf8((count == 1 ? Words::tr("%1: takes one FILE")
                                         : Words::tr("%1: takes two files, A and B"))
                                 .arg(Q(command))));
        return std::nullopt;
    }
    return sides;
}

} // namespace

namespace {

// "\"Quick/Slot 1.bst\", \"Quick/Slot 2.bst\"".
QString NameList(const std::vector<std::string>& names) {
    QStringList quoted;
    for (const std::string& name : names)
        quoted << Q(Quoted(name));
    return quoted.join(QStringLiteral(", "));
}

QString ControlsDiffer(std::size_t count) {
    return count == 1 ? Words::tr("1 control differs") : Words::tr("%1 controls differ").arg(count);
}

// How a backup of an archive of several states differs from the archive now (states, in its
// order, and what each holds): a backup is the whole archive, so each state is compared with the
// backup's state of the same name, and the controls that differ are counted together.
QString CompareArchive(const std::string& backup, const std::vector<std::string>& states,
                       const std::vector<Loaded>& now) {
    std::size_t count = 0;
    std::vector<std::string> differing, absent, unreadable;
    for (std::size_t i = 0; i < states.size(); ++i) {
        Loaded then;
        EditingSession session;
        const LoadResult loaded = LoadFile(backup, then.form, session, states[i], &then.image);
        if (!loaded.ok()) {
            (loaded.entries.empty() ? unreadable : absent).push_back(states[i]);
            continue;
        }
        const std::size_t n =
            CompareStates(then.form, then.image, now[i].form, now[i].image).controls.size();
        count += n;
        if (n > 0)
            differing.push_back(states[i]);
    }
    if (absent.size() + unreadable.size() == states.size())
        return Words::tr("not readable as a save state");
    QString summary =
        count == 0   ? ControlsDiffer(0)
        : count == 1 ? Words::tr("1 control differs, in %1").arg(NameList(differing))
                     : Words::tr("%1 controls differ, in %2").arg(count).arg(NameList(differing));
    if (!absent.empty())
        summary = Words::tr("%1; not in the backup: %2").arg(summary, NameList(absent));
    if (!unreadable.empty())
        summary =
            Words::tr("%1; not readable in the backup: %2").arg(summary, NameList(unreadable));
    return summary;
}

// A path as the list shows it: as it is, unless it holds a control character (a line break would
// split the line), then quoted as the messages quote it.
std::string ListedName(const std::string& path) {
    const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    return plain ? path : Quoted(path);
}

} // namespace

int Backups(const Args& args, std::ostream& out, std::ostream& err) {
    const auto sides = Sides("backups", args, 1, nullptr, err);
    if (!sides)
        return kUsageError;
    const auto& [path, entry] = sides->front();
    if (RefuseNonFile(path, err))
        return kFileError;
    // An archive of several states with none named is compared state by state.
    std::vector<std::string> states;
    std::vector<Loaded> now;
    now.push_back(LoadToCompare(path, entry, err, &states));
    if (!states.empty()) {
        now.clear();
        for (const std::string& state : states) {
            now.push_back(LoadToCompare(path, state, err));
            if (now.back().failure != kSuccess)
                return now.back().failure;
        }
    } else if (now.front().failure != kSuccess) {
        return now.front().failure;
    }
    const std::vector<BackupInfo> backups = ListBackups(path);
    // Said on standard error: standard output stays the list, empty, for scripts that read it.
    if (backups.empty())
        Message(err, Utf8(Words::tr("%1 has no backup yet; each save that writes keeps one.")
                              .arg(Q(Quoted(path)))));
    for (const BackupInfo& backup : backups) {
        // One line per backup: a name with a line break in it is quoted, as the messages do.
        out << ListedName(backup.path) << "  " << backup.taken << "  "
            << Utf8(Words::tr("%1 bytes").arg(backup.size)) << "  ";
        Loaded then;
        EditingSession session;
        if (!states.empty()) {
            out << Utf8(CompareArchive(backup.path, states, now));
        } else if (LoadFile(backup.path, then.form, session, entry, &then.image).ok()) {
            const Loaded& present = now.front();
            out << Utf8(ControlsDiffer(
                CompareStates(then.form, then.image, present.form, present.image).controls.size()));
        } else {
            out << Utf8(Words::tr("not readable as a save state"));
        }
        out << '\n';
    }
    out << std::flush;
    return kSuccess;
}

int Restore(const Args& args, std::ostream& out, std::ostream& err) {
    const auto files =
        Files("restore", args, 1, 2, Words::tr("FILE and at most one BACKUP"), err, {"--force"});
    if (!files)
        return kUsageError;
    RestoreOptions options;
    options.writeUnrecognised = std::find(args.begin(), args.end(), "--force") != args.end();
    const std::string& path = files->front();
    for (const std::string& file : *files)
        if (RefuseNonFile(file, err))
            return kFileError;
    std::string backup;
    if (files->size() == 2) {
        backup = (*files)[1];
    } else {
        const std::vector<BackupInfo> backups = ListBackups(path);
        if (backups.empty()) {
            Message(err, Utf8(Words::tr("Cannot restore %1: it has no backup. Nothing was written.")
                                  .arg(Q(Quoted(path)))));
            return kFileError;
        }
        backup = backups.front().path;
    }
    const RestoreResult restored =
        RestoreBackup(path, backup, std::chrono::system_clock::now(), options);
    if (!restored.ok()) {
        Message(err, Utf8(lang::Word(restored.error) +
                          (restored.unrecognised
                               ? QLatin1Char(' ') + Words::tr("Give --force to restore it anyway.")
                               : QString())));
        return kFileError;
    }
    out << Utf8(restored.keptAs.empty()
                    ? Words::tr("Restored %1 from %2.").arg(Q(Quoted(path)), Q(Quoted(backup)))
                    : Words::tr("Restored %1 from %2; the content it replaced is in %3.")
                          .arg(Q(Quoted(path)), Q(Quoted(backup)), Q(Quoted(restored.keptAs))))
        << '\n'
        << std::flush;
    if (!restored.warning.empty())
        Message(err, Utf8(lang::Word(restored.warning)));
    return restored.writtenMeanwhile ? kFileError : kSuccess;
}

int Diff(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    const auto sides = Sides("diff", args, 2, &json, err);
    if (!sides)
        return kUsageError;
    for (const Side& side : *sides)
        if (RefuseNonFile(side.path, err))
            return kFileError;
    const Loaded a = LoadToCompare((*sides)[0].path, (*sides)[0].entry, err, nullptr, true);
    if (a.failure != kSuccess)
        return a.failure;
    const Loaded b = LoadToCompare((*sides)[1].path, (*sides)[1].entry, err, nullptr, true);
    if (b.failure != kSuccess)
        return b.failure;
    const StateDifference difference = CompareStates(a.form, a.image, b.form, b.image);

    if (json) {
        using Json = nlohmann::ordered_json;
        Json controls = Json::array();
        for (const ControlDifference& d : difference.controls) {
            Json entry = {{"control", d.name}};
            // As set numbers it (the item list's entries count from 1).
            if (d.index >= 0)
                entry["index"] = d.index + FindControl(d.name)->firstNumber;
            entry["a"] = d.a;
            entry["b"] = d.b;
            controls.push_back(std::move(entry));
        }
        const Json result = {{"controls", std::move(controls)},
                             {"otherBytes", difference.otherBytes}};
        out << result.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else {
        for (const ControlDifference& d : difference.controls)
            out << d.control << ": \"" << d.a << "\" -> \"" << d.b << "\"\n";
        if (difference.otherBytes > 0)
            out << Utf8(Words::tr("other bytes of the work memory that differ: %1")
                            .arg(difference.otherBytes))
                << '\n';
    }
    out << std::flush;
    if (!out) {
        Message(err, Utf8(Words::tr("diff: the output could not be written.")));
        return kFileError;
    }
    return difference.same() ? kSuccess : kDiffer;
}

} // namespace ardentide::cli
