/*
 * Each update takes the loudest level since the last one, maps its decibels between the closed and
 * open thresholds to a target, and eases the openness towards that. Once no level has come for the
 * hold time, the openness eases to 0 instead.
 */
#include "engine/audio/lipsync/LipSync.h"

#include <cmath>

#include "engine/audio/effects/Decibels.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/time/Time.h"

namespace Engine {
namespace {

const Registered<LipSync> c_LipSyncType;

// A frame can pass without a block, and the mouth must not flutter then.
constexpr float c_VoiceHoldSeconds = 0.1f;

}  // namespace

void LipSync::Describe(TypeBuilder<LipSync>& type) {
    type.Field("m_Input", &LipSync::m_Input);
    type.Field("m_ClosedDb", &LipSync::m_ClosedDb);
    type.Field("m_OpenDb", &LipSync::m_OpenDb);
    type.Field("m_SmoothTime", &LipSync::m_SmoothTime);
}

void LipSync::Awake() {
    if (!m_Input) {
        m_Input = GetComponent<LipSyncInput>();
    }
}

void LipSync::Update() {
    if (const std::optional<float> level = m_Input ? m_Input->TakeLevel() : std::nullopt) {
        m_Target = Mathf::InverseLerp(m_ClosedDb, m_OpenDb, Audio::GainToDecibels(*level));
        m_HasAudio = true;
        m_HeardAt = Time::Unscaled();
    } else if (Time::Unscaled() - m_HeardAt > c_VoiceHoldSeconds) {
        m_HasAudio = false;
    }
    // The share of the old openness that outlasts this frame. Being exponential, it gives the same
    // easing at different frame rates: a smooth time of 0.05 and a frame of 0.05 seconds keep
    // about 37 percent.
    const float kept = m_SmoothTime > 0.0f ? std::exp(-Time::UnscaledDelta() / m_SmoothTime) : 0.0f;
    m_Openness = std::lerp(m_HasAudio ? m_Target : 0.0f, m_Openness, kept);
}

}  // namespace Engine
