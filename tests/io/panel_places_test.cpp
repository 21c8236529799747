// The panels' table of places, which the window and the page both draw from: every field shown on
// a panel has one place, on the panel of its group, and no two controls cover each other or stand
// outside their frame.

#include "fields/field_table.h"
#include "fields/panel_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ardentide {
namespace {

using places::Box;

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PanelPlaces, EveryShownFieldHasOnePlaceOnThePanelOfItsGroup) {
    for (const Field& field : FormControls()) {
        SCOPED_TRACE(std::string(field.name));
        const places::ControlPlace* place = places::FindPlace(field.name);
        if (field.kind == ControlKind::Entries) { // the item list has a dialog of its own
            EXPECT_EQ(place, nullptr);
            continue;
        }
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->panel == places::Panel::Slot, field.group == FieldGroup::Slot);
        // A General panel's array has a box for each element, or rows.
        if (place->panel == places::Panel::General && field.elements > 1 && place->rowStep == 0) {
            EXPECT_EQ(place->at.size(), static_cast<std::size_t>(field.elements));
        }
    }
    int places = 0;
    for (const places::ControlPlace& place : places::ControlPlaces()) {
        EXPECT_NE(FindControl(place.control), nullptr) << place.control;
        EXPECT_EQ(places::FindPlace(place.control), &place) << place.control << " is placed twice";
        ++places;
    }
    EXPECT_GT(places, 0);
}

TEST(PanelPlaces, ControlsStayInTheirFrameAndCoverNoOther) {
    struct Placed {
        std::string what;
        std::string container; // a frame's id, or the slot's panel
        Box box;
    };
    std::vector<Placed> placed;
    const auto containerBox = [](const std::string& container) {
        for (const places::Frame& frame : places::GeneralFrames())
            if (frame.id == container)
                return Box{0, 0, frame.box.width, frame.box.height};
        return Box{0, 0, places::kPanelSize.width, places::kPanelSize.height};
    };
    for (const places::ControlPlace& place : places::ControlPlaces()) {
        const Field& field = *FindControl(place.control);
        const int elements = place.panel == places::Panel::Slot ? 1 : field.elements;
        const std::string container =
            place.panel == places::Panel::Slot ? "slot" : std::string(place.frame);
        for (int e = 0; e < elements; ++e)
            placed.push_back({ControlLabel(field, e), container, places::BoxOf(place, e)});
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Box inside = containerBox(placed[i].container);
        const Box& box = placed[i].box;
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.left + box.width <= inside.width &&
                    box.top + box.height <= inside.height)
            << placed[i].what << " stands outside " << placed[i].container;
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[j].container == placed[i].container) {
                EXPECT_FALSE(Overlap(box, placed[j].box))
                    << placed[i].what << " covers " << placed[j].what;
            }
    }
}

} // namespace
} // namespace ardentide
