/*
 * Announces where an avatar is wanted, and withdraws it, by raising events shared by all guides.
 * Enable and Disable keep a flag so that each change of state is announced once; Load does the
 * announcing and picks the actor or the player event from avatarType. Listeners receive the
 * transform, the slot and a callback through which they report the result. The setters change only
 * what the next Load will send.
 */
#include "avatar/guide/AvatarGuide.h"

#include <limits>

#include "avatar/controllers/PlayerAvatarController.h"
#include "engine/core/object/ProcessState.h"
#include "game/career/Actor.h"

namespace Quorvel {
namespace {

// The name carries an edition prefix because the 2024 guide is a class of the same name in another
// namespace.
const Engine::Registered<AvatarGuide> c_AvatarGuideType("ZR2025.Quorvel.AvatarGuide");

// One set serves the whole process, so a listener hears every guide and can tell them apart only
// by the values raised.
struct AvatarGuideStatics {
    Engine::Event<Engine::Transform*, std::int32_t, AvatarGuide::Context, std::shared_ptr<AvatarSavedData>,
                  AvatarGuide::AvatarLoaded>
        onEnableAvatar;
    Engine::Event<Engine::Transform*, std::int32_t, Engine::Ref<Actor>, AvatarGuide::ActorLoaded> onEnableActor;
    Engine::Event<std::int32_t, AvatarGuide::Context> onDisableAvatar;
    Engine::Event<std::int32_t, AvatarGuide::Context> onUnloadAvatar;
};

AvatarGuideStatics& Statics() {
    return Engine::ProcessState<AvatarGuideStatics>();
}

}  // namespace

void AvatarGuide::Describe(Engine::TypeBuilder<AvatarGuide>& type) {
    type.Field("avatarType", &AvatarGuide::avatarType);
    type.Field("context", &AvatarGuide::context);
    type.Field("actorVariable", &AvatarGuide::actorVariable);
    type.Field("index", &AvatarGuide::index);
    type.Field("useSerializedCallback", &AvatarGuide::useSerializedCallback);
    type.Field("onAvatarLoaded", &AvatarGuide::onAvatarLoaded);
    type.Field("onActorLoaded", &AvatarGuide::onActorLoaded);
    type.Field("Actor", &AvatarGuide::actor);
    type.Method("Enable", &AvatarGuide::Enable);
    type.Method("Disable", &AvatarGuide::Disable);
    type.Method("Load", &AvatarGuide::Load);
    type.Method("Reload", &AvatarGuide::Reload);
    type.Method("Unload", &AvatarGuide::Unload);
}

Engine::Event<Engine::Transform*, std::int32_t, AvatarGuide::Context, std::shared_ptr<AvatarSavedData>,
              AvatarGuide::AvatarLoaded>&
AvatarGuide::OnEnableAvatar() {
    return Statics().onEnableAvatar;
}

Engine::Event<Engine::Transform*, std::int32_t, Engine::Ref<Actor>, AvatarGuide::ActorLoaded>&
AvatarGuide::OnEnableActor() {
    return Statics().onEnableActor;
}

Engine::Event<std::int32_t, AvatarGuide::Context>& AvatarGuide::OnDisableAvatar() {
    return Statics().onDisableAvatar;
}

Engine::Event<std::int32_t, AvatarGuide::Context>& AvatarGuide::OnUnloadAvatar() {
    return Statics().onUnloadAvatar;
}

void AvatarGuide::Enable() {
    if (m_Enabled) {
        return;
    }
    // Set before Load raises its event, so a listener that calls Enable again returns at the check
    // above.
    m_Enabled = true;
    Load();
}

void AvatarGuide::Disable() {
    if (!m_Enabled) {
        return;
    }
    m_Enabled = false;
    // Actor guides withdraw through this same event; there is no separate one for them.
    OnDisableAvatar().Raise(index, context);
}

// Neither reads nor sets m_Enabled, so a direct call announces the guide even while it is
// disabled. Enable and Reload are the guarded ways in.
void AvatarGuide::Load() {
    // The callbacks hold the guide weakly: the listener may call back after the guide is gone.
    const Engine::Ref<AvatarGuide> self = this;
    if (avatarType == AvatarType::Actor) {
        ActorLoaded callback = OnActorLoaded;
        // The content's event replaces the code's callback; the two are not both called. Without
        // the flag, an unset callback is passed on empty, so the listener has to test it before
        // calling.
        if (useSerializedCallback) {
            callback = [self](bool loaded) {
                if (self) {
                    self->onActorLoaded.Raise(loaded);
                }
            };
        }
        // A set actorVariable wins even when its value is null; the actor field is used only when
        // there is no variable.
        const Engine::Ref<Quorvel::Actor> shown = actorVariable ? actorVariable->Value() : actor;
        OnEnableActor().Raise(GetTransform(), index, shown, callback);
        return;
    }
    AvatarLoaded callback = OnAvatarLoaded;
    if (useSerializedCallback) {
        callback = [self](std::shared_ptr<PlayerAvatarController> controller) {
            if (self) {
                self->onAvatarLoaded.Raise(std::move(controller));
            }
        };
    }
    // The saved look is sent whatever the context is, so it can be null here.
    OnEnableAvatar().Raise(GetTransform(), index, context, AvatarSavedData, callback);
}

void AvatarGuide::Reload() {
    if (m_Enabled) {
        Load();
    }
}

void AvatarGuide::Unload() {
    OnUnloadAvatar().Raise(index, context);
}

// Raises nothing: a guide already enabled needs Reload to show the new actor, and Load still
// prefers actorVariable if one is set.
void AvatarGuide::SetActor(Engine::Ref<Quorvel::Actor> newActor) {
    actor = newActor;
    avatarType = AvatarType::Actor;
}

void AvatarGuide::SetAvatarSavedData(std::shared_ptr<Quorvel::AvatarSavedData> record) {
    AvatarSavedData = std::move(record);
    avatarType = AvatarType::Player;
    // Changing the context also changes the limit MaxIndex reports, to 4.
    context = Context::AvatarSavedData;
}

// The limit is inclusive: 3 means slots 0 to 3. It is only reported here; Load sends index as it
// stands.
std::int32_t AvatarGuide::MaxIndex() const {
    switch (context) {
        case Context::PlayerSelectedAvatar:
            return 3;
        case Context::AvatarSavedData:
            return 4;
        default:
            return std::numeric_limits<std::int32_t>::max();
    }
}

}  // namespace Quorvel
