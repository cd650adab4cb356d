/*
 * Fills the inventory panel by copying a template display once per collectable kind. Awake makes
 * the copies and files them by type, so that GetCollectableUI is a plain lookup; Start then finds
 * the root canvas. Until Start has run, Canvas() answers none.
 */
#include "app/template/collectables/CollectablesUI.h"

#include <algorithm>

#include "app/template/collectables/CollectableUI.h"
#include "engine/scene/Instantiate.h"
#include "framework/checks/Validity.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<CollectablesUI> c_CollectablesUIType;
const Engine::Registered<ECollectedOwnerType> c_ECollectedOwnerTypeType;

}  // namespace

void CollectablesUI::Describe(Engine::TypeBuilder<CollectablesUI>& type) {
    type.Field("m_OwnerType", &CollectablesUI::m_OwnerType);
    type.Field("m_IgnoreTypes", &CollectablesUI::m_IgnoreTypes);
}

void CollectablesUI::Awake() {
    ZADidaz::QBBehaviour::Awake();
    FindComponent(m_CollectableTemplate, "CollectableTemplate", false);
    CreateColletableUIs();
}

void CollectablesUI::Start() {
    ZADidaz::QBBehaviour::Start();
    // The nearest canvas may be nested in another one, so its root is taken.
    const Engine::Ref<Engine::Canvas> nearest = GetComponentInParent<Engine::Canvas>(true);
    m_Canvas = nearest ? nearest->RootCanvas() : nullptr;
    ZADidaz::EngineExtensions::IsValid(m_Canvas, "Canvas");
}

void CollectablesUI::CreateColletableUIs() {
    if (!m_CollectableTemplate) {
        return;
    }
    // The named kinds lie below Count, which ends the list: there are none yet.
    for (int kind = 0; kind < static_cast<int>(Const::ECollectableType::Count); ++kind) {
        const auto type = static_cast<Const::ECollectableType>(kind);
        // With a Count of 3 and kind 1 ignored, kinds 0 and 2 would get displays.
        if (std::ranges::find(m_IgnoreTypes, type) != m_IgnoreTypes.end()) {
            continue;
        }
        const Engine::Ref<CollectableUI> copy =
            Engine::Instantiate(m_CollectableTemplate, m_CollectableTemplate->GetTransform()->Parent());
        // Both fields are set before the activation, as CollectableUI::Start reads them once to
        // choose its icon and counter.
        copy->Type = type;
        copy->OwnerType = m_OwnerType;
        copy->GetGameObject()->SetActive(true);
        m_CollectableUIs[type] = copy;
    }
}

Engine::Ref<CollectableUI> CollectablesUI::GetCollectableUI(Const::ECollectableType type) const {
    // Uses find because the index operator would insert an empty entry; an ignored kind or a
    // missing template gives none.
    const auto found = m_CollectableUIs.find(type);
    return found == m_CollectableUIs.end() ? nullptr : found->second;
}

}  // namespace QBGame::Gameplay
