#pragma once

#include "engine/scene/GameObject.h"

namespace Quorvel {

/// One object to switch on or off.
struct ActivateObject {
    static void Describe(Engine::TypeBuilder<ActivateObject>& type);

    /// A missing object is skipped.
    void Activate() const;

    Engine::Ref<Engine::GameObject> gameObject;
    bool activate = false;
};

}  // namespace Quorvel
