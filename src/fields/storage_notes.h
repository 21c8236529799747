#pragma once
// What a save did with the texts the player typed: every text that the file does not hold as
// typed (not a number, out of the field's range, not whole, a name the game cannot hold) is named
// in one sentence, so that neither the window nor the command line drops input silently.

#include "common/report.h"
#include "fields/editor_form.h"
#include "fields/form_controls.h"

#include <span>
#include <string>
#include <vector>

namespace ardentide {

// A box's text as the player typed it.
struct TypedText {
    const Field* control = nullptr;
    int element = 0;
    std::string text;
};

// The boxes whose text differs from what the load showed, with their texts.
std::vector<TypedText> EditedBoxes(const EditorForm& form, const EditorForm& shownAtLoad);

// A typed text that the save did not store as typed: which box, what was typed, why, and what
// the file holds now. The box is data, so that each front end names it its own way: the command
// line by the control's name, the window by its caption.
struct StorageNote {
    const Field* control = nullptr;
    int element = 0;
    std::string typed;
    Report reason;      // "is not a number"
    std::string stored; // what the file holds now, as the box shows it
    bool kept = false;  // the file kept its value (else it stored another)

    // The sentence with the box called name: `txtMoney: "abc" is not a number; kept 1200`.
    Report Sentence(Report::Value name) const;
};

// One note per typed text that the save did not store as typed. before is the form as the load
// showed it, after the form as the reload after the save shows it.
std::vector<StorageNote> NotStoredAsTyped(std::span<const TypedText> typed,
                                          const EditorForm& before, const EditorForm& after);

} // namespace ardentide
