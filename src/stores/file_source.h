#pragma once
// A state kept in a file: read whole, replaced atomically, with its backups beside it.

#include "stores/source.h"

namespace ardentide {

std::unique_ptr<Source> OpenFileSource(const std::string& path);

} // namespace ardentide
