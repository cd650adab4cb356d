#pragma once

#include "game/helpers/InputUtils.h"

namespace Quorvel::ZR2024 {

/// The 2024 form of the selection helper, through the 2024 game manager. Main thread only.
class InputUtils {
public:
    static bool SelectIfValid(Engine::Object* object) {
        return Quorvel::InputUtils::SelectIfValid(object, Engine::Edition::ZR2024);
    }
};

}  // namespace Quorvel::ZR2024
