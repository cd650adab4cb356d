#pragma once

#include <memory>
#include <vector>

#include "app/template/camera/ECameraList.h"
#include "engine/core/object/Event.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
class VirtualCamera;
}  // namespace Engine

namespace ZADidaz {
class QBShaker;
}

namespace QBGame::Gameplay {

/// Owns a scene's cameras: publishes the main and the UI camera, selects one of the virtual cameras below it by
/// giving it the top priority, follows the level's camera choice and carries a shaker. One class for both editions;
/// the statics describe the latest controller. Main thread only, but for subscribing to the events.
class CameraController : public ZADidaz::QBBehaviour {
public:
    using OnCameraChangedHandler = Engine::Event<Engine::Camera*>;
    using OnVirtualCameraChangedHandler = Engine::Event<Engine::VirtualCamera*>;

    static constexpr int c_MinPriority = 0;
    static constexpr int c_MaxPriority = 100;

    static void Describe(Engine::TypeBuilder<CameraController>& type);

    static Engine::Ref<Engine::Camera> Camera();
    static Engine::Ref<Engine::Camera> UICamera();
    /// The selected virtual camera of the live controller; null without one.
    static Engine::Ref<Engine::VirtualCamera> CurrentVirtualCam();

    static OnCameraChangedHandler& OnCameraChanged();
    static OnCameraChangedHandler& OnUICameraChanged();
    /// Raised for a real change from one existing virtual camera to another.
    static OnVirtualCameraChangedHandler& OnVirtualCameraChanged();

    /// Game seconds; the shaker computes an offset that no camera takes yet.
    static void Shake(float time, float amplitude);
    static void SwapCamera(Const::ECameraList camera);
    static void SwapCamera(Const::ECameraList camera, Engine::Transform* lookAt, Engine::Transform* follow);

    Const::ECameraList SelectedCamera() const { return m_Camera; }
    Const::ECameraList PreviousCamera() const { return m_PreviousCamera; }
    const std::vector<Engine::Ref<Engine::VirtualCamera>>& VirtualCameras() const { return m_CamerasList; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetVirtualCams();
    void FetchCamera();
    void CreateShaker();
    void SwapToNextCamera(Const::ECameraList next);
    Engine::Ref<Engine::VirtualCamera> GetVirtualCamera(Const::ECameraList camera) const;
    void AssignTargetToCamera(Const::ECameraList camera, Engine::Transform* lookAt, Engine::Transform* follow);
    void OnSetCurrentLevel(Engine::Edition edition);
    void OnUpdatedCameraRSD() {}
    /// A place for following the level; nothing calls it yet.
    void UpdatePosition() {}

    Const::ECameraList m_Camera = Const::ECameraList::Static;
    Const::ECameraList m_PreviousCamera = Const::ECameraList::Count;
    // The camera that holds the top priority, which a level change does not move.
    Const::ECameraList m_RaisedCamera = Const::ECameraList::Count;
    std::vector<Engine::Ref<Engine::VirtualCamera>> m_CamerasList;
    std::shared_ptr<ZADidaz::QBShaker> m_Shaker;
};

}  // namespace QBGame::Gameplay
