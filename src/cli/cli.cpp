#include "cli.h"

#include "ardentide/version.h"
#include "assignment.h"
#include "history.h"
#include "io/load_file.h"
#include "io/save_file.h"
#include "messages.h"
#include "show_json.h"
#include "show_text.h"
#include "usage.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace ardentide::cli {
namespace {

using Args = std::vector<std::string>;

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// Loads path into a fresh form; reports a failure or warning.
bool Load(const std::string& path, EditorForm& form, EditingSession& session, std::ostream& err) {
    const LoadResult loaded = LoadFile(path, form, session);
    if (!loaded.ok()) {
        Message(err, loaded.error);
        return false;
    }
    if (!loaded.warning.empty())
        Message(err, loaded.warning);
    if (!loaded.notThisGame.empty())
        Message(err, loaded.notThisGame);
    return true;
}

int Show(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json")
            json = true;
        else if (IsOption(arg))
            return UsageError(err, "show: unknown option \"" + arg + "\"");
        else
            files.push_back(arg);
    }
    if (files.size() != 1 || files.front().empty())
        return UsageError(err, files.empty() || files.front().empty()
                                   ? "show: missing FILE"
                                   : "show: takes one FILE, not " + std::to_string(files.size()));

    EditorForm form;
    EditingSession session;
    if (!Load(files.front(), form, session, err))
        return kFileError;
    if (json)
        out << FormJson(form);
    else
        WriteFormText(form, out);
    out << std::flush;
    if (!out) {
        Message(err, "show " + Quoted(files.front()) + ": the output could not be written.");
        return kFileError;
    }
    return kSuccess;
}

int Set(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.front().empty())
        return UsageError(err, "set: missing FILE");
    const std::string& path = args.front();
    if (IsOption(path))
        return UsageError(err, "set: unknown option \"" + path + "\"");

    // Every assignment is checked before the file is read or written.
    std::vector<Edit> edits;
    bool usable = true;
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        auto parsed = ParseAssignment(*it);
        if (auto* edit = std::get_if<Edit>(&parsed)) {
            edits.push_back(std::move(*edit));
        } else {
            Message(err, "set " + Quoted(path) + ": " + std::get<std::string>(parsed));
            usable = false;
        }
    }
    if (!usable)
        return kUsageError;

    EditorForm form;
    EditingSession session;
    if (!Load(path, form, session, err))
        return kFileError;
    // A picked character shows its stored name, unless the same call names it anew: names last.
    std::stable_partition(edits.begin(), edits.end(),
                          [](const Edit& e) { return e.control->name != "txtName"; });
    SaveOptions options;
    for (const Edit& edit : edits) {
        ApplyControlEdit(form, edit, session.rosterNameText);
        if (edit.control->kind == ControlKind::Box)
            options.typed.push_back({edit.control, edit.element, edit.text});
    }

    const SaveResult saved = SaveFile(path, form, session, options);
    if (saved.status != SaveStatus::Saved) {
        Message(err, saved.message.empty() ? "Cannot save " + Quoted(path) + "." : saved.message);
        return kFileError;
    }
    for (const std::string& note : saved.notStored)
        Message(err, note);
    out << "Saved " << Quoted(path) << "; its previous content is in " << Quoted(saved.backupPath)
        << ".\n"
        << std::flush;
    return kSuccess;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return UsageError(err, "missing command");
    if (std::find(args.begin(), args.end(), "--help") != args.end() || args.front() == "-h" ||
        args.front() == "help") {
        out << UsageText() << std::flush;
        return kSuccess;
    }
    if (args.front() == "--version") {
        out << "ardentide-cli " << kVersion << " (" << kProgramName << ")\n" << std::flush;
        return kSuccess;
    }
    const Args rest(args.begin() + 1, args.end());
    if (args.front() == "show")
        return Show(rest, out, err);
    if (args.front() == "set")
        return Set(rest, out, err);
    if (args.front() == "backups")
        return Backups(rest, out, err);
    if (args.front() == "restore")
        return Restore(rest, out, err);
    if (args.front() == "diff")
        return Diff(rest, out, err);
    return UsageError(err, "unknown command \"" + args.front() + "\"");
}

} // namespace ardentide::cli
