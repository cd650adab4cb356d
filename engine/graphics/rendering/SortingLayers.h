#pragma once

#include <span>
#include <string_view>

namespace Engine::SortingLayers {

/// Back to front: "Background", "Default", "Foreground", "UI", "Overlay".
std::span<const std::string_view> Names();

/// A layer's place among the others. "Default" is 0, and so is a name that is not listed.
int Value(std::string_view name);

}  // namespace Engine::SortingLayers
