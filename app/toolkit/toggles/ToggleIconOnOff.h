#pragma once

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Toggle;
}

namespace QBGame {

/// Shows one icon while its toggle is on and the other while it is off, following every change.
class ToggleIconOnOff : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ToggleIconOnOff>& type);

    void OnValueChanged(bool isOn);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Toggle> m_Toggle;
    Engine::Ref<Engine::GameObject> m_OnIcon;
    Engine::Ref<Engine::GameObject> m_OffIcon;
};

}  // namespace QBGame
