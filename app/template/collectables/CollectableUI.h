#pragma once

#include <memory>

#include "app/template/collectables/CollectableData.h"
#include "app/template/collectables/CollectedOwnerType.h"
#include "engine/core/object/Event.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Sprite;
}

namespace QBGame::Gameplay {

/// One counter display: the icon of its type and the amount of the inventory's or the level's counter, which plays
/// its "Collect" animations at every change. Main thread only.
class CollectableUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CollectableUI>& type);

    /// The sprite "Collectables/Icons/<type>" of the UI package; none, logged, when it is missing.
    static Engine::Ref<Engine::Sprite> LoadIcon(Const::ECollectableType type);

    Engine::Ref<Engine::Image> Icon() const { return m_Icon; }
    /// Where flying icons land.
    Engine::Ref<Engine::Transform> IconCenterAnchor() const { return m_IconCenterAnchor; }
    void UpdateCounter(bool collectAnim = true);

    Const::ECollectableType Type = Const::ECollectableType::Count;
    ECollectedOwnerType OwnerType = ECollectedOwnerType::InventoryManager;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CollectableData<double>> m_Collectable;
    Engine::SubscriptionId m_Subscription{};
    Engine::Ref<Engine::Text> m_CounterText;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Transform> m_IconCenterAnchor;
};

}  // namespace QBGame::Gameplay
