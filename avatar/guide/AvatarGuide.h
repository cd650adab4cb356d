#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "avatar/model/AvatarSavedData.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

class BaseAvatarController;
class PlayerAvatarController;
class ActorAvatarController;

/// Where content wants a 2025 avatar: a screen, a leaderboard row, the customisation scene. The guide builds nothing;
/// it announces itself through class-wide events that the avatar manager listens to, which then shows an avatar at
/// the guide's transform in the slot the guide names. Withdrawn until enabled; enabling announces once and disabling
/// withdraws once. Main thread only.
class AvatarGuide : public Engine::Behaviour {
public:
    enum class AvatarType : std::int32_t { Player = 0, Actor = 1 };
    enum class Context : std::int32_t {
        PlayerSelectedAvatar = 0,
        FavoriteAvatar = 1,
        AvatarCustomization = 2,
        AvatarSavedData = 3,
    };

    using AvatarLoaded = std::function<void(std::shared_ptr<PlayerAvatarController>)>;
    using ActorLoaded = std::function<void(bool)>;
    using ActorVariable = DataAssets::Variables::ActorVariable;

    static void Describe(Engine::TypeBuilder<AvatarGuide>& type);

    /// Raised with the transform, the slot, the context, the look and the load callback.
    static Engine::Event<Engine::Transform*, std::int32_t, Context, std::shared_ptr<Quorvel::AvatarSavedData>,
                         AvatarLoaded>&
    OnEnableAvatar();
    /// Raised with the transform, the slot, the actor and the load callback.
    static Engine::Event<Engine::Transform*, std::int32_t, Engine::Ref<Actor>, ActorLoaded>& OnEnableActor();
    static Engine::Event<std::int32_t, Context>& OnDisableAvatar();
    static Engine::Event<std::int32_t, Context>& OnUnloadAvatar();

    /// Announces and loads once.
    void Enable();
    /// Withdraws once.
    void Disable();
    void Load();
    /// Loads again only while announced.
    void Reload();
    /// Raised whatever the state.
    void Unload();
    void SetActor(Engine::Ref<Quorvel::Actor> newActor);
    /// Shows that look from now on; raises nothing.
    void SetAvatarSavedData(std::shared_ptr<Quorvel::AvatarSavedData> record);

    /// The largest slot the context allows.
    std::int32_t MaxIndex() const;
    bool IsAnnounced() const { return m_Enabled; }

    AvatarType avatarType = AvatarType::Player;
    Context context = Context::PlayerSelectedAvatar;
    Engine::Ref<ActorVariable> actorVariable;
    std::int32_t index = 0;
    bool useSerializedCallback = false;
    /// Set with the content; used when `useSerializedCallback` is set. Content cannot name a controller, so its
    /// calls get no argument; code that subscribes gets the controller.
    Engine::BoundEvent<std::shared_ptr<PlayerAvatarController>> onAvatarLoaded;
    Engine::BoundEvent<bool> onActorLoaded;
    /// Set by code; may be missing.
    AvatarLoaded OnAvatarLoaded;
    ActorLoaded OnActorLoaded;
    std::shared_ptr<Quorvel::AvatarSavedData> AvatarSavedData;
    Engine::Ref<Quorvel::Actor> actor;  // shown when no actor variable is set

protected:
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }

private:
    bool m_Enabled = false;
};

}  // namespace Quorvel
