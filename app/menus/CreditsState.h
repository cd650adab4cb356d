#pragma once

#include <memory>

#include "app/menus/MenuState.h"

namespace Engine {
class ScrollRect;
}

namespace ZADidaz {
class QBTimer;
}

namespace QBGame {

/// The game template's credits: 0.7 s after they show, they scroll from top to bottom by themselves (14 ms per unit
/// of height, slow at both ends) until the user drags them. Closing returns to the screen named by the exchange
/// value `PreCreditsState`. No machine of the app registers it. Main thread only.
class CreditsState : public MenuState {
public:
    CreditsState();

    void Enter() override;
    void Exit() override;
    /// The credits leave only by closing.
    bool CanMoveTo(FSMState* /*nextState*/) override { return false; }
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;

    void OnScrollRectValueChanged(Engine::Vector2 position);
    void SetAutoScrollValue(float t);

    bool IsAutoScrolling() const;

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::GameObject> m_Content;
    float m_TimeBeforeAutoScroll = -1.0f;
    std::shared_ptr<ZADidaz::QBTimer> m_AutoScroll;
};

}  // namespace QBGame
