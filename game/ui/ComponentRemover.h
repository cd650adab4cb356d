#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/screens/layers/IPreAwake.h"

namespace Quorvel {

/// Destroys a list of components, and then itself, at the last pre-awake pass of the screen scheduler, as its game
/// manager counts them. Main thread only.
class ComponentRemover : public Engine::Behaviour, public IPreAwake {
public:
    static void Describe(Engine::TypeBuilder<ComponentRemover>& type);

    void PreAwake(int callCount) override;

private:
    std::vector<Engine::Ref<Engine::Component>> m_Components;
};

}  // namespace Quorvel
