#include "avatar/loaders/PlayerAvatarLoaders.h"

#include "avatar/bake/TextureBaker.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/scene/Instantiate.h"
#include "game/assets/AddressablesQv.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerAvatarLoader> c_PlayerAvatarLoaderType;
const Engine::Registered<PlayerAvatarReferenceLoader> c_PlayerAvatarReferenceLoaderType;

Engine::Ref<PlayerAvatarView> ViewOf(const Engine::Ref<Engine::GameObject>& instance) {
    return instance ? instance->GetComponent<PlayerAvatarView>() : nullptr;
}

}  // namespace

std::shared_ptr<PlayerAvatarController> BasePlayerAvatarLoader::Wire(const AvatarSavedData& asd, PlayerAvatarView& view,
                                                                     TextureBaker* baker,
                                                                     const Engine::AssetReference* reference) {
    if (baker != nullptr) {
        view.Init(*baker);
    }
    m_Controller = reference != nullptr ? std::make_shared<PlayerAvatarController>(*reference, asd, &view)
                                        : std::make_shared<PlayerAvatarController>(asd, &view);
    return m_Controller;
}

void PlayerAvatarLoader::Describe(Engine::TypeBuilder<PlayerAvatarLoader>& type) {
    type.Field("Prefab", &PlayerAvatarLoader::Prefab);
}

std::shared_ptr<PlayerAvatarController> PlayerAvatarLoader::LoadAvatar(const AvatarSavedData& asd,
                                                                       Engine::Transform* parent, TextureBaker* baker) {
    const Engine::Ref<PlayerAvatarView> view = Engine::Instantiate(Prefab, parent);
    if (!view) {
        return nullptr;
    }
    return Wire(asd, *view, baker, nullptr);
}

void PlayerAvatarReferenceLoader::Describe(Engine::TypeBuilder<PlayerAvatarReferenceLoader>& type) {
    type.Field("Reference", &PlayerAvatarReferenceLoader::Reference);
}

std::shared_ptr<PlayerAvatarController> PlayerAvatarReferenceLoader::LoadAvatar(const AvatarSavedData& asd,
                                                                                Engine::Transform* parent,
                                                                                TextureBaker* baker) {
    const Engine::Ref<PlayerAvatarView> view = ViewOf(AddressablesQv::InstantiateAsset(Reference, parent));
    if (!view) {
        return nullptr;
    }
    return Wire(asd, *view, baker, &Reference);
}

void PlayerAvatarReferenceLoader::LoadAvatarAsync(std::shared_ptr<AvatarSavedData> asd, Engine::Transform* parent,
                                                  Engine::Ref<TextureBaker> baker, LoadedEvent callback) {
    const std::weak_ptr<BasePlayerAvatarLoader> self = weak_from_this();
    AddressablesQv::InstantiateAssetAsync(
        Reference, parent, [self, asd, baker, callback](Engine::Ref<Engine::GameObject> instance) {
            const auto loader = std::static_pointer_cast<PlayerAvatarReferenceLoader>(self.lock());
            if (!loader) {
                return;
            }
            std::shared_ptr<PlayerAvatarController> controller;
            if (const Engine::Ref<PlayerAvatarView> view = ViewOf(instance); view && asd) {
                controller = loader->Wire(*asd, *view, baker.Get(), &loader->Reference);
            }
            if (callback) {
                callback(std::move(controller));
            }
        });
}

Engine::Routine PlayerAvatarReferenceLoader::LoadAvatarAsync(std::shared_ptr<AvatarSavedData> asd,
                                                             Engine::Ref<Engine::Transform> parent,
                                                             Engine::Ref<TextureBaker> baker) {
    const std::weak_ptr<BasePlayerAvatarLoader> self = weak_from_this();
    m_Controller = nullptr;
    const auto result = std::make_shared<AsyncResultReference<Engine::Ref<Engine::GameObject>>>();
    co_await AddressablesQv::InstantiateAssetAsync(Reference, parent, result);
    const auto loader = std::static_pointer_cast<PlayerAvatarReferenceLoader>(self.lock());
    const Engine::Ref<PlayerAvatarView> view = ViewOf(result->Result.Value);
    if (loader && view && asd) {
        loader->Wire(*asd, *view, baker.Get(), &loader->Reference);
    }
}

}  // namespace Quorvel
