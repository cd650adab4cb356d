/*
 * Holds an edition's collectable counters and offers them through static calls that look up that
 * edition's manager. An amount enters the inventory directly or, with the animation, in equal
 * parts from the icons' callbacks, and the inventory's event is relayed to the manager's own. Only
 * the 2024 edition loads and stores its counters, as JSON text passed through functions of the
 * template host.
 */
#include "app/template/collectables/CollectableInventoryManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/template/collectables/CollectableUI.h"
#include "app/template/collectables/CollectablesUI.h"
#include "app/template/game/QBGameManager.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/movers/CollectAnims.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/cameras/Camera.h"
#include "framework/log/QBLog.h"
#include "framework/scene/Finder.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<CollectableInventoryManager> c_CollectableInventoryManagerType;

/// One counter as the 2024 progression save keeps it.
struct SavedCollectable {
    static void Describe(Engine::TypeBuilder<SavedCollectable>& type) {
        type.Field("Type", &SavedCollectable::Type);
        type.Field("Collected", &SavedCollectable::Collected);
    }

    int Type = 0;
    double Collected = 0.0;
};

using SavedInventory = std::map<std::string, SavedCollectable>;

// The callers use the result without a null test, so they rely on Instance giving a manager.
// Loading and storing ask InstanceIfAny instead and accept that there is none.
Engine::Ref<CollectableInventoryManager> Manager(Engine::Edition edition) {
    return CollectableInventoryManager::Instance(edition);
}

}  // namespace

void CollectableInventoryManager::Awake() {
    ZADidaz::QBBehaviourManager<CollectableInventoryManager>::Awake();
    // An object that did not survive the base Awake must neither load the save nor subscribe.
    if (!IsAlive()) {
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        LoadDataFromSave(GetEdition());
    }
    Relay();
}

void CollectableInventoryManager::Relay() {
    m_Inventory.OnCollected.Subscribe(
        this, [this](Counter& counter, double quantity) { OnCollected.Raise(counter, quantity); });
}

void CollectableInventoryManager::Start() {
    ZADidaz::QBBehaviourManager<CollectableInventoryManager>::Start();
    FindCollectables();
}

void CollectableInventoryManager::FindCollectables() {
    // The UI is looked up once and then kept. The calls that need it repeat the search, because
    // the game manager or its canvas may not have been there at Start.
    if (m_CollectablesUI) {
        return;
    }
    const Engine::Ref<QBGameManager> game = QBGameManager::Instance(GetEdition());
    if (!game || !game->GameCanvas()) {
        return;
    }
    ZADidaz::Finder::FindComponent(m_CollectablesUI, game->GameCanvas()->GetGameObject(), "Inventory");
}

Engine::Ref<Engine::Canvas> CollectableInventoryManager::Canvas() const {
    return m_CollectablesUI ? m_CollectablesUI->Canvas() : nullptr;
}

void CollectableInventoryManager::Collect(Const::ECollectableType type, double quantity, Engine::Edition edition) {
    Manager(edition)->m_Inventory.Collect(type, quantity);
}

double CollectableInventoryManager::Collected(Const::ECollectableType type, Engine::Edition edition) {
    return Manager(edition)->m_Inventory.Collected(type);
}

CollectableInventoryManager::Counter& CollectableInventoryManager::Collectable(Const::ECollectableType type,
                                                                               Engine::Edition edition) {
    return Manager(edition)->m_Inventory.Collectable(type);
}

std::shared_ptr<CollectableInventoryManager::Counter> CollectableInventoryManager::SharedCollectable(
    Const::ECollectableType type, Engine::Edition edition) {
    return Manager(edition)->m_Inventory.SharedCollectable(type);
}

Engine::Ref<CollectableUI> CollectableInventoryManager::GetCollectableUI(Const::ECollectableType type,
                                                                         Engine::Edition edition) {
    const Engine::Ref<CollectableInventoryManager> manager = Manager(edition);
    manager->FindCollectables();
    return manager->m_CollectablesUI ? manager->m_CollectablesUI->GetCollectableUI(type) : nullptr;
}

void CollectableInventoryManager::CollectWithAnim(Const::ECollectableType type, double quantity,
                                                  Engine::Vector2 startPosition, bool spread, int numberOfCollectable,
                                                  Engine::Edition edition) {
    // Without an explicit count the whole part of the quantity decides: 2.7 gives 2 icons, while
    // 0.5 gives 0, which the next step raises to 1.
    int count = numberOfCollectable > 0 ? numberOfCollectable : static_cast<int>(std::floor(quantity));
    // A fraction of one still sends its icon, or the level would count it and the inventory lose it.
    if (quantity > 0.0 && count < 1) {
        count = 1;
    }
    count = std::min(UI::CollectAnims::c_MaxCollectableInAnim, count);
    // Reached with a quantity of zero or less and no explicit count: no icon flies and the
    // inventory does not change.
    if (count <= 0) {
        return;
    }
    // Divides by the capped count, so the cap limits the icons and not the amount. A quantity of
    // 2.7 on 2 icons gives 1.35 each, and together they bring the full 2.7.
    const double part = quantity / count;
    const Engine::Ref<CollectableInventoryManager> manager = Manager(edition);
    manager->FindCollectables();
    Engine::Vector3 departure{startPosition, 0.0f};
    // The plane distance serves as the depth, which puts the departure point on the canvas plane.
    // Without a canvas or its camera, the screen position itself is used with depth 0.
    if (const Engine::Ref<Engine::Canvas> canvas = manager->Canvas()) {
        if (const Engine::Ref<Engine::Camera> camera = canvas->WorldCamera()) {
            departure = camera->ScreenToWorldPoint({startPosition, canvas->PlaneDistance()});
        }
    }
    for (int icon = 0; icon < count; ++icon) {
        // The callback holds no manager, only values; Collect looks the manager up when the
        // callback runs. Its bool is ignored, so the part is credited whichever value it gets.
        UI::CollectAnims::CreateCollectAnim(
            type, departure, spread, [type, part, edition](bool) { Collect(type, part, edition); }, edition);
    }
}

void CollectableInventoryManager::LoadDataFromSave(Engine::Edition edition) {
    // With no read function set, this returns before the inventory is touched and the present
    // counters stay.
    if (edition != Engine::Edition::ZR2024 || !TemplateHost::Get().ReadCollectableInventory) {
        return;
    }
    const Engine::Ref<CollectableInventoryManager> manager = InstanceIfAny(edition);
    if (!manager) {
        return;
    }
    // Emptied before the text is read, so that empty text leaves no counters from before the load.
    manager->m_Inventory = {};
    // The relay hangs on the inventory's own event, so it is attached again after the inventory
    // was replaced.
    manager->Relay();
    const std::string text = TemplateHost::Get().ReadCollectableInventory();
    if (text.empty()) {
        return;
    }
    try {
        // The type comes from the saved entry and not from its key. The amount is set, not added,
        // so it replaces whatever the counter held.
        for (const auto& [key, saved] : Engine::Json::FromJson<SavedInventory>(text)) {
            manager->m_Inventory.Collectable(static_cast<Const::ECollectableType>(saved.Type))
                .SetCollected(saved.Collected);
        }
    } catch (const std::exception& error) {
        // The error may come after some counters were filled, so the inventory is emptied again
        // and not left half loaded.
        manager->m_Inventory = {};
        manager->Relay();
        ZADidaz::QBLog::LogRed("Error", std::string("CollectableInventory deserialization failed:\n") + error.what());
    }
}

void CollectableInventoryManager::StoreData(Engine::Edition edition) {
    if (edition != Engine::Edition::ZR2024 || !TemplateHost::Get().WriteCollectableInventory) {
        return;
    }
    const Engine::Ref<CollectableInventoryManager> manager = InstanceIfAny(edition);
    if (!manager) {
        return;
    }
    SavedInventory saved;
    for (const auto& [type, counter] : manager->m_Inventory.Counters()) {
        // The type's number is both key and field: type 1 is stored under "1" with Type 1.
        // StoredCollected is used because Collected is virtual and may answer something other than
        // the stored amount, which loading would then set as the real one.
        saved[std::to_string(static_cast<int>(type))] = {static_cast<int>(type), counter->StoredCollected()};
    }
    TemplateHost::Get().WriteCollectableInventory(Engine::Json::ToJson(saved));
}

}  // namespace QBGame::Gameplay
