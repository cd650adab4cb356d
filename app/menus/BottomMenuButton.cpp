/*
 * Looks up a tab's button and animators when it wakes, then plays them together to switch the tab
 * between current and normal. The button's interactable flag doubles as the record of which look
 * the tab has.
 */
#include "app/menus/BottomMenuButton.h"

#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/ui/controls/Button.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const Engine::Registered<BottomMenuButton> c_BottomMenuButtonType;

Engine::Ref<UI_CommonAnimator> AnimatorOf(Engine::GameObject* tab, std::string_view name) {
    return ZADidaz::Finder::FindComponent<UI_CommonAnimator>(tab, name);
}

}  // namespace

void BottomMenuButton::Describe(Engine::TypeBuilder<BottomMenuButton>& type) {
    type.Field("m_ButtonType", &BottomMenuButton::m_ButtonType);
    type.Field("m_ActiveOnline", &BottomMenuButton::m_ActiveOnline);
    type.Field("m_ActiveOffline", &BottomMenuButton::m_ActiveOffline);
    type.Field("m_Separator", &BottomMenuButton::m_Separator);
}

void BottomMenuButton::Awake() {
    QBBehaviour::Awake();
    Engine::GameObject* tab = GetGameObject();
    m_Button = tab->GetComponent<Engine::Button>();
    // The lookups go by child name, so renaming one of these objects in the layout leaves its
    // animator empty.
    m_IconAnimator = AnimatorOf(tab, "Icon");
    m_IconFilledAnimator = AnimatorOf(tab, "IconFilled");
    m_GlowAnimator = AnimatorOf(tab, "Glow");
    m_TextAnimator = AnimatorOf(tab, "MenuName");
}

void BottomMenuButton::PlayAnimation(bool mirrored) {
    // The name animator is not required here; without one of the others the tab doesn't change at
    // all.
    if (!m_Button || !m_IconAnimator || !m_IconFilledAnimator || !m_GlowAnimator) {
        return;
    }
    // Skips a repeated call: after PlayAnimation(false) the flag is false, so a second false
    // equals it and nothing replays.
    if (m_Button->Interactable() == mirrored) {
        return;
    }
    m_Button->SetInteractable(mirrored);
    m_IconAnimator->Play(mirrored);
    m_IconFilledAnimator->Play(mirrored);
    m_GlowAnimator->Play(mirrored);
    if (m_TextAnimator) {
        m_TextAnimator->Play(mirrored);
    }
}

}  // namespace QBGame
