#pragma once

#include "engine/audio/lipsync/LipSyncInput.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Turns the level of a voice into how far a mouth is open.
class LipSync : public Behaviour {
public:
    static void Describe(TypeBuilder<LipSync>& type);

    /// From 0 to 1, smoothed.
    float Openness() const { return m_Openness; }

    /// Set by every block, and cleared a moment after the last one. Without it the mouth closes.
    bool HasAudio() const { return m_HasAudio; }
    void SetHasAudio(bool hasAudio) { m_HasAudio = hasAudio; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<LipSyncInput> m_Input;  // by default the one on the same object
    float m_ClosedDb = -50.0f;
    float m_OpenDb = -20.0f;
    float m_SmoothTime = 0.05f;  // seconds

    bool m_HasAudio = false;
    float m_HeardAt = 0.0f;
    float m_Target = 0.0f;
    float m_Openness = 0.0f;
};

}  // namespace Engine
