/*
 * Announces a placed collectable's quantity to its edition's score manager at Start, and on
 * Collect credits score and inventory before destroying the object. Without a score manager the
 * score part is skipped and the inventory is still credited.
 */
#include "app/template/collectables/Collectable.h"

#include "app/template/camera/CameraController.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/score/ScoreManager.h"
#include "engine/graphics/cameras/Camera.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<Collectable> c_CollectableType;
const Engine::Registered<Const::ECollectableType> c_ECollectableTypeType;

}  // namespace

void Collectable::Describe(Engine::TypeBuilder<Collectable>& type) {
    type.Field("Type", &Collectable::Type);
    type.Field("Quantity", &Collectable::Quantity);
    type.Field("PlayCollectAnim", &Collectable::PlayCollectAnim);
    type.Field("Spread", &Collectable::Spread);
    type.Field("NumberOfCollectable", &Collectable::NumberOfCollectable);
    type.Method("Collect", &Collectable::Collect);
}

void Collectable::Start() {
    ZADidaz::QBBehaviour::Start();
    AddToLevel();
}

void Collectable::AddToLevel() {
    if (const Engine::Ref<ScoreManager> score = ScoreManager::Instance(GetEdition())) {
        score->AddCollectable(Type, Quantity);
    }
}

void Collectable::Collect() {
    // The score counts the whole quantity at once; with the animation, the inventory's share is
    // left to the icons' callbacks.
    if (const Engine::Ref<ScoreManager> score = ScoreManager::Instance(GetEdition())) {
        score->Collect(Type, Quantity);
    }
    if (PlayCollectAnim) {
        Engine::Vector3 point = GetTransform()->Position();
        // CollectWithAnim takes a screen position, so the main camera converts the world position.
        // Without a camera the world x and y are passed on.
        if (const Engine::Ref<Engine::Camera> camera = CameraController::Camera()) {
            point = camera->WorldToScreenPoint(point);
        }
        CollectableInventoryManager::CollectWithAnim(Type, Quantity, {point.x, point.y}, Spread, NumberOfCollectable,
                                                     GetEdition());
    } else {
        CollectableInventoryManager::Collect(Type, Quantity, GetEdition());
    }
    // Type and amounts were handed over by value, so the icons do not need this object any more.
    Engine::Destroy(GetGameObject());
}

}  // namespace QBGame::Gameplay
