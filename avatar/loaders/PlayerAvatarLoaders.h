#pragma once

#include <functional>
#include <memory>

#include "avatar/model/AvatarSavedData.h"
#include "engine/content/AssetReference.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Quorvel {

class PlayerAvatarController;
class PlayerAvatarView;
class TextureBaker;

/// Puts the body of a player's 2025 avatar under a parent and makes the controller that drives it. It only
/// instantiates and wires: the manager builds the body from the model afterwards. Set with the content of the avatar
/// manager; keeps the last controller it made. Main thread only.
class BasePlayerAvatarLoader : public std::enable_shared_from_this<BasePlayerAvatarLoader> {
public:
    using LoadedEvent = std::function<void(std::shared_ptr<PlayerAvatarController>)>;

    virtual ~BasePlayerAvatarLoader() = default;

    /// Null when no body could be made.
    virtual std::shared_ptr<PlayerAvatarController> LoadAvatar(const AvatarSavedData& asd, Engine::Transform* parent,
                                                               TextureBaker* baker) = 0;

    const std::shared_ptr<PlayerAvatarController>& Controller() const { return m_Controller; }

protected:
    /// Initialises the view on the baker and makes its controller, with the template's reference when given, and
    /// keeps it as `Controller`.
    std::shared_ptr<PlayerAvatarController> Wire(const AvatarSavedData& asd, PlayerAvatarView& view,
                                                 TextureBaker* baker, const Engine::AssetReference* reference);

    std::shared_ptr<PlayerAvatarController> m_Controller;
};

/// From a template held directly; its bodies are destroyed when unloaded.
class PlayerAvatarLoader : public BasePlayerAvatarLoader {
public:
    static void Describe(Engine::TypeBuilder<PlayerAvatarLoader>& type);

    std::shared_ptr<PlayerAvatarController> LoadAvatar(const AvatarSavedData& asd, Engine::Transform* parent,
                                                       TextureBaker* baker) override;

    Engine::Ref<PlayerAvatarView> Prefab;
};

/// From an addressable template; its bodies are handed back to the reference when unloaded.
class PlayerAvatarReferenceLoader : public BasePlayerAvatarLoader {
public:
    static void Describe(Engine::TypeBuilder<PlayerAvatarReferenceLoader>& type);

    /// Blocks until the instance exists. An instance without a view is left as it is, and `Controller` too.
    std::shared_ptr<PlayerAvatarController> LoadAvatar(const AvatarSavedData& asd, Engine::Transform* parent,
                                                       TextureBaker* baker) override;
    /// Returns at once; the callback, when given, gets the controller or null. The loader must outlive the load.
    void LoadAvatarAsync(std::shared_ptr<AvatarSavedData> asd, Engine::Transform* parent,
                         Engine::Ref<TextureBaker> baker, LoadedEvent callback);
    /// Empties `Controller`, then leaves the new one there; it stays null on failure.
    Engine::Routine LoadAvatarAsync(std::shared_ptr<AvatarSavedData> asd, Engine::Ref<Engine::Transform> parent,
                                    Engine::Ref<TextureBaker> baker);

    Engine::AssetReference Reference;
};

}  // namespace Quorvel
