/*
 * Ties a UIKeyboard to the life cycle of a menu state, forwarding start, stop and the two updates
 * to it. Input is open only between StartQv and StopQv, and a missing keyboard turns the
 * forwarding into nothing.
 */
#include "avatar/profiles/zr2024/ProfileMenuKeyboardState.h"

#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/keyboard/UIKeyboard.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProfileMenuKeyboardState> c_ProfileMenuKeyboardStateType(
    "ZR2024.Quorvel.ProfileMenuKeyboardState");

}  // namespace

void ProfileMenuKeyboardState::Describe(Engine::TypeBuilder<ProfileMenuKeyboardState>& type) {
    type.Field("Keyboard", &ProfileMenuKeyboardState::Keyboard);
    type.Field("ToKeyboard", &ProfileMenuKeyboardState::ToKeyboard);
}

void ProfileMenuKeyboardState::Awake() {
    const Engine::Ref<GameConfig> config = GameConfig::Instance();
    // The length limit is set once here, from the configuration, and not again on each opening.
    if (Keyboard && config) {
        Keyboard->Init(config->MaxCharactersInProfileName);
    }
}

void ProfileMenuKeyboardState::PreStartQv() {
    MSSBehaviour::PreStartQv();
    // Lowered on entry, so the flag can be raised afresh for the next visit.
    ProfileScreens::SetFlag(ToKeyboard, false);
    // The emptiness test must come first, since front() on an empty list is undefined.
    if (Keyboard && !Keyboard->LetterDisplays().empty() && Keyboard->LetterDisplays().front()) {
        firstSelected = Keyboard->LetterDisplays().front()->GetGameObject();
    }
}

void ProfileMenuKeyboardState::StartQv() {
    MSSBehaviour::StartQv();
    if (Keyboard) {
        Keyboard->StartQv();
    }
    ProfileScreens::BlockInput(false, "StartQv - ProfileMenuKeyboardState");
}

void ProfileMenuKeyboardState::StopQv() {
    // Mirrors StartQv in reverse: input closes before the keyboard stops.
    ProfileScreens::BlockInput(true, "StopQv - ProfileMenuKeyboardState");
    if (Keyboard) {
        Keyboard->StopQv();
    }
    MSSBehaviour::StopQv();
}

void ProfileMenuKeyboardState::PostStopQv() {
    MSSBehaviour::PostStopQv();
    if (Keyboard) {
        // Clearing waits until after the stop, so the typed text is still there while StopQv runs.
        Keyboard->ClearOutput();
    }
}

void ProfileMenuKeyboardState::UpdateQv() {
    MSSBehaviour::UpdateQv();
    if (Keyboard) {
        Keyboard->UpdateQv();
    }
}

void ProfileMenuKeyboardState::LateUpdateQv() {
    MSSBehaviour::LateUpdateQv();
    if (Keyboard) {
        Keyboard->LateUpdateQv();
    }
}

}  // namespace Quorvel::ZR2024
