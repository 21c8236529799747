#include "fields/form_json.h"

#include "fields/form_controls.h"

#include <nlohmann/json.hpp>

namespace ardentide {
namespace {

using Json = nlohmann::ordered_json;

// The value of one element, as the window has it.
Json ElementValue(const Field& control, EditorForm& form, int element) {
    switch (control.kind) {
    case ControlKind::Box:
        return *control.text(form, element);
    case ControlKind::List:
        return *control.index(form, element);
    case ControlKind::Toggle:
        return form.cmdTres;
    case ControlKind::Options:
        return form.optItem;
    case ControlKind::Checks:
        return form.chkSkills[static_cast<std::size_t>(element)] ? 1 : 0;
    case ControlKind::Entries: {
        // As stored: the item byte too, since an item of the second bank past the catalogue has
        // no index.
        const ItemListEntry entry = *control.entry(form, element);
        const std::optional<int> index = CatalogueIndexOf(entry);
        return Json{{"entry", element + control.firstNumber},
                    {"index", index ? Json(*index) : Json(nullptr)},
                    {"item", entry.item},
                    {"flag", entry.flag}};
    }
    }
    return nullptr;
}

Json ControlValue(const Field& control, EditorForm& form) {
    if (IsSingle(control))
        return ElementValue(control, form, 0);
    Json values = Json::array();
    for (int element = 0; element < control.elements; ++element)
        values.push_back(ElementValue(control, form, element));
    return values;
}

} // namespace

std::string FormJson(const EditorForm& shown) {
    EditorForm form = shown; // the table's accessors take a form they may change
    Json object = Json::object();
    for (const Field& control : FormControls()) {
        object[std::string(control.name)] = ControlValue(control, form);
        if (control.codec == Codec::Character) {
            Json portraits = Json::array();
            for (const Portrait portrait : form.imgSlot)
                portraits.push_back(std::string(PortraitName(portrait)));
            object["imgSlot"] = std::move(portraits);
        }
    }
    // Names decoded from a file are valid UTF-8; anything else is shown, not refused.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace ardentide
