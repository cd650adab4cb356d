#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Testing {

/// The active objects that a query names, in hierarchy order. A query is an object's name; "Card/Play" is a Play
/// anywhere below a Card; and the last part may be "text:Play again", the object whose label reads so.
std::vector<Engine::Ref<Engine::GameObject>> QueryObjects(std::string_view query);

/// The active objects as an indented list, with their place on the screen in pixels and their labels.
std::string DescribeScene();

}  // namespace Testing
