#pragma once

#include "avatar/controllers/BaseAvatarController.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

class ActorAvatarView;

/// Drives the body of a fixed game actor: nothing is built from a look. Main thread only.
class ActorAvatarController : public BaseAvatarController {
public:
    using ActorVariable = DataAssets::Variables::ActorVariable;

    ActorAvatarController(Engine::Ref<ActorVariable> actor, Engine::Ref<ActorAvatarView> view);
    ActorAvatarController(Engine::AssetReference reference, Engine::Ref<ActorVariable> actor,
                          Engine::Ref<ActorAvatarView> view);

    /// The actor's id; 0 without an actor.
    std::int32_t Id() const override;

    Engine::Ref<ActorVariable> Actor() const { return m_Actor; }
    Engine::Ref<ActorAvatarView> View() const;

protected:
    void OnUnload() override {}

private:
    Engine::Ref<ActorVariable> m_Actor;
};

}  // namespace Quorvel
