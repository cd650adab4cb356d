#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Marks the panel of the customisation screen that lists incompatible items; the layout gives it its parts and it
/// has no behaviour of its own.
class IncompatibilityPanel : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<IncompatibilityPanel>& type);
};

}  // namespace Quorvel
