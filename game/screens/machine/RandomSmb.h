#pragma once

#include <optional>
#include <string>

#include "engine/animation/controllers/StateMachineBehaviour.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::ZR2024 {

/// On entering its state, draws the animator's integer `IntegerName` from RangeMin up to, not including, RangeMax.
class RandomIntSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RandomIntSmb>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

    DataAssets::Variables::StringReference IntegerName{std::string()};
    DataAssets::Variables::IntReference RangeMin{0};
    DataAssets::Variables::IntReference RangeMax{1};
};

/// Sets the animator's trigger `TriggerName` each time more than `Frequency` scaled seconds have passed in its
/// state.
class RandomTriggerSmb : public Engine::StateMachineBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RandomTriggerSmb>& type);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) override;

    DataAssets::Variables::StringReference TriggerName{std::string()};
    DataAssets::Variables::FloatReference Frequency{1.0f};

private:
    float m_Timer = 0.0f;
};

}  // namespace Quorvel::ZR2024
