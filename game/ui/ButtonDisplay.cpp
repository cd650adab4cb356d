/*
 * Binds the button's parts and flags to content, and stores each flag before passing it to the
 * animator.
 */
#include "game/ui/ButtonDisplay.h"

namespace Quorvel {
namespace {

const Engine::Registered<ButtonDisplay> c_ButtonDisplayType;

}  // namespace

void ButtonDisplay::Describe(Engine::TypeBuilder<ButtonDisplay>& type) {
    type.Field("animator", &ButtonDisplay::m_Animator);
    type.Field("text", &ButtonDisplay::m_Text);
    type.Field("button", &ButtonDisplay::m_Button);
    // This field and the next bind the members directly, not through the setters, so loading a
    // value does not by itself tell the animator.
    type.Field("_new", &ButtonDisplay::m_New);
    type.Field("_isLocked", &ButtonDisplay::m_IsLocked);
}

void ButtonDisplay::SetNew(bool isNew) {
    m_New = isNew;
    m_Animator->SetBool("New", isNew);
}

void ButtonDisplay::SetIsLocked(bool isLocked) {
    m_IsLocked = isLocked;
    m_Animator->SetBool("IsLocked", isLocked);
}

}  // namespace Quorvel
