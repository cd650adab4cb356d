#pragma once

#include "game/behaviours/EngineEventSmb.h"

namespace Quorvel::ZR2024 {

/// Marks the animator state in which a 2024 pause panel appears; its event fires when the state is left. Main thread
/// only.
class PauseAppearSmb : public EngineEventSmb {
public:
    static void Describe(Engine::TypeBuilder<PauseAppearSmb>& /*type*/) {}
};

}  // namespace Quorvel::ZR2024
