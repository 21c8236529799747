/*
 * Compares and changes the values of a form through the accessors of the table of fields, so one
 * loop or one switch on the control's kind serves its rows. ApplyControlEdit hands text to
 * SetBoxText, which applies the box's clamp, and list choices to PickListEntry, which sends
 * characters on to PickCharacter. Element and choice are not checked here, so callers must pass
 * ones the control has.
 */
#include "fields/form_controls.h"

#include "fields/control_behaviour.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ardentide {

bool SameValues(const EditorForm& a, const EditorForm& b) {
    EditorForm x = a, y = b; // the table's accessors hand out writable fields
    for (const Field& control : FormControls()) {
        for (int element = 0; element < control.elements; ++element) {
            // The kind is tested before the accessor is called, since a row leaves the accessors
            // of other kinds null. Texts are compared as strings, so "7" and "07" count as
            // different.
            if (control.kind == ControlKind::Box &&
                *control.text(x, element) != *control.text(y, element))
                return false;
            if (control.kind == ControlKind::List &&
                *control.index(x, element) != *control.index(y, element))
                return false;
            if (control.kind == ControlKind::Entries &&
                *control.entry(x, element) != *control.entry(y, element))
                return false;
        }
    }
    return true;
}

void SetBoxText(EditorForm& form, const Field& box, int element, std::string_view text) {
    std::string& target = *box.text(form, element);
    // A limit of 0 means no clamp: the text is stored unchanged, even when empty.
    target = box.clampLimit > 0 ? ClampToRange(text, box.clampLimit) : std::string(text);
}

void PickListEntry(EditorForm& form, const Field& list, int element, int entry,
                   const RosterNameTexts& names) {
    if (list.codec == Codec::Character)
        PickCharacter(form, element, entry, names);
    else
        *list.index(form, element) = entry;
}

void ApplyControlEdit(EditorForm& form, const ControlEdit& edit, const RosterNameTexts& names) {
    const Field& control = *edit.control;
    switch (control.kind) {
    case ControlKind::Box:
        SetBoxText(form, control, edit.element, edit.text);
        break;
    case ControlKind::List:
        PickListEntry(form, control, edit.element, edit.choice, names);
        break;
    case ControlKind::Toggle:
        form.cmdTres = edit.choice ? kTreasureOn : kTreasureOff;
        break;
    case ControlKind::Options:
        form.optItem = edit.choice;
        break;
    case ControlKind::Checks:
        form.chkSkills[static_cast<std::size_t>(edit.element)] = edit.choice != 0;
        break;
    // The whole entry is replaced, its flag byte as well as its item.
    case ControlKind::Entries:
        *control.entry(form, edit.element) = EntryHolding(edit.choice);
        break;
    }
}

} // namespace ardentide
