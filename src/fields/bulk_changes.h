#pragma once
// The orders of the General panel that a save carries out: all treasures taken, the item list
// rebuilt, randomised or cleared, and the skill tables filled.

#include "fields/editor_form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ardentide {

// The orders a save carries out, as the General panel gives them.
struct BulkOrders {
    bool treasures = false;                              // every treasure taken
    int itemList = kKeepItems;                           // the item list rebuilt, drawn, cleared
    std::array<bool, layout::kSkillTableCount> skills{}; // each skill table filled
    bool any() const;
    friend bool operator==(const BulkOrders&, const BulkOrders&) = default;
};

// The orders that form gives ("ON", an item-list option other than keeping it, checked boxes).
BulkOrders OrdersOf(const EditorForm& form);

// What a save carried out of orders, in a few words each (texts of the General panel's catalogue
// context, from the rows of the orders' controls), in the order a status line gives them: the
// item list, the treasures, the skill sets.
std::vector<const char*> OrdersCarriedOut(const BulkOrders& orders);

// One uniformly distributed draw r with 0 <= r < 1, in single precision.
using RandomDraw = std::function<float()>;

// A generator seeded from the clock; each save that draws a list takes a new one.
RandomDraw ClockSeededDraw();

// Item number stored for a random draw: the integer part of r x 255, plus 1 (1..255).
std::uint8_t RandomItemNumber(float r);

// Applies the three steps in order (treasure, item list, skills) to the image.
void ApplyBulkChanges(std::span<std::uint8_t> image, const EditorForm& form,
                      const RandomDraw& draw);

} // namespace ardentide
