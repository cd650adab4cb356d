#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"

/// The gallery's scenes: the files with a list of `objects` in the folders below content/gallery. A scene's name is its
/// path from there, as in "controls/Buttons".
namespace Gallery::Catalog {

/// Sorted. A file that cannot be parsed is listed too, so that opening it tells why.
std::vector<std::string> SceneNames();

/// Loads a scene in place of the others and adds an event system unless there is one. The topic may be left out of
/// the name. What goes wrong is logged and answered with null.
Engine::Ref<Engine::Scene> Open(std::string_view name);

/// Adds an event system to the active scene unless one is current.
void EnsureEventSystem();

}  // namespace Gallery::Catalog
