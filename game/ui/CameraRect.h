#pragma once

#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Makes a camera draw exactly into the screen area of the layout rectangle beside it, as the main camera sees that
/// rectangle. It follows each frame once the rectangle has moved, since nothing clears that flag. Main thread only.
class CameraRect : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CameraRect>& type);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Camera> m_MainCam;
    Engine::Ref<Engine::Camera> m_Cam;
};

}  // namespace Quorvel
