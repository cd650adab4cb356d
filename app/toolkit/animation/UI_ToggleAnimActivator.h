#pragma once

#include "app/toolkit/animation/AnimActivator.h"

namespace Engine {
class Toggle;
}

namespace QBGame {

/// Plays the animators named after it, and those with "_ON" or "_OFF" after the name, when its toggle changes; can
/// also make the texts below bold while on.
class UI_ToggleAnimActivator : public AnimActivator {
public:
    static void Describe(Engine::TypeBuilder<UI_ToggleAnimActivator>& type);

    /// Plays again for the toggle's present value.
    void PlayAnim();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnToggleValueChanged(bool isOn);

    Engine::Ref<Engine::Toggle> m_Toggle;  // the first toggle found at creation when not set
    bool m_MirrorAnimWhenToggleIsTurnedOff = true;
    bool m_TurnTextBold = false;
};

}  // namespace QBGame
