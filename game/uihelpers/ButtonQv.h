#pragma once

#include <functional>

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel::UI {

/// A button whose clicks come from its animator: the pressed state fires the click when it is left, and the
/// hovered state, when the animator has one, fires the hover when it is entered. Main thread only.
class ButtonQv : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ButtonQv>& type);

    /// The `button` field, else the button of this object, which is then kept.
    Engine::Ref<Engine::Button> Button();

    /// Drops the listeners of both states; logs an error when the animator has no pressed state.
    void InitQv();
    void AddListener(std::function<void()> action);
    /// Needs a hovered state.
    void AddHoverListener(std::function<void()> action);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Quorvel::UI
