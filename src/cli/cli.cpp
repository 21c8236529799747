#include "cli.h"

#include "ardentide/version.h"
#include "assignment.h"
#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/bulk_changes.h"
#include "fields/field_table.h"
#include "fields/form_json.h"
#include "file_kind.h"
#include "follow.h"
#include "history.h"
#include "lang/language.h"
#include "list.h"
#include "messages.h"
#include "show_text.h"
#include "usage.h"
#include "words.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>

namespace ardentide::cli {
namespace {

using Args = std::vector<std::string>;

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg.front() == '-';
}

// Takes "--entry NAME" or "--entry=NAME" out of args: the state of an archive to open. Returns
// what is wrong with it, or nothing.
std::string TakeEntry(Args& args, std::string& entry) {
    static constexpr std::string_view kOption = "--entry";
    for (auto it = args.begin(); it != args.end();) {
        std::string value;
        if (*it == kOption) {
            if (it + 1 == args.end())
                return Utf8(Words::tr("--entry needs the name of a state in the archive"));
            value = *(it + 1);
            it = args.erase(it, it + 2);
        } else if (it->rfind(std::string(kOption) + "=", 0) == 0) {
            value = it->substr(kOption.size() + 1);
            it = args.erase(it);
        } else {
            ++it;
            continue;
        }
        if (value.empty())
            return Utf8(Words::tr("--entry needs the name of a state in the archive"));
        if (!entry.empty())
            return Utf8(Words::tr("--entry is given more than once"));
        entry = std::move(value);
    }
    return {};
}

// Takes every flag (such as "--force") out of args. Returns whether there was one.
bool TakeFlag(Args& args, std::string_view flag) {
    const auto end = std::remove(args.begin(), args.end(), flag);
    const bool found = end != args.end();
    args.erase(end, args.end());
    return found;
}

// Takes "--lang CODE" or "--lang=CODE" out of args, wherever it stands: the language of the
// messages (and of nothing else: the JSON and the values shown are the same in every language).
// Returns what is wrong with it, or nothing.
std::string TakeLanguage(Args& args, std::string& code) {
    static constexpr std::string_view kOption = "--lang";
    for (auto it = args.begin(); it != args.end();) {
        if (*it == kOption) {
            if (it + 1 == args.end())
                return Utf8(Words::tr("--lang needs a language code"));
            code = *(it + 1);
            it = args.erase(it, it + 2);
        } else if (it->rfind(std::string(kOption) + "=", 0) == 0) {
            code = it->substr(kOption.size() + 1);
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    if (!code.empty() && !lang::IsLanguage(QString::fromStdString(code)))
        return Utf8(Words::tr("unknown language \"%1\"; the languages are: %2")
                        .arg(Q(code), lang::LanguageCodes()));
    return {};
}

// Loads path into a fresh form; reports a failure or warning. Returns the exit status for a
// failure, or nothing. Without warnUnrecognised, a file that no layer recognises is loaded
// without a word: the save that follows refuses it and says why.
// image, when given, receives the state's work memory, and recognised whether a layer knew it.
std::optional<int> Load(const std::string& path, const std::string& entry, EditorForm& form,
                        EditingSession& session, std::ostream& err, bool warnUnrecognised = true,
                        Bytes* image = nullptr, bool* recognised = nullptr,
                        Report* otherGame = nullptr) {
    const LoadResult loaded = LoadFile(path, form, session, entry, image);
    if (recognised != nullptr)
        *recognised = loaded.recognised;
    if (!loaded.ok()) {
        // An archive of several states: which one is the player's to say, never a guess.
        if (!loaded.entries.empty()) {
            Message(err, Utf8(lang::Word(loaded.error) + QLatin1Char(' ') +
                              Words::tr("Pick one with --entry NAME.")));
            return kUsageError;
        }
        Message(err, Utf8(lang::Word(loaded.error)));
        return kFileError;
    }
    if (!loaded.recognised && !warnUnrecognised)
        return std::nullopt;
    if (!loaded.warning.empty())
        Message(err, Utf8(lang::Word(loaded.warning)));
    if (otherGame != nullptr)
        *otherGame = loaded.notThisGame;
    else if (!loaded.notThisGame.empty())
        Message(err, Utf8(lang::Word(loaded.notThisGame)));
    return std::nullopt;
}

int Show(Args args, std::ostream& out, std::ostream& err) {
    std::string entry;
    if (const std::string wrong = TakeEntry(args, entry); !wrong.empty())
        return UsageError(err, Utf8(Words::tr("show: %1").arg(Q(wrong))));
    const bool follow = TakeFlag(args, "--follow");
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--json")
            json = true;
        else if (IsOption(arg))
            return UsageError(err, Utf8(Words::tr("show: unknown option \"%1\"").arg(Q(arg))));
        else
            files.push_back(arg);
    }
    if (files.size() != 1 || files.front().empty())
        return UsageError(err,
                          Utf8(files.empty() || files.front().empty()
                                   ? Words::tr("show: missing FILE")
                                   : Words::tr("show: takes one FILE, not %1").arg(files.size())));

    if (RefuseNonFile(files.front(), err))
        return kFileError;
    EditorForm form;
    EditingSession session;
    Bytes image;
    if (const auto failed = Load(files.front(), entry, form, session, err, true, &image))
        return *failed;
    if (json)
        out << FormJson(form);
    else
        WriteFormText(form, out);
    out << std::flush;
    if (!out) {
        Message(err, Utf8(Words::tr("show %1: the output could not be written.")
                              .arg(Q(Quoted(files.front())))));
        return kFileError;
    }
    if (follow)
        return Follow(files.front(), session.entry, std::move(form), std::move(image), out, err);
    return kSuccess;
}

// What a save of form into image (the state's work memory as loaded) would not store as typed,
// found on copies: nothing is written, and form and session stay as they are.
std::vector<StorageNote> WouldNotStore(const Bytes& image, const EditorForm& form,
                                       const EditingSession& session, const SaveOptions& options) {
    Bytes trial = image;
    EditorForm saved = form;
    EditingSession after = session;
    RosterBytes roster = after.rosterBytes;
    ApplyForm(trial, saved, roster, options.draw ? options.draw : ClockSeededDraw(), &after);
    SaveResult result;
    ShowSaved(trial, saved, after, options, result);
    return std::move(result.notStored);
}

int Set(Args args, std::ostream& out, std::ostream& err) {
    std::string entry;
    if (const std::string wrong = TakeEntry(args, entry); !wrong.empty())
        return UsageError(err, Utf8(Words::tr("set: %1").arg(Q(wrong))));
    const bool force = TakeFlag(args, "--force");
    const bool strict = TakeFlag(args, "--strict");
    if (args.empty() || args.front().empty())
        return UsageError(err, Utf8(Words::tr("set: missing FILE")));
    const std::string& path = args.front();
    if (IsOption(path))
        return UsageError(err, Utf8(Words::tr("set: unknown option \"%1\"").arg(Q(path))));

    // Every assignment is checked before the file is read or written.
    std::vector<Edit> edits;
    bool usable = true;
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        auto parsed = ParseAssignment(*it);
        if (auto* edit = std::get_if<Edit>(&parsed)) {
            edits.push_back(std::move(*edit));
        } else {
            Message(err, Utf8(Words::tr("set %1: %2")
                                  .arg(Q(Quoted(path)), Q(std::get<std::string>(parsed)))));
            usable = false;
        }
    }
    if (!usable)
        return kUsageError;
    if (RefuseNonFile(path, err))
        return kFileError;

    EditorForm form;
    EditingSession session;
    Bytes image;
    bool recognised = true;
    Report otherGame;
    if (const auto failed = Load(path, entry, form, session, err, force, strict ? &image : nullptr,
                                 &recognised, &otherGame))
        return *failed;
    // Another game's state is written only at the player's word, as the window asks first.
    if (!otherGame.empty()) {
        if (!force) {
            Message(err, Utf8(lang::Word(otherGame) + QLatin1Char(' ') +
                              Words::tr("Nothing was written. Give --force to write it anyway.")));
            return kFileError;
        }
        Message(err, Utf8(lang::Word(otherGame)));
    }
    // A picked character shows its stored name, unless the same call names it anew: names last.
    std::stable_partition(edits.begin(), edits.end(),
                          [](const Edit& e) { return e.control->codec != Codec::Name; });
    SaveOptions options;
    options.writeUnrecognised = force;
    // The save follows the load at once: a file that is still the same one holds what was read.
    options.trustFileIdentity = true;
    for (const Edit& edit : edits) {
        ApplyControlEdit(form, edit, session.rosterNameText);
        if (edit.control->kind == ControlKind::Box)
            options.typed.push_back({edit.control, edit.element, edit.text});
    }

    // --strict: a value that the save would clamp, keep or cut refuses the whole set before
    // anything is written. A file no layer knows is left to the save, which refuses it.
    if (strict && (recognised || force)) {
        const std::vector<StorageNote> notes = WouldNotStore(image, form, session, options);
        for (const StorageNote& note : notes) {
            const QString name = Q(ControlLabel(*note.control, note.element));
            const QString typed = Q(Quoted(note.typed));
            const QString why = lang::Word(note.reason);
            const QString stored = Q(note.control->nameLetters ? Quoted(note.stored) : note.stored);
            Message(err, Utf8(note.kept ? Words::tr("%1: %2 %3; the file would keep %4")
                                              .arg(name, typed, why, stored)
                                        : Words::tr("%1: %2 %3; it would be stored as %4")
                                              .arg(name, typed, why, stored)));
        }
        if (!notes.empty()) {
            Message(err, Utf8(Words::tr("set --strict: nothing was written to %1, since not every "
                                        "value would be stored as typed.")
                                  .arg(Q(Quoted(path)))));
            return kUsageError;
        }
    }
    const SaveResult saved = SaveFile(path, form, session, options);
    if (saved.status == SaveStatus::Unrecognised) {
        Message(err, Utf8(lang::Word(saved.message) + QLatin1Char(' ') +
                          Words::tr("Give --force to write it anyway.")));
        return kFileError;
    }
    if (saved.status != SaveStatus::Saved) {
        Message(err, Utf8(saved.message.empty() ? Words::tr("Cannot save %1.").arg(Q(Quoted(path)))
                                                : lang::Word(saved.message)));
        return kFileError;
    }
    // Scripts read the control's name, as they wrote it: `txtLevel.0: "xy" is not a number`.
    for (const StorageNote& note : saved.notStored)
        Message(err, Utf8(lang::Word(note.Sentence(ControlLabel(*note.control, note.element)))));
    out << Utf8(saved.nothingToSave ? lang::Word(saved.message)
                                    : Words::tr("Saved %1; its previous content is in %2.")
                                          .arg(Q(Quoted(path)), Q(Quoted(saved.backupPath))))
        << '\n'
        << std::flush;
    if (!saved.warning.empty())
        Message(err, Utf8(lang::Word(saved.warning)));
    // What another program wrote meanwhile is no longer in the file: a script must notice.
    return saved.writtenMeanwhile ? kFileError : kSuccess;
}

} // namespace

int Run(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err) {
    Args args = commandLine;
    std::string language;
    const std::string wrongLanguage = TakeLanguage(args, language);
    lang::UseLanguage(lang::PickLanguage(QString::fromStdString(language)), false);
    if (!wrongLanguage.empty())
        return UsageError(err, wrongLanguage);
    if (args.empty())
        return UsageError(err, Utf8(Words::tr("missing command")));
    const auto asksHelp = [](const std::string& arg) { return arg == "--help" || arg == "-h"; };
    if (std::any_of(args.begin(), args.end(), asksHelp) || args.front() == "help") {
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
    if (args.front() == "list")
        return List(rest, out, err);
    return UsageError(err, Utf8(Words::tr("unknown command \"%1\"").arg(Q(args.front()))));
}

} // namespace ardentide::cli
