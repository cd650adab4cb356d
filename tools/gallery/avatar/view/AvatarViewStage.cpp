/*
 * Builds a player avatar from a template when the stage wakes and connects it to the scene's drag
 * areas. The body is cloned and given the stage's layer, a rotator and an animator controller,
 * then its view is initialised with the baker before a controller is made around it. `Randomize`
 * later works through that controller, and the rotator is reached through a finder that is shared
 * rather than owned by the stage.
 */
#include "tools/gallery/avatar/view/AvatarViewStage.h"

#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "app/toolkit/rotation/ScreenUIToWorldRotator.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/components/AvatarSkin.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarViewStage> c_AvatarViewStageType;

}  // namespace

void AvatarViewStage::Describe(Engine::TypeBuilder<AvatarViewStage>& type) {
    type.Field("body", &AvatarViewStage::m_Body);
    type.Field("animations", &AvatarViewStage::m_Animations);
    type.Field("baker", &AvatarViewStage::m_Baker);
    type.Field("look", &AvatarViewStage::m_Look);
    type.Method("Randomize", &AvatarViewStage::Randomize);
}

void AvatarViewStage::Awake() {
    if (!m_Body || !m_Baker) {
        Engine::Log::Error("The avatar stage needs a body and a texture baker", this);
        // Leaves the view and the controller null, which `Randomize` and `OnDestroy` check for.
        return;
    }
    m_View = Engine::Instantiate(m_Body, GetTransform());
    const Engine::Ref<Engine::GameObject> body = m_View->GetGameObject();
    for (const Engine::Ref<Engine::Transform>& part : body->GetComponentsInChildren<Engine::Transform>(true)) {
        part->GetGameObject()->SetLayer(GetGameObject()->Layer());
    }
    body->AddComponent<QBGame::ScreenUIRotatorObject>();
    const Engine::Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>();
    if (m_Animations && animator) {
        animator->SetController(m_Animations.Get());
    }
    m_View->Init(*m_Baker);
    std::shared_ptr<AvatarSavedData> look;
    // The field holds a plain object, hence the cast. An unset field, another type or an empty
    // variable all leave `look` null, and a default `AvatarSavedData` is used instead.
    if (const auto* skin = dynamic_cast<const AvatarSkinVariable*>(m_Look.Get()); skin != nullptr && skin->Value()) {
        look = skin->Value()->avatarSavedData;
    }
    m_Controller = std::make_shared<PlayerAvatarController>(look ? *look : AvatarSavedData(), m_View);
    m_Controller->LoadFromASD(look ? *look : AvatarSavedData());
    // The drag areas of the scene turn this avatar, as the app's turn the customisation avatar.
    const Engine::Ref<PlayerAvatarView> view = m_View;
    // The lambda holds its own reference and not `this`, and tests it at each call, so it answers
    // null once the view is gone.
    QBGame::ScreenUIToWorldRotator::SetAvatarFinder([view](Engine::Edition) -> QBGame::ScreenUIRotatorObject* {
        return view ? view->GetGameObject()->GetComponent<QBGame::ScreenUIRotatorObject>().Get() : nullptr;
    });
}

void AvatarViewStage::OnDestroy() {
    // The finder is static and would outlast the stage, so it is cleared before the view is
    // released.
    QBGame::ScreenUIToWorldRotator::SetAvatarFinder(nullptr);
    if (m_View) {
        m_View->Release();
    }
}

void AvatarViewStage::Randomize() {
    if (m_Controller) {
        m_Controller->Randomize(true);
    }
}

}  // namespace Quorvel
