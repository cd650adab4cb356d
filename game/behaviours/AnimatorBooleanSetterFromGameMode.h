#pragma once

#include "game/animators/AnimatorParameterSetter.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/enums/GameEnums.h"

namespace Quorvel {

/// Sets a boolean parameter true exactly in one game mode: in 2025 the game manager's current one, in 2024 the mode
/// that its reference `ParameterValue` holds. Main thread only.
class AnimatorBooleanSetterFromGameMode : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromGameMode>& type);

    /// 2024: the mode of the reference; assigning writes its constant, leaving it on its variable if it follows one.
    GameModes Value() const { return m_ParameterValue.Value(); }
    void SetValue(GameModes mode);

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
    void OnAnimatorAdd(Engine::Animator& added) override;

private:
    GameModes CurrentMode() const;

    DataAssets::Variables::GameModesReference m_ParameterValue;  // 2024 only
    GameModes m_GameMode = GameModes::Career;
};

}  // namespace Quorvel
