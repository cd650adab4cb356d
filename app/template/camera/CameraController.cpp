/*
 * Selects among a scene's virtual cameras by priority and publishes the controller, its two
 * cameras and their change events through process-wide statics. Awake collects the virtual cameras
 * and publishes the real ones, and Start raises the selected virtual camera. The static calls
 * reach the live controller through the statics and do nothing without one. A level change writes
 * only the selection; priorities and the change event follow at the next swap.
 */
#include "app/template/camera/CameraController.h"

#include "app/template/host/TemplateHost.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/VirtualCamera.h"
#include "framework/checks/Validity.h"
#include "framework/input/Uninput.h"
#include "framework/scene/Finder.h"
#include "framework/sheets/RSD.h"
#include "framework/timers/QBShaker.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<CameraController> c_CameraControllerType;
const Engine::Registered<Const::ECameraList> c_ECameraListType;

struct CameraStatics {
    Engine::Ref<CameraController> Instance;
    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Camera> UICamera;
    Engine::Event<Engine::Camera*> CameraChanged;
    Engine::Event<Engine::Camera*> UICameraChanged;
    Engine::Event<Engine::VirtualCamera*> VirtualCameraChanged;
};

CameraStatics& Statics() {
    return Engine::ProcessState<CameraStatics>();
}

}  // namespace

void CameraController::Describe(Engine::TypeBuilder<CameraController>& type) {
    type.Field("m_Camera", &CameraController::m_Camera);
}

Engine::Ref<Engine::Camera> CameraController::Camera() {
    return Statics().Camera;
}

Engine::Ref<Engine::Camera> CameraController::UICamera() {
    return Statics().UICamera;
}

// Answers from the selection, which after a level change can differ from the camera that holds the
// top priority until the next swap.
Engine::Ref<Engine::VirtualCamera> CameraController::CurrentVirtualCam() {
    const Engine::Ref<CameraController> controller = Statics().Instance;
    return controller ? controller->GetVirtualCamera(controller->m_Camera) : nullptr;
}

CameraController::OnCameraChangedHandler& CameraController::OnCameraChanged() {
    return Statics().CameraChanged;
}

CameraController::OnCameraChangedHandler& CameraController::OnUICameraChanged() {
    return Statics().UICameraChanged;
}

CameraController::OnVirtualCameraChangedHandler& CameraController::OnVirtualCameraChanged() {
    return Statics().VirtualCameraChanged;
}

void CameraController::Shake(float time, float amplitude) {
    const Engine::Ref<CameraController> controller = Statics().Instance;
    // Awake publishes the controller first and creates the shaker last, so a call made in between
    // finds a controller without a shaker.
    if (controller && controller->m_Shaker) {
        controller->m_Shaker->Shake(time, amplitude);
    }
}

void CameraController::SwapCamera(Const::ECameraList camera) {
    if (const Engine::Ref<CameraController> controller = Statics().Instance) {
        controller->SwapToNextCamera(camera);
    }
}

void CameraController::SwapCamera(Const::ECameraList camera, Engine::Transform* lookAt, Engine::Transform* follow) {
    if (const Engine::Ref<CameraController> controller = Statics().Instance) {
        // The targets are set before the swap, so the camera already has them when it takes the
        // top priority.
        controller->AssignTargetToCamera(camera, lookAt, follow);
        controller->SwapToNextCamera(camera);
    }
}

void CameraController::Awake() {
    ZADidaz::QBBehaviour::Awake();
    Statics().Instance = this;
    SetVirtualCams();
    TemplateHost::Get().OnSetCurrentLevel.Subscribe(this, &CameraController::OnSetCurrentLevel);
    ZADidaz::RSD::RegisterOnPullSuccess(this, &CameraController::OnUpdatedCameraRSD, false);
    // Raises both camera events from inside Awake, so their handlers run before the shaker exists
    // and before Start raises a virtual camera.
    FetchCamera();
    CreateShaker();
}

void CameraController::Start() {
    ZADidaz::QBBehaviour::Start();
    SwapToNextCamera(m_Camera);
}

void CameraController::Update() {
    ZADidaz::Uninput::Instance()->Update();
    ZADidaz::QBBehaviour::Update();
}

void CameraController::OnDestroy() {
    ZADidaz::QBBehaviour::OnDestroy();
    ZADidaz::RSD::UnregisterOnPullSuccess(this, &CameraController::OnUpdatedCameraRSD);
    TemplateHost::Get().OnSetCurrentLevel.Unsubscribe(this, &CameraController::OnSetCurrentLevel);
    // Only the references are dropped. The three events stay in the statics for the next
    // controller, and none of them is raised here.
    CameraStatics& statics = Statics();
    statics.Instance = nullptr;
    statics.Camera = nullptr;
    statics.UICamera = nullptr;
}

void CameraController::SetVirtualCams() {
    // A camera's position in this list is its ECameraList value, so reordering the children
    // changes which camera a value selects. All start at the lowest priority, which leaves the one
    // raised later alone at the top.
    for (const Engine::Ref<Engine::VirtualCamera>& camera : GetComponentsInChildren<Engine::VirtualCamera>()) {
        camera->SetPriority(c_MinPriority);
        m_CamerasList.push_back(camera);
    }
    if (m_CamerasList.empty()) {
        Engine::Log::Error(
            "CameraManager.Awake - No virtual cameras found, add some VirtualCamera in VirtualCameras "
            "parent");
    }
}

void CameraController::FetchCamera() {
    CameraStatics& statics = Statics();
    statics.Camera = GetComponentInChildren<Engine::Camera>();
    if (ZADidaz::EngineExtensions::IsValid(statics.Camera, "Camera")) {
        // Takes the UI layer out of the main camera's view. Layer n is bit n of the mask: for
        // layer 5, 1 << 5 is 32, and only that bit is cleared. The sign check keeps a negative
        // answer out of the shift.
        const int uiLayer = Engine::LayerByName("UI");
        if (uiLayer >= 0) {
            statics.Camera->SetCullingMask(statics.Camera->CullingMask() & ~(1 << uiLayer));
        }
    }
    statics.UICamera = ZADidaz::Finder::FindComponent<Engine::Camera>(GetTransform(), "UICamera");
    ZADidaz::EngineExtensions::IsValid(statics.UICamera, "UICamera");
    // Both events are raised even when a camera was not found, so handlers must accept a missing
    // one.
    statics.CameraChanged.Raise(statics.Camera.Get());
    statics.UICameraChanged.Raise(statics.UICamera.Get());
}

void CameraController::CreateShaker() {
    m_Shaker = ComponentContainer().AddQBComponent<ZADidaz::QBShaker>();
}

// Example: Static is raised, a level change sets m_Camera to Zoomed, then a swap to Zoomed comes.
// The previous camera is Static, taken from m_RaisedCamera, so Zoomed goes to 100, Static to 0,
// and the event is raised. Taken from m_Camera, the previous camera would equal the next one and
// Static would keep its 100.
void CameraController::SwapToNextCamera(Const::ECameraList next) {
    const Engine::Ref<Engine::VirtualCamera> nextCamera = GetVirtualCamera(next);
    // Leaves before any field changes, so a value without a camera keeps the present selection and
    // priorities.
    if (!nextCamera) {
        return;
    }
    // A level change moves the selection without priorities: the previous one is the camera that holds the top.
    m_PreviousCamera = m_RaisedCamera != Const::ECameraList::Count ? m_RaisedCamera : m_Camera;
    m_Camera = next;
    nextCamera->SetPriority(c_MaxPriority);
    m_RaisedCamera = next;
    // If no swap came earlier, the call from Start ends here: nothing was raised before, so the
    // previous camera is the selection itself, and no event is sent.
    if (next == m_PreviousCamera) {
        return;
    }
    const Engine::Ref<Engine::VirtualCamera> previousCamera = GetVirtualCamera(m_PreviousCamera);
    // Before the first swap the previous value is a mere selection that may have no camera. The
    // new one then stays raised without an event.
    if (!previousCamera) {
        return;
    }
    // Lowered only after the new camera was raised, so one of them holds the top throughout. The
    // event comes last and its handlers see the final priorities.
    previousCamera->SetPriority(c_MinPriority);
    Statics().VirtualCameraChanged.Raise(nextCamera.Get());
}

Engine::Ref<Engine::VirtualCamera> CameraController::GetVirtualCamera(Const::ECameraList camera) const {
    // Count is a valid way to select nothing and returns quietly, while a value past the list is
    // logged below.
    if (camera == Const::ECameraList::Count) {
        return nullptr;
    }
    // A negative value turns into a very large index and fails the range check as well.
    const auto index = static_cast<size_t>(camera);
    if (index < m_CamerasList.size()) {
        return m_CamerasList[index];
    }
    Engine::Log::Error(
        "CameraManger.GetCurrentCamera - ECameraList parameter is greater than the size of the number "
        "of cameras, add the corresponding VirtualCamera in VirtualCameras to work with the enum : " +
        Engine::EnumName(camera));
    return nullptr;
}

void CameraController::AssignTargetToCamera(Const::ECameraList camera, Engine::Transform* lookAt,
                                            Engine::Transform* follow) {
    if (const Engine::Ref<Engine::VirtualCamera> virtualCamera = GetVirtualCamera(camera)) {
        virtualCamera->SetLookAt(lookAt);
        virtualCamera->SetFollow(follow);
    }
}

void CameraController::OnSetCurrentLevel(Engine::Edition edition) {
    if (edition != GetEdition()) {
        return;
    }
    if (const std::optional<TemplateLevel> level = Host::CurrentLevel(edition)) {
        // The level's value is not checked here; GetVirtualCamera does that when the selection is
        // used.
        m_Camera = static_cast<Const::ECameraList>(level->Camera);
    }
}

}  // namespace QBGame::Gameplay
