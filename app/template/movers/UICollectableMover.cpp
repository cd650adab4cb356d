/*
 * Adds an icon to the flight of UIMover and closes the gap that its state machine leaves: a mover
 * destroyed before the End state still calls its callback.
 */
#include "app/template/movers/UICollectableMover.h"

#include "app/template/collectables/CollectableUI.h"
#include "app/template/movers/CollectAnims.h"
#include "engine/graphics/textures/Sprite.h"
#include "framework/checks/Validity.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<UICollectableMover> c_UICollectableMoverType;

}  // namespace

void UICollectableMover::SetType(Const::ECollectableType type) {
    m_Type = type;
    if (m_Icon) {
        m_Icon->SetSprite(Gameplay::CollectableUI::LoadIcon(type));
    }
}

// Replaces the base search through the parents; without a manager the canvas stays unset.
void UICollectableMover::FindCanvas() {
    if (const Engine::Ref<CollectAnims> anims = CollectAnims::InstanceIfAny(GetEdition())) {
        m_Canvas = anims->Canvas();
    }
    m_Icon = GetComponent<Engine::Image>();
    ZADidaz::EngineExtensions::IsValid(m_Icon, "Icon");
}

void UICollectableMover::OnDestroy() {
    UIMover::OnDestroy();
    // A mover that has landed gave its callback away in SetState, so its destruction reports
    // nothing more.
    if (const OnEnd onEnd = TakeOnEnd()) {
        onEnd(true);
    }
}

}  // namespace QBGame::UI
