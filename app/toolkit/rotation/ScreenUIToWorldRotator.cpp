/*
 * Converts a held pointer's horizontal travel into rotations for one avatar. The target is looked
 * up early in the object's life and, if still absent, again on a press. The press also records a
 * starting point; Update then measures from the previous point each frame and passes the turn to
 * the target until the pointer is released. The lookup goes through a replaceable finder shared by
 * all areas, with the avatar managers as the default.
 */
#include "app/toolkit/rotation/ScreenUIToWorldRotator.h"

#include "app/template/camera/CameraController.h"
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/renderer/zr2024/Avatar.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace QBGame {
namespace {

const Engine::Registered<ScreenUIToWorldRotator> c_ScreenUIToWorldRotatorType("QBGame.ScreenUIToWorldRotator");

constexpr float c_ScreenDepth = 5.0f;  // world units in front of the UI camera, for the 2025 area
constexpr int c_CustomizationSlot = 4;

// The one finder of the whole process; it is empty until SetAvatarFinder fills it.
ScreenUIToWorldRotator::AvatarFinder& Finder() {
    return Engine::ProcessState<ScreenUIToWorldRotator::AvatarFinder>();
}

/// The 2025 avatar manager's customisation avatar.
ScreenUIRotatorObject* CustomizationAvatar() {
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<Quorvel::PlayerAvatarController> controller =
        manager->GetPlayerAvatarController(c_CustomizationSlot);
    // The slot may have no controller, or a controller without a view; both give null, and the
    // next press can search again.
    const Engine::Ref<Quorvel::PlayerAvatarView> view = controller ? controller->View() : nullptr;
    return view ? view->GetGameObject()->GetComponent<ScreenUIRotatorObject>().Get() : nullptr;
}

/// The 2024 avatar manager's first avatar.
ScreenUIRotatorObject* FirstAvatar() {
    Quorvel::ZR2024::AvatarManagerBase* manager = Quorvel::ZR2024::AvatarManagerBase::Instance();
    if (manager == nullptr || manager->Avatars.empty() || !manager->Avatars.front()) {
        return nullptr;
    }
    return manager->Avatars.front()->GetGameObject()->GetComponent<ScreenUIRotatorObject>().Get();
}

ScreenUIRotatorObject* FindAvatar(Engine::Edition edition) {
    // An installed finder has the last word: if it returns null, the managers are not asked.
    if (Finder()) {
        return Finder()(edition);
    }
    return edition == Engine::Edition::ZR2024 ? FirstAvatar() : CustomizationAvatar();
}

}  // namespace

void ScreenUIToWorldRotator::Describe(Engine::TypeBuilder<ScreenUIToWorldRotator>& /*type*/) {}

void ScreenUIToWorldRotator::SetAvatarFinder(AvatarFinder finder) {
    // Takes effect at the next lookup; areas that already have a target keep it.
    Finder() = std::move(finder);
}

void ScreenUIToWorldRotator::Awake() {
    QBBehaviour::Awake();
    // The 2024 area looks for its avatar at creation, the 2025 one when it starts.
    if (GetEdition() == Engine::Edition::ZR2024) {
        m_Target = FindAvatar(Engine::Edition::ZR2024);
    }
}

void ScreenUIToWorldRotator::Start() {
    if (GetEdition() != Engine::Edition::ZR2024) {
        // The result replaces whatever target was there, so a SetTarget call made before Start
        // does not last for this edition.
        m_Target = FindAvatar(GetEdition());
    }
}

Engine::Vector3 ScreenUIToWorldRotator::MouseToWorld() const {
    const Engine::Ref<Engine::Camera> camera = Gameplay::CameraController::UICamera();
    if (!m_Target || !camera) {
        return Engine::Vector3(0.0f);
    }
    float depth = c_ScreenDepth;
    if (GetEdition() == Engine::Edition::ZR2024) {
        // ScreenToWorldPoint needs a distance from the camera. With the camera at z = -10 and the
        // avatar at z = 0 the depth is 10, which puts the point level with the avatar.
        depth = m_Target->GetTransform()->Position().z - camera->GetTransform()->Position().z;
    }
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    return camera->ScreenToWorldPoint(Engine::Vector3(pointer.x, pointer.y, depth));
}

void ScreenUIToWorldRotator::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    m_IsMouseDown = true;
    // The avatar may have come after the area started, or have been replaced by the next look's body since.
    if (!m_Target) {
        m_Target = FindAvatar(GetEdition());
    }
    // Measuring starts at the press. Without this the first Update would turn the avatar by the
    // whole distance from where the previous drag ended.
    const Engine::Vector3 point = MouseToWorld();
    m_LastMouseWorldPos = Engine::Vector2(point.x, point.y);
}

void ScreenUIToWorldRotator::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    m_IsMouseDown = false;
}

void ScreenUIToWorldRotator::Update() {
    QBBehaviour::Update();
    if (!m_IsMouseDown) {
        return;
    }
    const Engine::Vector3 point = MouseToWorld();
    // Previous minus current, so the avatar turns against the sign of the movement: 0.1 units to
    // the right gives dx = -0.1 and a turn of -5 degrees about the vertical axis.
    const float dx = m_LastMouseWorldPos.x - point.x;
    m_LastMouseWorldPos = Engine::Vector2(point.x, point.y);
    if (m_Target) {
        // Runs for a motionless pointer too. The rotation is then the identity, which stops the
        // spin and keeps the avatar from easing back while it is held.
        m_Target->AddRotation(Engine::QuaternionMath::Euler(0.0f, dx * c_RotationSpeed, 0.0f));
    }
}

}  // namespace QBGame
