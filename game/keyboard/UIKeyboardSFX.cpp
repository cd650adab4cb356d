/*
 * Puts the keyboard's sound set under a registered type name and ties each sound field to a
 * content name, so content picks the events that the play methods in the header send out.
 */
#include "game/keyboard/UIKeyboardSFX.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIKeyboardSFX> c_UIKeyboardSFXType("Quorvel.UIKeyboardSFX");

}  // namespace

void UIKeyboardSFX::Describe(Engine::TypeBuilder<UIKeyboardSFX>& type) {
    type.Field("navigateKey", &UIKeyboardSFX::navigateKey);
    type.Field("navigateVertical", &UIKeyboardSFX::navigateVertical);
    type.Field("navigateEnter", &UIKeyboardSFX::navigateEnter);
    type.Field("deleteCharacter", &UIKeyboardSFX::deleteCharacter);
    type.Field("validateKey", &UIKeyboardSFX::validateKey);
    type.Field("toUpperCase", &UIKeyboardSFX::toUpperCase);
    type.Field("toLowerCase", &UIKeyboardSFX::toLowerCase);
}

}  // namespace Quorvel
