#pragma once

#include <functional>

#include "game/enums/GameEnums.h"

namespace Quorvel::ZR2024 {

/// What the state graphs ask of the 2024 input layer: whether a logical input was pressed in this update, or is
/// held. The input layer installs its answers; until then nothing is pressed, as in the app, where the layer's
/// per-update refresh does not run. Main thread only.
class MachineInput {
public:
    struct Queries {
        std::function<bool(InputId)> IsPressed;
        std::function<bool(InputId)> IsHeld;
    };

    static bool IsPressed(InputId input);
    static bool IsHeld(InputId input);
    /// Until the process state is reset.
    static void SetQueries(Queries queries);
};

}  // namespace Quorvel::ZR2024
