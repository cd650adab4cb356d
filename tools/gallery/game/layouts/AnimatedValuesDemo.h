#pragma once

#include "engine/scene/Behaviour.h"
#include "tools/gallery/game/layouts/AnimatedSet.h"

namespace Gallery {

/// Plays a set of animated values there and back on each tap, as the state machine's actions drive them: `Init` at
/// the start, the progress every frame, the exact end at the end.
class AnimatedValuesDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimatedValuesDemo>& type);

    void Play();
    bool Playing() const { return m_Playing; }

protected:
    void Start() override;
    void Update() override;

private:
    AnimatedSet& Current() { return m_Back ? m_BackSet : m_ThereSet; }

    Engine::Ref<Quorvel::ManualLayout> m_Layout;
    AnimatedSet m_ThereSet;
    AnimatedSet m_BackSet;
    float m_Duration = 0.6f;
    float m_Timer = 0.0f;
    bool m_Back = true;
    bool m_Playing = false;
};

}  // namespace Gallery
