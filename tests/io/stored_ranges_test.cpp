#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/form_controls.h"
#include "fields/stored_ranges.h"
#include "support/fixture.h"
#include "support/snes9x.h"

#include <gtest/gtest.h>

#include <string>

namespace ardentide {
namespace {

// The form after the image's values were changed to form's and the image loaded again.
EditorForm SavedAndReloaded(const Bytes& image, const EditorForm& form,
                            const EditingSession& loaded) {
    Bytes copy = test::WorkMemoryOf(image);
    RosterBytes roster = loaded.rosterBytes;
    ApplyForm(copy, form, roster, [] { return 0.5f; });
    EditorForm reloaded;
    EditingSession session;
    LoadImage(copy, reloaded, session);
    return reloaded;
}

std::int64_t Number(const std::string& text) {
    return std::stoll(text);
}

TEST(StoredRanges, EveryBoxOfTheWindowHasOne) {
    for (const Field& control : FormControls()) {
        const auto range = StoredRangeOf(control.name);
        EXPECT_EQ(range.has_value(), control.kind == ControlKind::Box) << control.name;
        if (range && range->textLength == 0) {
            EXPECT_LT(range->lowest, range->highest) << control.name;
        }
    }
}

// A range is what a save really keeps: both ends are stored and read back, and a number one step
// beyond either end, given as the player would type it, is not stored as given.
TEST(StoredRanges, BothEndsAreStoredAndOneStepBeyondIsNot) {
    Bytes image = test::MakeSaveState(7);
    EditorForm loadedForm;
    EditingSession loaded;
    LoadImage(test::WorkMemoryOf(image), loadedForm, loaded);

    for (const Field& box : FormControls()) {
        const auto range = StoredRangeOf(box.name);
        if (!range || range->textLength > 0)
            continue;
        const int last = box.elements - 1; // the last element, to reach the end of each array
        for (const std::int64_t end : {range->lowest, range->highest}) {
            EditorForm form = loadedForm;
            *box.text(form, last) = std::to_string(end); // a value loaded whole
            EditorForm reloaded = SavedAndReloaded(image, form, loaded);
            EXPECT_EQ(Number(*box.text(reloaded, last)), end) << box.name << " = " << end;
        }
        for (const std::int64_t beyond : {range->lowest - 1, range->highest + 1}) {
            EditorForm form = loadedForm;
            SetBoxText(form, box, last, std::to_string(beyond));
            EditorForm reloaded = SavedAndReloaded(image, form, loaded);
            const std::int64_t stored = Number(*box.text(reloaded, last));
            EXPECT_NE(stored, beyond) << box.name << " = " << beyond;
            EXPECT_GE(stored, range->lowest) << box.name;
            EXPECT_LE(stored, range->highest) << box.name;
        }
    }
}

TEST(StoredRanges, ANameKeepsItsLengthAndNoMore) {
    Bytes image = test::MakeSaveState(7);
    test::SetSlot(image, 0, test::zsnes::slot::kCharacter, 1);
    EditorForm form;
    EditingSession loaded;
    LoadImage(test::WorkMemoryOf(image), form, loaded);
    const auto range = StoredRangeOf("txtName");
    ASSERT_TRUE(range.has_value());
    const std::string longest(static_cast<std::size_t>(range->textLength), 'A');

    form.txtName[0] = longest + "B";
    EXPECT_EQ(SavedAndReloaded(image, form, loaded).txtName[0], longest);
}

} // namespace
} // namespace ardentide
