#pragma once
// Every layer the editor knows, in the order they are tried.

#include "formats/layer.h"

#include <span>

namespace ardentide::layers {

std::span<const Layer* const> AllLayers();

} // namespace ardentide::layers
