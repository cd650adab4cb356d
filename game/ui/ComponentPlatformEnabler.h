#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Switches a component on or off at start. Of its per-platform flags only `Default` is read, since the app runs on
/// phones. Main thread only.
class ComponentPlatformEnabler : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ComponentPlatformEnabler>& type);

protected:
    void Start() override { m_Behaviour->SetEnabled(m_Default); }

private:
    Engine::Ref<Engine::Behaviour> m_Behaviour;
    bool m_PS4 = false;
    bool m_Switch = false;
    bool m_XboxOne = false;
    bool m_Default = false;
};

}  // namespace Quorvel
