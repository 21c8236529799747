#include "history.h"

#include "cli.h"
#include "io/backups.h"
#include "io/load_file.h"
#include "io/restore_backup.h"
#include "io/state_diff.h"
#include "lang/language.h"
#include "messages.h"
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

// Loads a state (the entry of an archive) for comparing; reports why not. Warnings are left out:
// a comparison writes nothing, so there is nothing to warn of.
Loaded LoadToCompare(const std::string& path, const std::string& entry, std::ostream& err) {
    Loaded loaded;
    EditingSession session;
    const LoadResult result = LoadFile(path, loaded.form, session, entry, &loaded.image);
    if (!result.ok()) {
        // An archive of several states: which one is the player's to say, never a guess.
        const bool pick = !result.entries.empty();
        Message(err, Utf8(pick ? lang::Word(result.error) + QLatin1Char(' ') +
                                     Words::tr("Pick one with --entry NAME after the file.")
                               : lang::Word(result.error)));
        loaded.failure = pick ? kUsageError : kFileError;
    }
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

int Backups(const Args& args, std::ostream& out, std::ostream& err) {
    const auto sides = Sides("backups", args, 1, nullptr, err);
    if (!sides)
        return kUsageError;
    const auto& [path, entry] = sides->front();
    const Loaded now = LoadToCompare(path, entry, err);
    if (now.failure != kSuccess)
        return now.failure;
    for (const BackupInfo& backup : ListBackups(path)) {
        out << backup.path << "  " << backup.taken << "  "
            << Utf8(Words::tr("%1 bytes").arg(backup.size)) << "  ";
        Loaded then;
        EditingSession session;
        if (LoadFile(backup.path, then.form, session, entry, &then.image).ok()) {
            const std::size_t count =
                CompareStates(then.form, then.image, now.form, now.image).controls.size();
            out << Utf8(count == 1 ? Words::tr("1 control differs")
                                   : Words::tr("%1 controls differ").arg(count));
        } else {
            out << Utf8(Words::tr("not readable as a save state"));
        }
        out << '\n';
    }
    out << std::flush;
    return kSuccess;
}

int Restore(const Args& args, std::ostream& out, std::ostream& err) {
    const auto files = Files("restore", args, 1, 2, Words::tr("FILE and at most one BACKUP"), err);
    if (!files)
        return kUsageError;
    const std::string& path = files->front();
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
    const RestoreResult restored = RestoreBackup(path, backup, std::chrono::system_clock::now());
    if (!restored.ok()) {
        Message(err, Utf8(lang::Word(restored.error)));
        return kFileError;
    }
    out << Utf8(Words::tr("Restored %1 from %2; the content it replaced is in %3.")
                    .arg(Q(Quoted(path)), Q(Quoted(backup)), Q(Quoted(restored.keptAs))))
        << '\n'
        << std::flush;
    if (!restored.warning.empty())
        Message(err, Utf8(lang::Word(restored.warning)));
    return kSuccess;
}

int Diff(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    const auto sides = Sides("diff", args, 2, &json, err);
    if (!sides)
        return kUsageError;
    const Loaded a = LoadToCompare((*sides)[0].path, (*sides)[0].entry, err);
    if (a.failure != kSuccess)
        return a.failure;
    const Loaded b = LoadToCompare((*sides)[1].path, (*sides)[1].entry, err);
    if (b.failure != kSuccess)
        return b.failure;
    const StateDifference difference = CompareStates(a.form, a.image, b.form, b.image);

    if (json) {
        using Json = nlohmann::ordered_json;
        Json controls = Json::array();
        for (const ControlDifference& d : difference.controls) {
            Json entry = {{"control", d.name}};
            if (d.index >= 0)
                entry["index"] = d.index;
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
