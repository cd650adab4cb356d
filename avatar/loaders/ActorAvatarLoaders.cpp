/*
 * Creates actor bodies from a prefab or an addressable reference and wraps each in a controller.
 * The variants share one pattern: instantiate under the parent, stop if nothing came back, then
 * build the controller from the body's view and keep it as the latest one. The asynchronous
 * variants must also cope with the loader being destroyed while the asset loads.
 */
#include "avatar/loaders/ActorAvatarLoaders.h"

#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/view/ActorAvatarView.h"
#include "engine/scene/Instantiate.h"
#include "game/assets/AddressablesQv.h"
#include "game/career/Actor.h"

namespace Quorvel {
namespace {

const Engine::Registered<ActorAvatarLoader> c_ActorAvatarLoaderType;
const Engine::Registered<ActorAvatarReferenceLoader> c_ActorAvatarReferenceLoaderType;

}  // namespace

void ActorAvatarLoader::Describe(Engine::TypeBuilder<ActorAvatarLoader>& type) {
    type.Field("Actor", &ActorAvatarLoader::Actor);
    type.Field("Prefab", &ActorAvatarLoader::Prefab);
}

std::shared_ptr<ActorAvatarController> ActorAvatarLoader::LoadAvatar(Engine::Transform* parent) {
    const Engine::Ref<ActorAvatarView> view = Engine::Instantiate(Prefab, parent);
    if (!view) {
        return nullptr;
    }
    // Replaces the stored controller; an earlier one lives on only while someone else holds it.
    m_Controller = std::make_shared<ActorAvatarController>(Actor, view);
    return m_Controller;
}

void ActorAvatarReferenceLoader::Describe(Engine::TypeBuilder<ActorAvatarReferenceLoader>& type) {
    type.Field("Actor", &ActorAvatarReferenceLoader::Actor);
    type.Field("Reference", &ActorAvatarReferenceLoader::Reference);
}

std::shared_ptr<ActorAvatarController> ActorAvatarReferenceLoader::LoadAvatar(Engine::Transform* parent) {
    const Engine::Ref<Engine::GameObject> instance = AddressablesQv::InstantiateAsset(Reference, parent);
    if (!instance) {
        return nullptr;
    }
    m_Controller = std::make_shared<ActorAvatarController>(Reference, Actor, instance->GetComponent<ActorAvatarView>());
    return m_Controller;
}

void ActorAvatarReferenceLoader::LoadAvatarAsync(Engine::Transform* parent, LoadedEvent callback) {
    // A weak pointer lets the loader go while the load is pending. The loader must be owned by a
    // shared_ptr, or the lock below fails and the callback is not called.
    const std::weak_ptr<BaseActorAvatarLoader> self = weak_from_this();
    AddressablesQv::InstantiateAssetAsync(
        Reference, parent, [self, callback](Engine::Ref<Engine::GameObject> instance) {
            const auto loader = std::static_pointer_cast<ActorAvatarReferenceLoader>(self.lock());
            if (!loader) {
                return;
            }
            // Stays null if no instance arrives. The callback still runs then, and the loader
            // keeps its previous controller.
            std::shared_ptr<ActorAvatarController> controller;
            if (instance) {
                controller = std::make_shared<ActorAvatarController>(loader->Reference, loader->Actor,
                                                                     instance->GetComponent<ActorAvatarView>());
                loader->m_Controller = controller;
            }
            if (callback) {
                callback(std::move(controller));
            }
        });
}

Engine::Routine ActorAvatarReferenceLoader::LoadAvatarAsync(Engine::Ref<Engine::Transform> parent) {
    const std::weak_ptr<BaseActorAvatarLoader> self = weak_from_this();
    // Cleared before the wait, so a caller cannot take the previous controller for the new one.
    m_Controller = nullptr;
    // Shared between this routine and the load, which puts the instance into it.
    const auto result = std::make_shared<AsyncResultReference<Engine::Ref<Engine::GameObject>>>();
    co_await AddressablesQv::InstantiateAssetAsync(Reference, parent, result);
    // The loader may be gone after the wait, so from here on its members are reached through the
    // locked pointer only, not through this.
    const auto loader = std::static_pointer_cast<ActorAvatarReferenceLoader>(self.lock());
    if (loader && result->Result.Value) {
        loader->m_Controller = std::make_shared<ActorAvatarController>(
            loader->Reference, loader->Actor, result->Result.Value->GetComponent<ActorAvatarView>());
    }
}

}  // namespace Quorvel
