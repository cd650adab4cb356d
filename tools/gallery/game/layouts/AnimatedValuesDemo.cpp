/*
 * Alternates between two sets of animated values: `Play` picks the other set and starts the timer,
 * and `Update` advances that set until the duration has passed.
 */
#include "tools/gallery/game/layouts/AnimatedValuesDemo.h"

#include <algorithm>

#include "engine/core/time/Time.h"

namespace Gallery {
namespace {

const Engine::Registered<AnimatedValuesDemo> c_AnimatedValuesDemoType("Gallery.AnimatedValuesDemo");

}  // namespace

void AnimatedValuesDemo::Describe(Engine::TypeBuilder<AnimatedValuesDemo>& type) {
    type.Field("layout", &AnimatedValuesDemo::m_Layout);
    type.Field("there", &AnimatedValuesDemo::m_ThereSet);
    type.Field("back", &AnimatedValuesDemo::m_BackSet);
    type.Field("duration", &AnimatedValuesDemo::m_Duration);
    type.Method("Play", &AnimatedValuesDemo::Play);
}

void AnimatedValuesDemo::Start() {
    if (m_Layout) {
        m_Layout->InitDefaultElements();
    }
}

void AnimatedValuesDemo::Play() {
    // A tap in mid-animation first finishes the running set. This must come before the flip below,
    // after which `Current` returns the other set.
    if (m_Playing) {
        Current().SetToEndValue();
    }
    // `m_Back` starts true, so the first call plays `m_ThereSet`.
    m_Back = !m_Back;
    m_Timer = 0.0f;
    m_Playing = true;
    Current().Init();
}

void AnimatedValuesDemo::Update() {
    if (!m_Playing) {
        return;
    }
    m_Timer += Engine::Time::Delta();
    // Checked before the division below, so a duration of 0 ends at once and never divides.
    if (m_Timer >= m_Duration) {
        m_Playing = false;
        Current().SetToEndValue();
        return;
    }
    Current().UpdateValue(std::clamp(m_Timer / m_Duration, 0.0f, 1.0f));
}

}  // namespace Gallery
