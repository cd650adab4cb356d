#pragma once

#include "app/template/collectables/CollectableData.h"
#include "app/template/collectables/CollectablesData.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/managers/QBBehaviourManager.h"

namespace QBGame::Gameplay {

class CollectablesUI;
class CollectableUI;

/// The player's collectables: one counter per type, and the inventory panel of the game UI that flying icons land in.
/// One per edition, under "CoreSystems", made on the first request. The 2024 inventory lives in the progression save;
/// the 2025 one lasts as long as the manager. Main thread only.
class CollectableInventoryManager : public ZADidaz::QBBehaviourManager<CollectableInventoryManager> {
public:
    using Counter = CollectableData<double>;
    using OnCollectedDelegate = Engine::Event<Counter&, double>;

    static constexpr bool c_PerEdition = true;

    static void Collect(Const::ECollectableType type, double quantity,
                        Engine::Edition edition = Engine::CreationEdition());
    static double Collected(Const::ECollectableType type, Engine::Edition edition = Engine::CreationEdition());
    static Counter& Collectable(Const::ECollectableType type, Engine::Edition edition = Engine::CreationEdition());
    static std::shared_ptr<Counter> SharedCollectable(Const::ECollectableType type,
                                                      Engine::Edition edition = Engine::CreationEdition());
    /// The panel's display of the type; none without a panel or such a display.
    static Engine::Ref<CollectableUI> GetCollectableUI(Const::ECollectableType type,
                                                       Engine::Edition edition = Engine::CreationEdition());
    /// Adds the quantity in parts, one per icon that flies from the screen point to the panel; each part is added
    /// when its icon lands or is destroyed on the way. A positive quantity sends at least one icon.
    static void CollectWithAnim(Const::ECollectableType type, double quantity, Engine::Vector2 startPosition,
                                bool spread = true, int numberOfCollectable = 0,
                                Engine::Edition edition = Engine::CreationEdition());
    static void LoadDataFromSave(Engine::Edition edition = Engine::CreationEdition());
    static void StoreData(Engine::Edition edition = Engine::CreationEdition());

    /// The root canvas of the panel; none without a panel.
    Engine::Ref<Engine::Canvas> Canvas() const;

    OnCollectedDelegate OnCollected;

protected:
    void Awake() override;
    void Start() override;

private:
    void FindCollectables();
    void Relay();

    CollectablesData<Counter> m_Inventory;
    Engine::Ref<CollectablesUI> m_CollectablesUI;
};

}  // namespace QBGame::Gameplay
