/*
 * Shows a manager of 2024 avatars working on a body built in code. Awake makes the fixture first,
 * then hangs a photo camera on its template body, and only then builds the manager, which takes
 * that body as its one base. Start and DrawNext run the Draw routine, which randomizes one look
 * for each child of the picture grid on the draw slot, queues its photograph and finally loads the
 * first look into the shown slot. Update keeps the layer and the turning going, and OnDestroy
 * takes things down from the manager back to the fixture.
 */
#include "tools/gallery/avatar/manager2024/Manager2024Stage.h"

#include "avatar/manager/zr2024/AvatarManager.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/extensions/TransformExtensions.h"

namespace Gallery {
namespace {

using namespace Quorvel::ZR2024;

const Engine::Registered<Manager2024Stage> c_Manager2024StageType;

// The slot that Update turns and that receives the first look once a draw ends.
constexpr int c_ShownSlot = 0;
constexpr int c_DrawSlot = 1;
// Slots stand apart, so that each camera sees one body.
constexpr float c_SlotSpacing = 12.0f;

}  // namespace

void Manager2024Stage::Describe(Engine::TypeBuilder<Manager2024Stage>& type) {
    type.Field("camera", &Manager2024Stage::m_Camera);
    type.Field("pictures", &Manager2024Stage::m_Pictures);
    type.Field("turnSpeed", &Manager2024Stage::m_TurnSpeed);
    type.Method("DrawNext", &Manager2024Stage::DrawNext);
}

AvatarManager* Manager2024Stage::Manager() const {
    return m_ManagerObject ? m_ManagerObject->GetComponent<AvatarManager>().Get() : nullptr;
}

void Manager2024Stage::Awake() {
    m_Fixture = std::make_unique<Renderer2024Fixture>();
    MakePhotoCamera();
    MakeManager();
}

void Manager2024Stage::MakePhotoCamera() {
    // The body photographs itself, as the content's bodies do: a camera of its own facing its head.
    m_PhotoTarget = Engine::RenderTexture::Create(AvatarManagerBase::avatarPreviewWidth,
                                                  AvatarManagerBase::avatarPreviewHeight, 24);
    // The camera is added to the template itself, so this has to run before MakeManager hands the
    // template over as a base body.
    Engine::GameObject& body = m_Fixture->BodyTemplate();
    const Engine::Ref<Engine::GameObject> eye = Engine::Hierarchy::CreateTemplate("PhotoCamera", body.GetTransform());
    eye->GetTransform()->SetLocalPosition({0.0f, 0.05f, -4.2f});
    const Engine::Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(28.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.16f, 0.3f, 0.34f, 1.0f));
    camera->SetTargetTexture(m_PhotoTarget.Get());
    if (m_Camera) {
        camera->SetCullingMask(m_Camera->CullingMask());
    }
    // Off until a picture is asked for; a capture renders it on demand.
    camera->SetEnabled(false);
    body.GetComponent<AvatarRender>()->Camera = camera;
}

void Manager2024Stage::MakeManager() {
    m_ManagerObject = Engine::GameObject::Create("AvatarManager", GetTransform());
    std::vector<Engine::Ref<Engine::Transform>> parents;
    for (int slot = 0; slot < AvatarManagerBase::numAvatarSlots; ++slot) {
        const Engine::Ref<Engine::GameObject> parent =
            Engine::GameObject::Create("Slot" + std::to_string(slot), m_ManagerObject->GetTransform());
        // Slot 0 stays at the origin, where the stage shows it, and slot 1, the draw slot, lands
        // 12 units along x.
        parent->GetTransform()->SetLocalPosition({c_SlotSpacing * static_cast<float>(slot), 0.0f, 0.0f});
        parents.push_back(parent->GetTransform());
    }
    AvatarManager& manager = *m_ManagerObject->AddComponent<AvatarManager>();
    manager.AvatarParents = std::move(parents);
    manager.AvatarBasesRef = {m_Fixture->BodyTemplate().GetComponent<AvatarRender>()};
}

void Manager2024Stage::Start() {
    StartRoutine(Draw(m_Seed));
}

void Manager2024Stage::DrawNext() {
    // A request during a draw is dropped, since two routines would share the draw slot, the random
    // state and m_Looks.
    if (m_Drawing) {
        return;
    }
    ++m_Seed;
    StartRoutine(Draw(m_Seed));
}

Engine::Routine Manager2024Stage::Draw(int seed) {
    AvatarManager* manager = Manager();
    // Leaving here comes before m_Drawing is set, so a stage with nothing to draw does not block
    // DrawNext.
    if (manager == nullptr || !m_Pictures) {
        co_return;
    }
    m_Drawing = true;
    Engine::Random::InitState(seed);
    m_Looks.clear();
    const int count = m_Pictures->ChildCount();
    for (int place = 0; place < count; ++place) {
        // A fresh look for each place: the queue and m_Looks hold on to it after the loop has
        // moved on.
        std::shared_ptr<AvatarSavedData> look = m_Fixture->DefaultLook();
        look->id = place;
        co_await manager->Randomize(nullptr, c_DrawSlot, look, false);
        m_Looks.push_back(look);
        const Engine::Ref<Engine::RawImage> picture =
            m_Pictures->GetChild(place)->GetGameObject()->GetComponent<Engine::RawImage>();
        // The image is captured by value and tested when the preview arrives, because it may be
        // gone by then.
        manager->EnqueueScreenshot(look, [picture](Engine::Texture2D* preview) {
            if (picture) {
                picture->SetTexture(preview);
            }
        });
    }
    if (!m_Looks.empty()) {
        // Slot 0 gets the look of the first picture, so the turning body and that picture show the
        // same avatar.
        manager->LoadAvatar(nullptr, m_Looks.front(), c_ShownSlot, false);
    }
    m_Drawing = false;
}

void Manager2024Stage::Update() {
    // Models come and go with every change; they take the stage's layer as they come.
    ZADidaz::EngineExtensions::SetLayer(GetTransform(), GetGameObject()->Layer(), true);
    AvatarManager* manager = Manager();
    if (manager != nullptr && m_TurnSpeed != 0.0f) {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: 30 degrees a
        // second over 0.02 seconds is 0.6 degrees.
        manager->RotateAvatar(c_ShownSlot, m_TurnSpeed * Engine::Time::Delta());
    }
}

void Manager2024Stage::OnDestroy() {
    // The manager lets go of its avatars while their objects still exist, and the fixture goes
    // last because its template is the manager's base body.
    if (AvatarManager* manager = Manager()) {
        manager->UnloadAvatars(0);
    }
    if (m_ManagerObject) {
        Engine::DestroyImmediate(m_ManagerObject.Get());
    }
    if (m_PhotoTarget) {
        Engine::DestroyImmediate(m_PhotoTarget.Get());
    }
    m_Fixture.reset();
}

}  // namespace Gallery
