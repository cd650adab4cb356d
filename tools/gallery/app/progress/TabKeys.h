#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {
class TabToggles;
}

namespace Gallery {

/// Moves a 2024 tab group with L1 and R1, as the screens that hold one do, and selects its first tab when it starts.
/// Main thread only.
class TabKeys : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TabKeys>& type);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Quorvel::ZR2024::TabToggles> m_Tabs;
};

}  // namespace Gallery
