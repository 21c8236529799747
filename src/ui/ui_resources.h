#pragma once
// The pictures and help pages compiled into the program.

namespace ardentide::ui {

// Registers the resources; the window classes call it before they use one. The resources live in
// a static library, whose unreferenced parts the linker would otherwise leave out.
void EnsureResources();

} // namespace ardentide::ui
