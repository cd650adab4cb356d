#pragma once

#include <functional>
#include <memory>

#include "engine/content/AssetReference.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

class ActorAvatarController;
class ActorAvatarView;

/// Puts the body of one fixed actor under a parent and makes its controller. The manager picks the loader whose
/// actor has the requested actor's object id. Set with the content; keeps the last controller it made. Main thread
/// only.
class BaseActorAvatarLoader : public std::enable_shared_from_this<BaseActorAvatarLoader> {
public:
    using LoadedEvent = std::function<void(std::shared_ptr<ActorAvatarController>)>;

    virtual ~BaseActorAvatarLoader() = default;

    /// Null when no body could be made.
    virtual std::shared_ptr<ActorAvatarController> LoadAvatar(Engine::Transform* parent) = 0;

    const std::shared_ptr<ActorAvatarController>& Controller() const { return m_Controller; }

    Engine::Ref<DataAssets::Variables::ActorVariable> Actor;

protected:
    std::shared_ptr<ActorAvatarController> m_Controller;
};

/// From a template held directly.
class ActorAvatarLoader : public BaseActorAvatarLoader {
public:
    static void Describe(Engine::TypeBuilder<ActorAvatarLoader>& type);

    std::shared_ptr<ActorAvatarController> LoadAvatar(Engine::Transform* parent) override;

    Engine::Ref<ActorAvatarView> Prefab;
};

/// From an addressable template.
class ActorAvatarReferenceLoader : public BaseActorAvatarLoader {
public:
    static void Describe(Engine::TypeBuilder<ActorAvatarReferenceLoader>& type);

    std::shared_ptr<ActorAvatarController> LoadAvatar(Engine::Transform* parent) override;
    /// Returns at once; the callback, when given, gets the controller or null. A loader that is gone by then calls
    /// nobody back.
    void LoadAvatarAsync(Engine::Transform* parent, LoadedEvent callback);
    /// Empties `Controller`, then leaves the new one there; it stays null on failure.
    Engine::Routine LoadAvatarAsync(Engine::Ref<Engine::Transform> parent);

    Engine::AssetReference Reference;
};

}  // namespace Quorvel
