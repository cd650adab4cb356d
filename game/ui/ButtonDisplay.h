#pragma once

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// Base of the animated buttons: keeps the "new" and "locked" flags and hands each to the animator's boolean of
/// that name as it is set. Subclasses use the label and the button themselves. Main thread only.
class ButtonDisplay : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ButtonDisplay>& type);

    bool New() const { return m_New; }
    void SetNew(bool isNew);
    bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool isLocked);

    const Engine::Ref<Engine::Text>& Label() const { return m_Text; }
    const Engine::Ref<Engine::Button>& GetButton() const { return m_Button; }

protected:
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Button> m_Button;

private:
    bool m_New = false;
    bool m_IsLocked = false;
};

}  // namespace Quorvel
