#pragma once

#include "game/behaviours/EngineEventSmb.h"

namespace Quorvel {

/// The event that a button's pressed state fires when it is left. Main thread only.
class ButtonPressedSmb : public EngineEventSmb {
public:
    static void Describe(Engine::TypeBuilder<ButtonPressedSmb>&) {}
};

}  // namespace Quorvel
