// Writes what the page needs from the engine's tables when the page is built:
//   site-tables places            the panels' places, as an ES module. The page draws its panels
//                                 from it, so that a control's place is written once, in
//                                 src/fields/panel_places.cpp.
//   site-tables manifest JSON     the app manifest JSON (web/manifest.webmanifest's text) with the
//                                 file handlers of the save states the editor reads, from
//                                 src/formats/readable_formats.h. (The text is an argument:
//                                 compiled for node, the program gets no standard input.)

#include "fields/panel_places.h"
#include "formats/file_types.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
namespace places = ardentide::places;

Json BoxJson(const places::Box& box) {
    return Json::array({box.left, box.top, box.width, box.height});
}

Json PointJson(const places::Point& point) {
    return Json::array({point.left, point.top});
}

std::string Text(std::string_view text) {
    return std::string(text);
}

Json Places() {
    Json frames = Json::array();
    for (const places::Frame& frame : places::GeneralFrames())
        frames.push_back(
            {{"id", Text(frame.id)}, {"caption", frame.caption}, {"box", BoxJson(frame.box)}});
    Json general = Json::object(), slot = Json::object();
    for (const places::ControlPlace& place : places::ControlPlaces()) {
        Json where = Json::object();
        if (place.panel == places::Panel::General)
            where["frame"] = Text(place.frame);
        if (place.labelled)
            where["label"] = PointJson(place.label);
        if (place.rowStep != 0)
            where["rows"] = place.rowStep;
        if (place.panel == places::Panel::General) {
            Json at = Json::array();
            for (const places::Box& box : place.at)
                at.push_back(BoxJson(box));
            where["at"] = at;
            general[Text(place.control)] = where;
        } else {
            where["at"] = BoxJson(place.at.front());
            slot[Text(place.control)] = where;
        }
    }
    Json rules = Json::array();
    for (const int top : places::kRuleTops)
        rules.push_back(top);
    return {{"GENERAL_FRAMES", frames},
            {"GENERAL_PLACES", general},
            {"SLOT_PLACES", slot},
            {"SLOT_RULES", rules},
            {"RULE_LEFT", places::kRuleLeft},
            {"RULE_RIGHT", places::kRuleRight},
            {"PORTRAIT_AT", PointJson(places::kPortrait)},
            {"PANEL_SIZE", Json::array({places::kPanelSize.width, places::kPanelSize.height})},
            {"BOX_HEIGHT", places::kBoxHeight},
            {"LIST_HEIGHT", places::kListHeight}};
}

constexpr std::string_view kFileHandlers = "file_handlers";

int WriteManifest(const std::string& text) {
    Json manifest;
    try {
        manifest = Json::parse(text);
    } catch (const Json::parse_error& error) {
        std::cerr << "site-tables manifest: the manifest is not JSON: " << error.what() << "\n";
        return 1;
    }
    if (!manifest.is_object() || manifest.contains(kFileHandlers)) {
        std::cerr << "site-tables manifest: the manifest must be an object without "
                  << kFileHandlers << ": they are written from the engine's formats\n";
        return 1;
    }
    manifest[std::string(kFileHandlers)] = Json::parse(ardentide::FileHandlersJson());
    std::cout << manifest.dump(2) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string table = argc > 1 ? argv[1] : "";
    if (table == "places" && argc == 2) {
        std::cout << "// Generated when the page is built, from the panels' table of places.\n"
                  << "export const PLACES = " << Places().dump(4) << ";\n";
        return 0;
    }
    if (table == "manifest" && argc == 3)
        return WriteManifest(argv[2]);
    std::cerr << "usage: site-tables places | site-tables manifest JSON\n";
    return 2;
}
