#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Gradient.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Toggle;
}

namespace QBGame {

class UI_CommonAnimator;

/// Shows the state of the toggle beside it: its "OnText", "OffText" and "Dot" fade between two colours as the
/// toggle's "Toggle" animations play forwards or back. It follows every change, even while the UI is locked.
class OnOffToggle : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<OnOffToggle>& type);

    static Engine::Gradient GetColorGradient(Engine::Color first, Engine::Color second);

    void InitializeToggle(bool isOn);
    void OnValueChanged(bool isOn);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Toggle> m_Toggle;
    Engine::Ref<UI_CommonAnimator> m_Dot;
    Engine::Color m_DotOnColor = Engine::Color::White();
    Engine::Color m_DotOffColor = Engine::Color::White();
    Engine::Ref<UI_CommonAnimator> m_OnText;
    Engine::Ref<UI_CommonAnimator> m_OffText;
    Engine::Color m_TextSelectedColor = Engine::Color::White();
    Engine::Color m_TextUnselectedColor = Engine::Color::White();
};

}  // namespace QBGame
