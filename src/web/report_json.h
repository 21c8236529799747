#pragma once
// A report as the page words it: {text, context, values}, each value text or a report of its own
// (web/engine.js describes the object).

#include "common/report.h"
#include "common/texts.h"

#include <nlohmann/json.hpp>

namespace ardentide::web {

inline nlohmann::ordered_json ReportJson(const Report& report) {
    if (report.empty())
        return nullptr;
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const Report::Value& value : report.values)
        values.push_back(value.report ? ReportJson(*value.report)
                                      : nlohmann::ordered_json(value.text));
    return {{"text", report.text}, {"context", kTextContext}, {"values", std::move(values)}};
}

} // namespace ardentide::web
