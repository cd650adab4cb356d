#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Quorvel {

/// Lets an animation fade a canvas group: while the animation holds `takeControl`, the group's alpha follows
/// `alpha` after all updates of the frame. Main thread only.
class ControlCanvas : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ControlCanvas>& type);

protected:
    void Start() override { m_TakeControl = false; }
    void LateUpdate() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    bool m_TakeControl = false;
    float m_Alpha = 0.0f;
};

}  // namespace Quorvel
