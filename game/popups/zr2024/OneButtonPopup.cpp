/*
 * Turns a call of the exposed OnButtonPressed method into an event that carries the pop-up, so one
 * handler can serve several dialogs.
 */
#include "game/popups/zr2024/OneButtonPopup.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<OneButtonPopup> c_OneButtonPopup2024Type("ZR2024.OneButtonPopup");

}  // namespace

void OneButtonPopup::Describe(Engine::TypeBuilder<OneButtonPopup>& type) {
    type.Method("OnButtonPressed", &OneButtonPopup::OnButtonPressed);
}

void OneButtonPopup::OnButtonPressed() {
    OnButtonPressedEvent.Raise(*this);
}

}  // namespace Quorvel::ZR2024
