#pragma once

#include <string>

#include "engine/core/object/Edition.h"

namespace Gallery {

/// Where the gallery's visitor is.
struct Place {
    std::string Scene;  // empty for the menu
    Engine::Edition Edition = Engine::Edition::ZR2025;
    float MenuScroll = 1.0f;  // normalised; 1 is the top
};

/// Shows the menu, or a scene with a button that leads back to it. In a window each move starts from a fresh process
/// state, so that no scene meets what another left behind. False when the scene did not open.
bool Show(const Place& place);

}  // namespace Gallery
