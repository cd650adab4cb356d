#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Quorvel {

/// The camera that photographs an avatar for its preview. Its clipping distances follow the avatar's scale, read
/// from the grandparent of the camera's object. The avatar manager's screenshots call `CaptureTexture2D`, which
/// renders at once in the caller's frame. Main thread only.
class AvatarScreenshot : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarScreenshot>& type);

    /// Renders the camera into its target and reads the picture into `texture`, resizing it to the target first.
    void CaptureTexture2D(Engine::Texture2D& texture);
    void SetClippingCamera(float factor);

    Engine::Ref<Engine::Camera> Camera;
    Engine::Vector2 clippingPlane{0.1f, 10.0f};  // near and far at scale 1

protected:
    void OnEnable() override;

private:
    void AdjustClipping();
};

}  // namespace Quorvel
