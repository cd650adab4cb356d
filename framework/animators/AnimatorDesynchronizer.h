#pragma once

#include "engine/scene/Behaviour.h"

namespace ZADidaz {

/// Gives the animator of its object a random playback speed once, at start, so that identical animated objects do
/// not move in step; then it disables itself. Main thread only.
class AnimatorDesynchronizer : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimatorDesynchronizer>& type);

protected:
    void Start() override;

private:
    float m_MinSpeed = 0.5f;  // both ends included
    float m_MaxSpeed = 1.3f;
};

}  // namespace ZADidaz
