/*
 * Turns a sorting layer's name into a number by its place in a back-to-front list.
 */
#include "engine/graphics/rendering/SortingLayers.h"

#include <algorithm>
#include <array>

namespace Engine::SortingLayers {

namespace {

constexpr std::array<std::string_view, 5> c_LayerNames = {"Background", "Default", "Foreground", "UI", "Overlay"};
// Must match the position of "Default" in the list: "Background" becomes 0 - 1 = -1, and "UI" 3 -
// 1 = 2.
constexpr int c_LayersBehindDefault = 1;

}  // namespace

std::span<const std::string_view> Names() {
    return c_LayerNames;
}

int Value(std::string_view name) {
    const auto found = std::ranges::find(c_LayerNames, name);
    return found == c_LayerNames.end() ? 0 : static_cast<int>(found - c_LayerNames.begin()) - c_LayersBehindDefault;
}

}  // namespace Engine::SortingLayers
