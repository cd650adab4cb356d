#pragma once

#include "engine/core/object/Edition.h"
#include "engine/core/object/Object.h"

namespace Quorvel {

/// Selects a scene object in the UI event system of a game manager. Main thread only.
class InputUtils {
public:
    /// Given a scene object that shows in the hierarchy, or a component on one, selects that object through the 2025
    /// game manager's event system and answers true; anything else selects nothing and answers false.
    static bool SelectIfValid(Engine::Object* object) { return SelectIfValid(object, Engine::Edition::ZR2025); }

    /// The same through the game manager of that edition.
    static bool SelectIfValid(Engine::Object* object, Engine::Edition edition);
};

}  // namespace Quorvel
