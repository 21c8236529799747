#pragma once
// Two save states compared as the window shows them: every control whose value differs, and how
// many other bytes of the work memory differ, so that a change no control shows is never hidden.

#include "common/bytes.h"
#include "fields/editor_form.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ardentide {

struct ControlDifference {
    std::string control; // as show and set name it: "txtMoney", "txtLevel.2"
    std::string name;    // the control alone: "txtLevel"
    int index = -1;   // the element of a control array as set numbers it; -1 for a single control
    std::string a, b; // the value each side shows (a list: its entry's label)
};

struct StateDifference {
    std::vector<ControlDifference> controls;
    std::size_t otherBytes = 0; // work-memory bytes outside every shown field that differ
    bool same() const { return controls.empty() && otherBytes == 0; }
};

// Compares two loaded states: their forms, and their work memories for the
// bytes no control shows. The General panel's orders are no part of a state and are not compared.
StateDifference CompareStates(const EditorForm& a, const Bytes& imageA, const EditorForm& b,
                              const Bytes& imageB);

} // namespace ardentide
