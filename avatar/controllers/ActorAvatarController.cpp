/*
 * Hands the body to the base controller with the Actor kind and keeps the actor's variable, not
 * the actor, so the id follows the variable's current value.
 */
#include "avatar/controllers/ActorAvatarController.h"

#include "avatar/view/ActorAvatarView.h"
#include "game/career/Actor.h"

namespace Quorvel {

ActorAvatarController::ActorAvatarController(Engine::Ref<ActorVariable> actor, Engine::Ref<ActorAvatarView> view)
    : BaseAvatarController(view, AvatarType::Actor), m_Actor(actor) {}

ActorAvatarController::ActorAvatarController(Engine::AssetReference reference, Engine::Ref<ActorVariable> actor,
                                             Engine::Ref<ActorAvatarView> view)
    : BaseAvatarController(std::move(reference), view, AvatarType::Actor), m_Actor(actor) {}

std::int32_t ActorAvatarController::Id() const {
    if (!m_Actor) {
        return 0;
    }
    const Engine::Ref<Quorvel::Actor> actor = m_Actor->Value();
    return actor ? actor->Id() : 0;
}

// Hides the base's View, which is not virtual: through a BaseAvatarController the caller still
// gets the base view type.
Engine::Ref<ActorAvatarView> ActorAvatarController::View() const {
    return BaseAvatarController::View().As<ActorAvatarView>();
}

}  // namespace Quorvel
