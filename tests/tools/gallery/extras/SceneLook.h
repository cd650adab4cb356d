#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Gallery {

/// The names from the root down to the object.
std::string PlaceOf(const Engine::GameObject& object);

/// What a person sees of the scenes at one moment: the frame as drawn, and each active object by its place, with its
/// placement and what its graphics show (colour, text, sprite).
struct SceneLook {
    std::map<std::string, std::string> Objects;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Frame;

    static SceneLook Now();
};

/// Whether `after` differs from `before` in what did not change on its own between `earlier` and `before`: an object
/// that an animation moved or a pixel that it repainted in that time is left out of the comparison.
bool ChangedBeyondItsOwn(const SceneLook& earlier, const SceneLook& before, const SceneLook& after);

}  // namespace Gallery
