#pragma once

#include "engine/core/object/Edition.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

/// Waits that every routine may share: a wait holds no deadline of its own, so each routine that awaits one counts
/// from its own start. The three are made together at the first use, which reads the repeat delay of the game
/// manager's input module: use the class only once the game manager and its event system exist. Main thread only.
class StaticYieldInstructions {
public:
    static const Engine::Wait& EndOfFrame() { return Waits(Engine::Edition::ZR2025).endOfFrame; }
    /// Real time, as long as the input module's repeat delay when the waits were made.
    static const Engine::Wait& InputModuleRepeatDelay() { return Waits(Engine::Edition::ZR2025).repeatDelay; }
    static const Engine::Wait& HalfSecondRealtime() { return Waits(Engine::Edition::ZR2025).halfSecond; }

    struct Set {
        Engine::Wait endOfFrame;
        Engine::Wait repeatDelay;
        Engine::Wait halfSecond;
    };

    /// Those of the game manager of that edition.
    static const Set& Waits(Engine::Edition edition);
};

}  // namespace Quorvel
