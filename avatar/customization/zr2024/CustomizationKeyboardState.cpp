/*
 * Lets the user retype the profile name on an on-screen keyboard and passes the result on through
 * a shared profile object and boolean variables. The enter handler is attached in StartQv and
 * detached in StopQv, so enter has no effect here while the screen is coming in or going out.
 * SetProfile has to come before PreStartQv for the current name to appear as the placeholder.
 * Leaving is requested by raising toCategories, not by calling the other screen.
 */
#include "avatar/customization/zr2024/CustomizationKeyboardState.h"

#include <algorithm>
#include <cctype>

#include "game/config/zr2024/GameConfig.h"
#include "game/input/InputManager.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CustomizationKeyboardState> c_CustomizationKeyboardStateType(
    "ZR2024.Quorvel.CustomizationKeyboardState");

// An empty text counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void CustomizationKeyboardState::Describe(Engine::TypeBuilder<CustomizationKeyboardState>& type) {
    type.Field("canvasGroup", &CustomizationKeyboardState::canvasGroup);
    type.Field("keyboard", &CustomizationKeyboardState::keyboard);
    type.Field("toKeyboard", &CustomizationKeyboardState::toKeyboard);
    type.Field("toCategories", &CustomizationKeyboardState::toCategories);
    type.Field("IsAvatarModified", &CustomizationKeyboardState::IsAvatarModified);
}

void CustomizationKeyboardState::InitQv() {
    MSSBehaviour::InitQv();
    keyboard->OnClear.Subscribe(this, &CustomizationKeyboardState::Keyboard_OnClear);
    const Engine::Ref<GameConfig> config = GameConfig::Instance();
    // Without a config instance the limit comes from a default-constructed GameConfig, so the
    // keyboard still gets a length.
    keyboard->Init(config ? config->MaxCharactersInProfileName : GameConfig().MaxCharactersInProfileName);
    SetInteractable(false);
}

void CustomizationKeyboardState::PreStartQv() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        // StopQv fills these same three helper slots again; keep the two lists in step.
        ui->RemoveRightHelper(0);
        ui->RemoveLeftHelper(3);
        ui->RemoveLeftHelper(4);
    }
    MSSBehaviour::PreStartQv();
    // The request flag is lowered on arrival so that raising it again can mark a new visit.
    toKeyboard->SetValue(false);
    const auto& letters = keyboard->LetterDisplays();
    firstSelected = !letters.empty() && letters.front() ? letters.front()->GetGameObject() : nullptr;
    SetInteractable(true);
    keyboard->SetPlaceholder(_profile ? _profile->name : std::string());
    keyboard->ClearOutput();
}

void CustomizationKeyboardState::StartQv() {
    keyboard->OnEnterPressed.Subscribe(this, &CustomizationKeyboardState::Keyboard_OnEnterPressed);
    MSSBehaviour::StartQv();
    keyboard->StartQv();
    // The categories page blocked input while the keyboard came in; it is here now.
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(false, "StartQv - CustomizationKeyboardState");
    }
}

void CustomizationKeyboardState::UpdateQv() {
    MSSBehaviour::UpdateQv();
    keyboard->UpdateQv();
}

void CustomizationKeyboardState::LateUpdateQv() {
    MSSBehaviour::LateUpdateQv();
    keyboard->LateUpdateQv();
}

void CustomizationKeyboardState::StopQv() {
    keyboard->OnEnterPressed.Unsubscribe(this, &CustomizationKeyboardState::Keyboard_OnEnterPressed);
    keyboard->StopQv();
    SetInteractable(false);
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(3, false, std::string());
        ui->AddLeftHelper(4, true, std::string());
        ui->AddRightHelper(0, true, std::string());
    }
    MSSBehaviour::StopQv();
}

void CustomizationKeyboardState::Keyboard_OnEnterPressed(const std::string& output) {
    // With the name "Fox", entering "Fox" or only spaces changes nothing and leaves the modified
    // flag alone. "Fox " is stored with its trailing space, as the text is compared and kept
    // untrimmed.
    if (_profile && !output.empty() && !IsBlank(output) && output != _profile->name) {
        if (keyboard) {
            keyboard->SetPlaceholder(output);
        }
        _profile->name = output;
        IsAvatarModified->SetValue(true);
    }
    toCategories->SetValue(true);
}

void CustomizationKeyboardState::Keyboard_OnClear() {
    if (keyboard) {
        keyboard->OnEnterPressed.Unsubscribe(this, &CustomizationKeyboardState::Keyboard_OnEnterPressed);
    }
}

void CustomizationKeyboardState::SetInteractable(bool interactable) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

}  // namespace Quorvel::ZR2024
