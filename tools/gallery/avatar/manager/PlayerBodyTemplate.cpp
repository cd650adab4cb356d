/*
 * Awake assembles a complete player body in code and hands its view to the avatar manager on the
 * same object as the prefab of its player loader. The body is built under an inactive holder, gets
 * its view, animations and capture camera in turn, and is handed over last, when all of them are
 * linked to the view.
 */
#include "tools/gallery/avatar/manager/PlayerBodyTemplate.h"

#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/components/AvatarScreenshot.h"
#include "avatar/loaders/PlayerAvatarLoaders.h"
#include "avatar/manager/AvatarManager.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tools/gallery/avatar/view/GeneratedBody.h"

namespace Gallery {
namespace {

const Engine::Registered<PlayerBodyTemplate> c_PlayerBodyTemplateType;

}  // namespace

void PlayerBodyTemplate::Describe(Engine::TypeBuilder<PlayerBodyTemplate>& type) {
    type.Field("body", &PlayerBodyTemplate::m_Body);
    type.Field("idle", &PlayerBodyTemplate::m_Idle);
    type.Field("picture", &PlayerBodyTemplate::m_Picture);
    type.Field("capture", &PlayerBodyTemplate::m_Capture);
}

void PlayerBodyTemplate::Awake() {
    const Engine::Ref<Quorvel::AvatarManager> manager = GetGameObject()->GetComponent<Quorvel::AvatarManager>();
    if (!m_Body || !manager) {
        Engine::Log::Error("The body template needs a body and an avatar manager beside it", this);
        return;
    }
    const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Templates");
    holder->GetTransform()->SetParent(GetTransform(), false);
    // Switched off before the body is instantiated below it, so the template is never active in
    // the scene.
    holder->SetActive(false);
    const Engine::Ref<Engine::GameObject> body = Engine::Instantiate(m_Body.Get(), holder->GetTransform());
    const int layer = GetGameObject()->Layer();
    // Covers only the parts that exist now; the capture camera made later is given the same layer
    // separately.
    for (const Engine::Ref<Engine::Transform>& part : body->GetComponentsInChildren<Engine::Transform>(true)) {
        part->GetGameObject()->SetLayer(layer);
    }

    const Engine::Ref<Quorvel::PlayerAvatarView> view = Quorvel::AddPlayerAvatarView(*body);
    const Engine::Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
    const Engine::Ref<Quorvel::PlayerAvatarAnimations> animations =
        body->AddComponent<Quorvel::PlayerAvatarAnimations>();
    animations->SetAnimator(animator.Get());
    animations->defaultController = m_Idle;
    animations->pictureController = m_Picture;
    animations->customizationController = m_Idle;
    // Follows the controller assignments, so that the controllers are in place when the state is
    // set. The idle controller serves both the default and the customisation state.
    animations->SetState(Quorvel::PlayerAvatarAnimations::State::Default);
    view->PlayerAvatarAnimations = animations;

    // The photo camera frames the head and hands from the front, as the previews show them.
    const Engine::Ref<Engine::GameObject> eye = Engine::GameObject::Create("CaptureCamera");
    eye->SetLayer(layer);
    eye->GetTransform()->SetParent(body->GetTransform(), false);
    // At 4.2 units a field of 30 degrees spans 2 * 4.2 * tan(15°), about 2.25 units, centred on a
    // height of 1.3.
    eye->GetTransform()->SetLocalPosition({0.0f, 1.3f, -4.2f});
    const Engine::Ref<Engine::Camera> camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(30.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // Zero alpha leaves the picture transparent around the body.
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->SetTargetTexture(m_Capture.Get());
    // Every layer: props come on their templates' own. Nothing else stands near the stage.
    camera->SetCullingMask(-1);
    camera->SetEnabled(false);  // it draws only when a capture asks
    const Engine::Ref<Quorvel::AvatarScreenshot> screenshot = eye->AddComponent<Quorvel::AvatarScreenshot>();
    screenshot->Camera = camera;
    view->AvatarScreenshot = screenshot;

    // An existing loader is kept and only its prefab is replaced.
    if (!manager->m_PlayerAvatarLoader) {
        manager->m_PlayerAvatarLoader = std::make_shared<Quorvel::PlayerAvatarLoader>();
    }
    manager->m_PlayerAvatarLoader->Prefab = view;
}

}  // namespace Gallery
