/*
 * Sets an animator boolean to whether the current game mode equals the configured one; the edition
 * decides where the current mode comes from.
 */
#include "game/behaviours/AnimatorBooleanSetterFromGameMode.h"

#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorBooleanSetterFromGameMode> c_AnimatorBooleanSetterFromGameModeType;

}  // namespace

void AnimatorBooleanSetterFromGameMode::Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromGameMode>& type) {
    type.Field("ParameterValue", &AnimatorBooleanSetterFromGameMode::m_ParameterValue);
    type.Field("gameMode", &AnimatorBooleanSetterFromGameMode::m_GameMode);
}

void AnimatorBooleanSetterFromGameMode::SetValue(GameModes mode) {
    // Sets the constant behind ParameterValue. Outside the 2024 edition CurrentMode takes the game
    // manager's mode, so there the call amounts to a refresh.
    m_ParameterValue.ConstantValue = mode;
    UpdateVariables();
}

GameModes AnimatorBooleanSetterFromGameMode::CurrentMode() const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        return m_ParameterValue.Value();
    }
    return GameManager::Instance()->CurrentGameMode();
}

void AnimatorBooleanSetterFromGameMode::UpdateAnimator(Engine::Animator& target) {
    target.SetBool(ParameterText(), CurrentMode() == m_GameMode);
}

// An animator added late gets the present answer at once, provided IsReady accepts it.
void AnimatorBooleanSetterFromGameMode::OnAnimatorAdd(Engine::Animator& added) {
    if (IsReady(&added)) {
        UpdateAnimator(added);
    }
}

}  // namespace Quorvel
