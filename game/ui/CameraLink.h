#pragma once

#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Sizes the layout rectangle beside it to the world area that an orthographic camera sees, when content calls
/// `OverwriteSize`. Main thread only.
class CameraLink : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CameraLink>& type);

    void OverwriteSize();

private:
    Engine::Ref<Engine::Camera> m_Cam;
};

}  // namespace Quorvel
