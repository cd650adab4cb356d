/*
 * Holds a boolean variable true around one or two points in the playing animation's loop, testing
 * layer 0 on each update.
 */
#include "game/behaviours/AllowTransition.h"

#include <cmath>

namespace Quorvel {
namespace {

const Engine::Registered<AllowTransition> c_AllowTransitionType;

constexpr double c_HalfWindow = 0.1;

// Both ends count, and the window does not wrap round the loop: a centre of 0.95 accepts 0.9 but
// not 0.02.
bool InWindow(double time, float centre) {
    return centre - c_HalfWindow <= time && time <= centre + c_HalfWindow;
}

}  // namespace

void AllowTransition::Describe(Engine::TypeBuilder<AllowTransition>& type) {
    type.Field("TransitionBool", &AllowTransition::m_TransitionBool);
    type.Field("EnableAtNormalizedTime", &AllowTransition::m_EnableAtNormalizedTime);
    type.Field("Use2", &AllowTransition::m_Use2);
    type.Field("EnableAtNormalizedTime2", &AllowTransition::m_EnableAtNormalizedTime2);
    type.Method("AllowTransitioParameter", &AllowTransition::AllowTransitioParameter);
    type.Method("DisabbleTransitionParameter", &AllowTransition::DisabbleTransitionParameter);
}

void AllowTransition::AllowTransitioParameter() {
    m_TransitionBool->SetValue(true);
}

void AllowTransition::DisabbleTransitionParameter() {
    m_TransitionBool->SetValue(false);
}

void AllowTransition::Update() {
    // Cleared before the animator test, so a missing animator leaves the flag false.
    m_TransitionBool->SetValue(false);
    if (!animator) {
        return;
    }
    // Keeps the fraction of the running count of loops: 2.45 becomes about 0.45, which a centre of
    // 0.5 accepts.
    const float loop = std::fmod(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    if (InWindow(loop, m_EnableAtNormalizedTime)) {
        m_TransitionBool->SetValue(true);
    }
    if (m_Use2 && InWindow(loop, m_EnableAtNormalizedTime2)) {
        m_TransitionBool->SetValue(true);
    }
}

}  // namespace Quorvel
