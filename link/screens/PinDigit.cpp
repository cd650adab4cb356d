/*
 * Switches a digit cell between three looks by toggling the active and filled images; the empty
 * look is both of them off.
 */
#include "link/screens/PinDigit.h"

#include <string>

#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const Engine::Registered<PinDigit> c_PinDigitType;

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    image->GetGameObject()->SetActive(shown);
}

}  // namespace

void PinDigit::Describe(Engine::TypeBuilder<PinDigit>& type) {
    type.Method("SetActive", &PinDigit::SetActive);
    type.Method("SetEmpty", &PinDigit::SetEmpty);
}

void PinDigit::Awake() {
    QBBehaviour::Awake();
    FindComponent(m_EmptyImg, "Empty");
    FindComponent(m_ActiveImg, "Active");
    FindComponent(m_FilledImg, "Filled");
    FindComponent(m_Number, "Number");
    FindComponent(m_Underscore, "Underscore");
}

// Checks its parts before touching any, as the other setters do, so a cell with a missing part
// keeps its old look instead of changing halfway.
void PinDigit::SetActive() {
    if (!m_ActiveImg || !m_FilledImg || !m_Underscore) {
        return;
    }
    Show(m_ActiveImg, true);
    Show(m_FilledImg, false);
    m_Underscore->Play();
}

// Hides the cursor image and writes the number in decimal, so 7 shows "7"; the range is not
// checked, and 12 would show both digits.
void PinDigit::SetNumber(int number) {
    if (!m_ActiveImg || !m_FilledImg || !m_Number) {
        return;
    }
    Show(m_ActiveImg, false);
    Show(m_FilledImg, true);
    m_Number->SetText(std::to_string(number));
}

void PinDigit::SetEmpty() {
    if (!m_ActiveImg || !m_FilledImg) {
        return;
    }
    Show(m_ActiveImg, false);
    Show(m_FilledImg, false);
}

}  // namespace QBGame
