#pragma once
// show --follow: after what show prints, the values that change, one line each with the time,
// read again about once a second until Ctrl+C (or SIGTERM) ends it.

#include "common/bytes.h"
#include "fields/editor_form.h"

#include <iosfwd>
#include <string>

namespace ardentide::cli {

// form and image: what was shown first. Returns the exit status: success when interrupted, a
// file error when the source stops answering (said on err).
int Follow(const std::string& path, const std::string& entry, EditorForm form, Bytes image,
           std::ostream& out, std::ostream& err);

} // namespace ardentide::cli
