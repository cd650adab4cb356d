/*
 * Ties one on-screen counter to the amount it shows. Start finds the text and the icon, takes the
 * shared counter from the inventory or the level's score manager, and subscribes to it; after that
 * each report from the counter rewrites the text and plays the animation. Type and OwnerType are
 * read once, so they must be set before Start runs. OnDestroy ends the subscription.
 */
#include "app/template/collectables/CollectableUI.h"

#include "app/template/bootstrap/EBundle.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/score/ScoreManager.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/textures/Sprite.h"
#include "framework/assets/AssetLoader.h"
#include "framework/checks/Validity.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<CollectableUI> c_CollectableUIType;

}  // namespace

void CollectableUI::Describe(Engine::TypeBuilder<CollectableUI>& type) {
    type.Field("Type", &CollectableUI::Type);
    type.Field("OwnerType", &CollectableUI::OwnerType);
}

// The file name is the enum's text, so a type without a name, such as 3, looks for
// "Collectables/Icons/3".
Engine::Ref<Engine::Sprite> CollectableUI::LoadIcon(Const::ECollectableType type) {
    const Engine::Ref<Engine::Sprite> sprite = ZADidaz::AssetLoader::LoadAsset<Engine::Sprite>(
        Const::EBundle::UI, "Collectables/Icons/" + Engine::EnumName(type), false, false, true);
    ZADidaz::EngineExtensions::IsValid(sprite, "Collectable icon not found");
    return sprite;
}

void CollectableUI::Start() {
    ZADidaz::QBBehaviour::Start();
    FindComponent(m_CounterText, "Counter");
    if (FindComponent(m_Icon, "Icon")) {
        m_Icon->SetSprite(LoadIcon(Type));
        FindComponent(m_IconCenterAnchor, "CenterAnchor", {}, m_Icon->GetGameObject());
    }
    if (OwnerType == ECollectedOwnerType::ScoreManager) {
        const Engine::Ref<ScoreManager> score = ScoreManager::Instance(GetEdition());
        // Without a score manager the counter stays none, and the display keeps the text it came
        // with.
        m_Collectable = score ? score->SharedCollectable(Type) : nullptr;
    } else {
        m_Collectable = CollectableInventoryManager::SharedCollectable(Type, GetEdition());
    }
    if (!ZADidaz::EngineExtensions::IsValid(m_Collectable, "Collectable")) {
        return;
    }
    m_Subscription = m_Collectable->OnCollected.Subscribe(this, [this](double) { UpdateCounter(); });
    // Shows the present amount at once, without the animation, since nothing has just been
    // collected.
    UpdateCounter(false);
}

void CollectableUI::OnDestroy() {
    ZADidaz::QBBehaviour::OnDestroy();
    // None when Start found no counter or has not run; then there is no subscription to remove.
    if (m_Collectable) {
        m_Collectable->OnCollected.Unsubscribe(m_Subscription);
    }
}

void CollectableUI::UpdateCounter(bool collectAnim) {
    if (!m_CounterText || !m_Collectable) {
        return;
    }
    m_CounterText->SetText(m_Collectable->DisplayCollectedFriendly());
    if (collectAnim) {
        Host::PlayAnimations(GetGameObject(), "Collect", false, {});
    }
}

}  // namespace QBGame::Gameplay
