#pragma once

#include <map>
#include <vector>

#include "app/template/collectables/CollectedOwnerType.h"
#include "app/template/collectables/ECollectableType.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Gameplay {

class CollectableUI;

/// The inventory panel: one counter display per named collectable kind, copied from its template. With the present
/// kinds, none is made, and every flight finds no display. Main thread only.
class CollectablesUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CollectablesUI>& type);

    Engine::Ref<CollectableUI> GetCollectableUI(Const::ECollectableType type) const;
    Engine::Ref<Engine::Canvas> Canvas() const { return m_Canvas; }

protected:
    void Awake() override;
    void Start() override;

private:
    void CreateColletableUIs();

    ECollectedOwnerType m_OwnerType = ECollectedOwnerType::InventoryManager;
    std::vector<Const::ECollectableType> m_IgnoreTypes;
    Engine::Ref<CollectableUI> m_CollectableTemplate;
    std::map<Const::ECollectableType, Engine::Ref<CollectableUI>> m_CollectableUIs;
    Engine::Ref<Engine::Canvas> m_Canvas;
};

}  // namespace QBGame::Gameplay
