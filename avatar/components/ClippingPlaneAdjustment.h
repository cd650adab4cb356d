#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Quorvel {

/// Scales a camera's clipping distances with the avatar it shows: the grandparent's scale on x. Content may call
/// `UpdateClipping` after it rescales. Both editions. Main thread only.
class ClippingPlaneAdjustment : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ClippingPlaneAdjustment>& type);

    void UpdateClipping();
    void setClippingCamera(float factor);

    Engine::Ref<Engine::Camera> Camera;
    Engine::Vector2 ClippingPlane{0.1f, 10.0f};  // near and far at scale 1

protected:
    void OnEnable() override;
};

}  // namespace Quorvel
