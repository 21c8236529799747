#pragma once
// The engine knows no Qt, yet some of its texts reach a person: the front ends look each one up in
// their catalogue, under the context "io". ARDENTIDE_TEXT marks them where they are written, so
// that lupdate finds them (it reads the mark as QT_TRANSLATE_NOOP); the text itself is unchanged.

#define ARDENTIDE_TEXT(context, text) text

namespace ardentide {

inline constexpr const char* kTextContext = "io";

} // namespace ardentide
