/*
 * Relays selection, deselection and clicks from a key to its keyboard, and shows or hides the
 * key's selected-objects. Selecting hides them first and the keyboard then scrolls the key into
 * view; they are shown once that scroll has ended. A key with no keyboard set still toggles its
 * objects but reports nothing.
 */
#include "game/keyboard/BaseUIKeyboardButton.h"

#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/keyboard/UIKeyboardSymbolDisplay.h"

namespace Quorvel {
namespace {

const Engine::Registered<BaseUIKeyboardButton> c_BaseUIKeyboardButtonType("Quorvel.BaseUIKeyboardButton");
const Engine::Registered<UIKeyboardLetterDisplay> c_UIKeyboardLetterDisplayType("Quorvel.UIKeyboardLetterDisplay");
const Engine::Registered<UIKeyboardSymbolDisplay> c_UIKeyboardSymbolDisplayType("Quorvel.UIKeyboardSymbolDisplay");

}  // namespace

void BaseUIKeyboardButton::Describe(Engine::TypeBuilder<BaseUIKeyboardButton>& type) {
    type.Field("keyboard", &BaseUIKeyboardButton::keyboard);
    type.Field("topRow", &BaseUIKeyboardButton::topRow);
    type.Field("buttonSelectedObjects", &BaseUIKeyboardButton::buttonSelectedObjects);
    type.Property("Value", &BaseUIKeyboardButton::Value, &BaseUIKeyboardButton::SetValue);
    type.Method("OnClick", &BaseUIKeyboardButton::OnClick);
    type.Method("OnScrollEnded", &BaseUIKeyboardButton::OnScrollEnded);
}

void UIKeyboardSymbolDisplay::Describe(Engine::TypeBuilder<UIKeyboardSymbolDisplay>& type) {
    type.Field("Image", &UIKeyboardSymbolDisplay::Image);
}

void BaseUIKeyboardButton::OnSelect(Engine::BaseEventData& /*event*/) {
    // Hidden before the keyboard is told: should the scroll end inside that call, hiding
    // afterwards would undo the showing.
    ActivateButtonSelectedObjects(false);
    if (keyboard) {
        keyboard->OnSelectButton(this);
    }
}

void BaseUIKeyboardButton::OnDeselect(Engine::BaseEventData& /*event*/) {
    ActivateButtonSelectedObjects(false);
    // The 2024 keyboard keeps no selected flag.
    if (keyboard && GetEdition() != Engine::Edition::ZR2024) {
        keyboard->OnDeselectButton();
    }
}

void BaseUIKeyboardButton::OnClick() {
    if (keyboard) {
        // The keyboard tells letter keys from word keys by their runtime type, not by their value.
        keyboard->OnButtonPressed(this);
    }
}

void BaseUIKeyboardButton::OnScrollEnded() {
    ActivateButtonSelectedObjects(true);
}

void BaseUIKeyboardButton::ActivateButtonSelectedObjects(bool active) {
    for (const Engine::Ref<Engine::GameObject>& object : buttonSelectedObjects) {
        // Empty slots in the list are skipped.
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace Quorvel
