#pragma once
// The engine tells what went wrong as a Report. What the standard library throws on the way (the
// memory that cannot be had, a file system call that fails) becomes one too at each entry point,
// so that nothing thrown reaches a front end's event loop or its main.

#include "common/report.h"

#include <exception>
#include <new>
#include <string>

namespace ardentide {

// Returns body(), or, when it throws, failed(reason) with reason saying what went wrong.
template <typename Body, typename Failed>
auto ReportingWhatIsThrown(Body&& body, Failed&& failed) -> decltype(body()) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return failed(Report(ARDENTIDE_TEXT("io", "there is not enough memory")));
    } catch (const std::exception& thrown) {
        return failed(std::string(thrown.what()));
    }
}

} // namespace ardentide
