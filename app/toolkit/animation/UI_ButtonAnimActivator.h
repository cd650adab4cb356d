#pragma once

#include "app/toolkit/animation/AnimActivator.h"

namespace Engine {
class Button;
}

namespace QBGame {

/// Plays the animators named after it, forwards, when its button is clicked.
class UI_ButtonAnimActivator : public AnimActivator {
public:
    static void Describe(Engine::TypeBuilder<UI_ButtonAnimActivator>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;  // the first button found at creation when not set
};

}  // namespace QBGame
