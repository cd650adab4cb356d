#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Holds its object's local scale at `scale` after all updates of each frame, over any animation of it. Main thread
/// only.
class ScaleKeeper : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ScaleKeeper>& type);

protected:
    void Awake() override { m_Transform = GetTransform(); }
    void LateUpdate() override { m_Transform->SetLocalScale(m_Scale); }

private:
    Engine::Vector3 m_Scale{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Transform> m_Transform;
};

}  // namespace Quorvel
