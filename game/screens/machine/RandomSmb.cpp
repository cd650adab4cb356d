/*
 * Lets an animator vary or repeat itself: one behaviour draws an integer on state entry, the other
 * raises a trigger at intervals while the state lasts, both reading their settings when they use
 * them.
 */
#include "game/screens/machine/RandomSmb.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<RandomIntSmb> c_RandomIntSmbType("ZR2024.RandomIntSmb");
const Engine::Registered<RandomTriggerSmb> c_RandomTriggerSmbType("ZR2024.RandomTriggerSmb");

}  // namespace

void RandomIntSmb::Describe(Engine::TypeBuilder<RandomIntSmb>& type) {
    type.Field("IntegerName", &RandomIntSmb::IntegerName);
    type.Field("RangeMin", &RandomIntSmb::RangeMin);
    type.Field("RangeMax", &RandomIntSmb::RangeMax);
}

void RandomIntSmb::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layerIndex) {
    StateMachineBehaviour::OnStateEnter(animator, state, layerIndex);
    // With 2 and 5 the draw gives 2, 3 or 4; with 5 and 2 it gives 5.
    const int lowest = RangeMin.Value();
    const int highest = RangeMax.Value();
    // An empty range gives its lower end.
    const int drawn = highest > lowest ? Engine::Random::Range(lowest, highest) : lowest;
    animator.SetInteger(IntegerName.Value().value_or(std::string()), drawn);
}

void RandomTriggerSmb::Describe(Engine::TypeBuilder<RandomTriggerSmb>& type) {
    type.Field("TriggerName", &RandomTriggerSmb::TriggerName);
    type.Field("Frequency", &RandomTriggerSmb::Frequency);
}

void RandomTriggerSmb::OnStateEnter(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& /*state*/,
                                    int /*layerIndex*/) {
    // Time from an earlier visit to the state must not count.
    m_Timer = 0.0f;
}

void RandomTriggerSmb::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*state*/,
                                     int /*layerIndex*/) {
    m_Timer += Engine::Time::Delta();
    // Frequency is a period, not a rate. At 1.0 with updates of 0.4 seconds the timer reads 0.4,
    // 0.8, 1.2 and fires on the third; the extra 0.2 is dropped by the reset.
    if (m_Timer > Frequency.Value()) {
        animator.SetTrigger(TriggerName.Value().value_or(std::string()));
        m_Timer = 0.0f;
    }
}

}  // namespace Quorvel::ZR2024
