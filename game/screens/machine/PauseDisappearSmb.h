#pragma once

#include "game/behaviours/EngineEventSmb.h"

namespace Quorvel::ZR2024 {

/// Marks the animator state in which a 2024 pause panel disappears; its event fires when the state is left. Main thread
/// only.
class PauseDisappearSmb : public EngineEventSmb {
public:
    static void Describe(Engine::TypeBuilder<PauseDisappearSmb>& /*type*/) {}
};

}  // namespace Quorvel::ZR2024
