/*
 * Serves the page with JSON text: it loads save bytes into a form, replays the page's edits on
 * that form and computes saves in memory. Change, Notes, Save and Follow start from
 * session_.shownAtLoad and apply the differences between it and the values the page sends, so the
 * page, not the engine, holds the unsaved edits. A successful Save parks its result in pending_,
 * and Written moves it into file_, image_, form_ and session_. Open must succeed before Change,
 * Notes, Save, Follow or Compare, which throw std::logic_error otherwise. Open replaces these
 * members after a load has succeeded, and it drops a waiting save.
 */
#include "web/web_engine.h"

#include "common/contained.h"
#include "editing/follow_merge.h"
#include "editing/load_file.h"
#include "editing/save_file.h"
#include "editing/save_pipeline.h"
#include "fields/bulk_changes.h"
#include "fields/field_table.h"
#include "fields/form_controls.h"
#include "fields/form_json.h"
#include "fields/state_diff.h"
#include "fields/storage_notes.h"
#include "formats/opened_state.h"
#include "model/item_catalogue.h"
#include "model/item_search.h"
#include "web/report_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ardentide::web {
namespace {

using Json = nlohmann::ordered_json;

// A caption without text becomes JSON null, so the page can tell a missing caption from an empty
// one.
Json CatalogueJson(const CatalogueText& text) {
    if (text.text == nullptr)
        return nullptr;
    return Json{{"context", text.context}, {"text", text.text}};
}

// A null pointer must not reach the JSON string constructor, which would read characters through
// it.
Json OrNull(const char* text) {
    return text != nullptr ? Json(text) : Json(nullptr);
}

// The page reads these words, so renaming one changes the JSON interface. The switch has no
// default, which lets a compiler warn about a kind added without a word; a value outside the
// enumeration gives empty text.
const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Box:
        return "box";
    case ControlKind::List:
        return "list";
    case ControlKind::Toggle:
        return "toggle";
    case ControlKind::Options:
        return "options";
    case ControlKind::Checks:
        return "checks";
    case ControlKind::Entries:
        return "entries";
    }
    return "";
}

const char* GroupName(FieldGroup group) {
    switch (group) {
    case FieldGroup::General:
        return "general";
    case FieldGroup::Enemy:
        return "enemy";
    case FieldGroup::Slot:
        return "slot";
    case FieldGroup::Run:
        return "run";
    }
    return "";
}

const char* SideName(Side side) {
    switch (side) {
    case Side::None:
        return "none";
    case Side::Left:
        return "left";
    case Side::Right:
        return "right";
    case Side::Hours:
        return "hours";
    case Side::Minutes:
        return "minutes";
    }
    return "";
}

const char* CodecName(Codec codec) {
    switch (codec) {
    case Codec::None:
        return "None";
    case Codec::Time:
        return "Time";
    case Codec::Int32:
        return "Int32";
    case Codec::FoodHalves:
        return "FoodHalves";
    case Codec::Era:
        return "Era";
    case Codec::UInt16:
        return "UInt16";
    case Codec::UInt8:
        return "UInt8";
    case Codec::UInt24:
        return "UInt24";
    case Codec::Character:
        return "Character";
    case Codec::Name:
        return "Name";
    case Codec::ItemCode:
        return "ItemCode";
    case Codec::ItemList:
        return "ItemList";
    }
    return "";
}

// The panels name the captions of check boxes and option buttons under the General panel.
constexpr const char* kElementCaptionContext = "ardentide::ui::GeneralPanel";

// Controls that stand alone in the window although the table gives them several elements.
// An element's value in values (one object of show --json), or null where it is absent.
const Json& ElementOf(const Json& values, const Field& control, int element) {
    // Static because the function returns a reference: the shared null must outlive the call. The
    // other results point into values and live as long as it does.
    static const Json kAbsent;
    const auto it = values.find(std::string(control.name));
    if (it == values.end())
        return kAbsent;
    // A single control has its value directly under its name, not in an array, so element plays no
    // part here.
    if (IsSingle(control))
        return *it;
    // An array shorter than the control's elements counts as absent at its end: with two values in
    // the array, element 2 gives null.
    if (!it->is_array() || element >= static_cast<int>(it->size()))
        return kAbsent;
    return (*it)[static_cast<std::size_t>(element)];
}

// A value as an edit of its control, as `set` takes an assignment; a value the control cannot
// take is the page's fault, not the player's.
ControlEdit EditOf(const Field& control, int element, const Json& value) {
    ControlEdit edit;
    edit.control = &control;
    edit.element = element;
    // Builds the exception and leaves the throw to the caller, so the cases below share one
    // message with the offending value in it.
    const auto wrong = [&] {
        return std::invalid_argument("value " + value.dump() + " is not one " +
                                     std::string(control.name) + " takes");
    };
    switch (control.kind) {
    // Any string passes here, even one the field cannot store; this step checks the JSON type
    // alone.
    case ControlKind::Box:
        if (!value.is_string())
            throw wrong();
        edit.text = value.get<std::string>();
        break;
    case ControlKind::List:
        // The type is tested first because get<int>() throws an error of its own on text or an
        // object. With three entries the accepted values are 0, 1 and 2; 3 and -1 are refused.
        if (!value.is_number_integer() || value.get<int>() < 0 ||
            value.get<int>() >= static_cast<int>(control.entries.size()))
            throw wrong();
        edit.choice = value.get<int>();
        break;
    case ControlKind::Toggle:
        // The JSON has two constants for the toggle's states, which become choice 1 and 0.
        // Anything else, a plain true included, is refused unless it equals one of them.
        if (value != kTreasureOn && value != kTreasureOff)
            throw wrong();
        edit.choice = value == kTreasureOn ? 1 : 0;
        break;
    case ControlKind::Options:
        // Here the limit is the number of elements, not of entries: the group has one value, the
        // number of the picked button, so four buttons take 0 to 3.
        if (!value.is_number_integer() || value.get<int>() < 0 ||
            value.get<int>() >= control.elements)
            throw wrong();
        edit.choice = value.get<int>();
        break;
    case ControlKind::Checks:
        // Both numbers and booleans are accepted. The JSON library does not treat true as equal to
        // 1, which is why the choice below tests for each of them.
        if (value != 0 && value != 1 && !value.is_boolean())
            throw wrong();
        edit.choice = value == 1 || value == true ? 1 : 0;
        break;
    case ControlKind::Entries: {
        // An entry as show --json gives it, with the catalogue index put in (null or 0 empties
        // it), as `set itemList.K=INDEX` takes it.
        if (!value.is_object())
            throw wrong();
        // The const operator[] needs an existing key, hence the contains test. A missing index
        // becomes null and so empties the entry. The conditional yields a temporary whose life the
        // reference extends.
        const Json& index = value.contains("index") ? value["index"] : Json();
        if (index.is_null()) {
            edit.choice = 0;
            break;
        }
        // The index is a position in the control's own entries, so it must be below their number;
        // the entry's other members are not looked at.
        if (!index.is_number_integer() || index.get<int>() < 0 ||
            index.get<int>() >= static_cast<int>(control.entries.size()))
            throw wrong();
        edit.choice = index.get<int>();
        break;
    }
    }
    return edit;
}

// The edits that turn shown into values, in the table's order with the names last (a picked
// character shows its stored name unless the same save names it anew), as `set` applies them.
std::vector<ControlEdit> EditsBetween(const Json& shown, const Json& values) {
    // The edits hold copies of the texts and choices and a pointer to the control, so callers may
    // pass temporary JSON for both arguments.
    std::vector<ControlEdit> edits;
    for (const Field& control : FormControls()) {
        // A single control is visited once even if its table row has several elements; otherwise
        // its one value would give the same edit several times.
        const int count = IsSingle(control) ? 1 : control.elements;
        for (int element = 0; element < count; ++element) {
            const Json& value = ElementOf(values, control, element);
            // A value the page leaves out means no edit, so a partial object is enough. If shown
            // has 5 and 7 for two elements and values has 5 and 8, one edit results, for element
            // 1.
            if (value.is_null() || value == ElementOf(shown, control, element))
                continue;
            edits.push_back(EditOf(control, element, value));
        }
    }
    // Stable, so that the table's order survives inside both groups: name A, character, name B,
    // money becomes character, money, name A, name B.
    std::stable_partition(edits.begin(), edits.end(),
                          [](const ControlEdit& e) { return e.control->codec != Codec::Name; });
    return edits;
}

// Goes through the same text that the page receives, so that values sent back unchanged compare
// equal in EditsBetween.
Json FormValues(const EditorForm& form) {
    return Json::parse(FormJson(form));
}

// Adds the control's name and element to the sentence, so the page can attach the note to its box
// without reading the text.
Json NotesJson(const std::vector<StorageNote>& notes) {
    Json list = Json::array();
    for (const StorageNote& note : notes) {
        Json sentence = ReportJson(note.Sentence(ControlLabel(*note.control, note.element)));
        sentence["control"] = std::string(note.control->name);
        sentence["element"] = note.element;
        list.push_back(std::move(sentence));
    }
    return list;
}

// The entries member is present even when empty, so a failed open, save or comparison gives the
// page one shape to read.
Json Failure(const Report& error, const std::vector<std::string>& entries = {}) {
    return Json{{"ok", false}, {"error", ReportJson(error)}, {"entries", entries}};
}

// Writes compact text on one line. Bytes that are not valid UTF-8, which a file name or message
// may carry, are replaced instead of making dump throw.
std::string Text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The page's save: the bytes are handed to the browser, which writes them (or offers them as a
// download) after the save; until then nothing is the file's content.
class MemoryWriter final : public SaveWriter {
public:
    // Keeps a reference, not a copy: the bytes must outlive the writer and stay unchanged while
    // the save runs, as AlreadyHolds compares with them.
    explicit MemoryWriter(const Bytes& file) : file_(file) {}

    // With unchanged memory there is nothing to write, and the byte comparison is skipped. With
    // changed memory the whole file decides, so edits that lead to identical bytes count as held.
    bool AlreadyHolds(const OpenedState& state, bool memoryChanged) const override {
        return !memoryChanged || state.File() == file_;
    }
    // Reports success without touching anything, since the bytes leave through Keep.
    bool Write(OpenedState&, SaveResult&) override { return true; }
    // Leaves the saved file in session.loadedImage, where SaveInMemory picks it up, and copies the
    // work memory into image for the same caller.
    void Keep(OpenedState& state, EditingSession& session) override {
        image = state.Image();
        session.loadedImage = state.TakeFile();
    }

    Bytes image; // the work memory as saved

private:
    const Bytes& file_;
};

// A save of the opened file in memory, into file (the file as opened or as it is now).
struct MemorySave {
    SaveResult result;
    Bytes file;
    Bytes image;
    // The file and image are filled for a successful save alone; check this before using either.
    bool ok() const { return result.status == SaveStatus::Saved; }
};

// The form and session are passed on by reference and the save may change them, so callers hand in
// copies and keep the engine's own until the save is known to be written.
MemorySave SaveInMemory(const std::string& fileName, const Bytes& file, EditorForm& form,
                        EditingSession& session, const SaveOptions& options) {
    MemoryWriter writer(file);
    MemorySave saved;
    // SaveInto gets its own copy of the bytes, because the writer still needs the original for its
    // comparison.
    saved.result = SaveInto(fileName, Bytes(file), session.entry, form, session, options, writer);
    if (saved.ok()) {
        // Moved out, not copied: the session then no longer carries the file, and file_ holds the
        // bytes once Written has run.
        saved.file = std::move(session.loadedImage);
        saved.image = std::move(writer.image);
    }
    return saved;
}

} // namespace

std::string WebEngine::FieldsJson() {
    Json fields = Json::array();
    for (const Field& control : FormControls()) {
        // A null caption still takes its place as a JSON null, so positions in the array keep
        // matching element numbers.
        Json elementCaptions = Json::array();
        for (const char* caption : control.elementCaptions)
            elementCaptions.push_back(CatalogueJson({kElementCaptionContext, caption}));
        Json entries = Json::array();
        for (const std::string_view entry : control.entries)
            entries.push_back(std::string(entry));
        fields.push_back(Json{
            {"name", std::string(control.name)},
            {"kind", KindName(control.kind)},
            {"group", GroupName(control.group)},
            {"elements", control.elements},
            {"codec", CodecName(control.codec)},
            {"maxLength", control.maxLength},
            {"nameLetters", control.nameLetters},
            {"caption", CatalogueJson(control.caption)},
            {"side", SideName(control.side)},
            {"elementCaptions", std::move(elementCaptions)},
            {"entries", std::move(entries)},
            // A list of the item catalogue: the player finds its entries by part of a name.
            {"items", control.entries.data() == ItemCatalogue.data()},
            {"help",
             Json{{"caption", OrNull(control.helpCaption)},
                  {"meaning", OrNull(control.helpMeaning)},
                  {"range", OrNull(control.rangeCaption)},
                  {"where", control.where != nullptr ? CatalogueJson({"Words", control.where})
                                                     : Json(nullptr)}}},
        });
    }
    return Text(fields);
}

std::string WebEngine::ItemsContaining(const std::string& text) {
    // The qualified name is needed: unqualified, the call would find this member function and not
    // the search in the outer namespace.
    return Text(Json(ardentide::ItemsContaining(text)));
}

// Loads into local variables first and assigns the members after success, which is how a failed
// open leaves the earlier file usable.
std::string WebEngine::Open(Bytes bytes, const std::string& fileName, const std::string& entry) {
    EditorForm form;
    EditingSession session;
    Bytes image;
    // An exception from reading or loading becomes a failed LoadResult, so the page gets an error
    // object for an unreadable file and not a thrown exception.
    const LoadResult loaded = ReportingWhatIsThrown(
        [&] {
            OpenedState state = OpenState(fileName, std::move(bytes), entry);
            return LoadOpened(fileName, state, form, session, &image);
        },
        [&](Report::Value why) {
            LoadResult failed;
            failed.status = LoadStatus::Failed;
            failed.error = Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."), Quoted(fileName),
                                  std::move(why));
            return failed;
        });
    // Nothing of the engine has changed up to here; keep it so, as Follow also relies on a failed
    // open leaving the file in place.
    if (!loaded.ok())
        return Text(Failure(loaded.error, loaded.entries));
    // Follow passes fileName_ itself as the argument, so this can be a self-assignment, which
    // std::string allows.
    fileName_ = fileName;
    // A save still waiting belongs to the file opened before; left in place, a later Written would
    // put that file's bytes over this one.
    pending_.reset();
    // The bytes move from the session to file_, so the copies of session_ made by Notes and Save
    // do not copy the whole file too.
    file_ = std::move(session.loadedImage);
    image_ = std::move(image);
    form_ = form;
    session_ = std::move(session);
    open_ = true;
    // An archive's states, for a menu of them: an archive of one opens without asking.
    std::vector<std::string> entries;
    if (!session_.entry.empty()) {
        // The state read above ended with the lambda, so the list of entries needs another one,
        // made from a copy that leaves file_ intact.
        const OpenedState again = OpenState(fileName_, Bytes(file_), "\x01");
        entries = again.Entries();
    }
    return Text(Json{{"ok", true},
                     {"description", loaded.format},
                     {"entry", session_.entry},
                     {"entries", entries},
                     {"values", FormValues(form_)},
                     {"warning", ReportJson(loaded.warning)},
                     {"otherGame", ReportJson(loaded.notThisGame)}});
}

// Works on a local form and returns its values without storing them: the page must send the result
// back with its next call.
std::string WebEngine::Change(const std::string& values, const std::string& name, int element,
                              const std::string& value) {
    if (!open_)
        throw std::logic_error("no file is open");
    const Field* control = FindControl(name);
    if (control == nullptr)
        throw std::invalid_argument("unknown control " + name);
    // Begins at the loaded values, not at form_, since the edits are measured against the loaded
    // ones.
    EditorForm form = *session_.shownAtLoad;
    const Json shown = FormValues(form);
    for (const ControlEdit& edit : EditsBetween(shown, Json::parse(values)))
        ApplyControlEdit(form, edit, session_.rosterNameText);
    // Applied after the replay, so it acts on the form the page is showing, and applied even if
    // the value equals the loaded one.
    ApplyControlEdit(form, EditOf(*control, element, Json::parse(value)), session_.rosterNameText);
    return Text(FormValues(form));
}

// Runs a full save on copies and discards the bytes, so the notes come from the same code as those
// of Save. A pending save is not disturbed.
std::string WebEngine::Notes(const std::string& values) {
    if (!open_)
        throw std::logic_error("no file is open");
    EditorForm form = *session_.shownAtLoad;
    EditingSession session = session_;
    SaveOptions options;
    for (const ControlEdit& edit : EditsBetween(FormValues(form), Json::parse(values))) {
        ApplyControlEdit(form, edit, session.rosterNameText);
        // The text of edited boxes is passed along as typed, beside the form that the same edit
        // has already changed. Save does the same, which keeps both sets of notes alike.
        if (edit.control->kind == ControlKind::Box)
            options.typed.push_back({edit.control, edit.element, edit.text});
    }
    // The notes do not depend on the draw of a random list: it fills no box.
    options.draw = [] { return 0.0f; };
    // Save takes this switch from the page's force argument; here it is on without asking because
    // the result is thrown away.
    options.writeUnrecognised = true;
    const MemorySave saved = SaveInMemory(fileName_, file_, form, session, options);
    // A save that fails has no notes to show and gives an empty array; Save is where the page
    // learns the reason.
    return Text(saved.ok() ? NotesJson(saved.result.notStored) : Json::array());
}

std::string WebEngine::Save(const std::string& values, bool force, const Bytes* current) {
    if (!open_)
        throw std::logic_error("no file is open");
    // Cleared before anything can fail, so that after a failed save SavedBytes gives file_ and
    // Written throws, instead of both using an older result.
    pending_.reset();
    EditorForm form = *session_.shownAtLoad;
    EditingSession session = session_;
    SaveOptions options;
    options.writeUnrecognised = force;
    // Outside the guarded call below on purpose of kind: a value the control cannot take throws to
    // the caller, while a failure of the save itself becomes an error object.
    for (const ControlEdit& edit : EditsBetween(FormValues(form), Json::parse(values))) {
        ApplyControlEdit(form, edit, session.rosterNameText);
        if (edit.control->kind == ControlKind::Box)
            options.typed.push_back({edit.control, edit.element, edit.text});
    }
    // Replaces the bytes written into, not the reference for the edits: these are still measured
    // against the loaded values, so the other contents of current stay the base of the save.
    const Bytes& base = current != nullptr ? *current : file_;
    MemorySave saved =
        ReportingWhatIsThrown([&] { return SaveInMemory(fileName_, base, form, session, options); },
                              [&](Report::Value why) {
                                  MemorySave failed;
                                  failed.result.status = SaveStatus::Failed;
                                  failed.result.message =
                                      Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."),
                                             Quoted(fileName_), std::move(why));
                                  return failed;
                              });
    if (!saved.ok())
        return Text(Failure(saved.result.message));
    // Must be built before pending_ takes the form, because FormValues reads the form that is
    // moved away below.
    Json result = {{"ok", true},
                   {"nothingToSave", saved.result.nothingToSave},
                   {"values", FormValues(form)},
                   {"notes", NotesJson(saved.result.notStored)},
                   {"carriedOut", OrdersCarriedOut(saved.result.carriedOut)}};
    // The opened file stays as it was until Written. Without that call the next Save starts again
    // from the old bytes and finds the same edits.
    pending_ =
        Pending{std::move(saved.file), std::move(saved.image), std::move(form), std::move(session)};
    return Text(result);
}

std::string WebEngine::Follow(Bytes liveFile, const std::string& values) {
    if (!open_)
        throw std::logic_error("no file is open");
    // A copy, because Open below replaces session_ and with it the values that the player's edits
    // were measured against.
    const EditorForm before = *session_.shownAtLoad;
    EditorForm shown = before;
    for (const ControlEdit& edit : EditsBetween(FormValues(shown), Json::parse(values)))
        ApplyControlEdit(shown, edit, session_.rosterNameText);
    // Goes through Open so that the new reading replaces file, form and session together, and a
    // waiting save is dropped.
    const Json opened = Json::parse(Open(std::move(liveFile), fileName_, ""));
    if (!opened["ok"].get<bool>())
        return Text(Json{{"ok", false}, {"error", opened["error"]}});
    // Merges three forms: what the player sees, the old reading and the new one. If the old
    // reading was 100 and the new one is 120, a shown 100 becomes 120, while a shown 999 is the
    // player's edit and stays.
    const FollowMerge merge = MergeFollowed(shown, before, *session_.shownAtLoad);
    Json changes = Json::array();
    for (const FollowedChange& change : merge.changes)
        changes.push_back({{"control", std::string(change.control->name)},
                           {"element", change.element},
                           {"kept", change.kept},
                           {"gameText", change.gameText}});
    return Text(Json{{"ok", true},
                     {"values", FormValues(merge.shown)},
                     {"shownAtLoad", opened["values"]},
                     {"changes", std::move(changes)}});
}

// Returns a reference into the engine, so the bytes must be used or copied before the next Open,
// Follow, Save or Written.
const Bytes& WebEngine::SavedBytes() const {
    return pending_ ? pending_->file : file_;
}

void WebEngine::Written() {
    // A second call for the same save throws too, since the first one empties pending_.
    if (!pending_)
        throw std::logic_error("no save waits to be written");
    file_ = std::move(pending_->file);
    image_ = std::move(pending_->image);
    form_ = std::move(pending_->form);
    session_ = std::move(pending_->session);
    // Moving from its members leaves the optional engaged; without the reset SavedBytes would
    // return the emptied bytes instead of file_.
    pending_.reset();
}

std::string WebEngine::Compare(Bytes bytes, const std::string& fileName,
                               const std::string& entry) const {
    if (!open_)
        throw std::logic_error("no file is open");
    // Each side as a load reads it (the form after a save may show a name the file lacks).
    struct Side {
        EditorForm form;
        Bytes image;
        LoadResult loaded;
    };
    // Both sides go through this one function, so a difference cannot come from two ways of
    // loading. Exceptions are not turned into error objects here and reach the caller.
    const auto read = [](const std::string& name, Bytes file, const std::string& state) {
        Side side;
        EditingSession session;
        OpenedState opened = OpenState(name, std::move(file), state);
        side.loaded = LoadOpened(name, opened, side.form, session, &side.image);
        return side;
    };
    // Reads a copy of file_, the content as opened or last written; unsaved edits on the page and
    // a waiting save take no part.
    const Side a = read(fileName_, Bytes(file_), session_.entry);
    const Side b = read(fileName, std::move(bytes), entry);
    if (!a.loaded.ok())
        return Text(Failure(a.loaded.error, a.loaded.entries));
    if (!b.loaded.ok())
        return Text(Failure(b.loaded.error, b.loaded.entries));
    // As `ardentide-cli diff --json` prints it.
    const StateDifference difference = CompareStates(a.form, a.image, b.form, b.image);
    Json controls = Json::array();
    for (const ControlDifference& d : difference.controls) {
        Json row = {{"control", d.name}};
        // A negative index marks a control without numbered elements, and its row gets no index.
        // Otherwise index 2 of a control whose firstNumber is 1 is given as 3.
        if (d.index >= 0) // numbered as `set` numbers the control's elements
            row["index"] = d.index + FindControl(d.name)->firstNumber;
        row["a"] = d.a;
        row["b"] = d.b;
        controls.push_back(std::move(row));
    }
    return Text(Json{
        {"ok", true}, {"controls", std::move(controls)}, {"otherBytes", difference.otherBytes}});
}

} // namespace ardentide::web
