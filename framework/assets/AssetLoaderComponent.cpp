/*
 * Supplies the defaults that a concrete loader inherits: an asset lookup that finds nothing, the
 * common address format, and a scene load that reports its outcome.
 */
#include "framework/assets/AssetLoaderComponent.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"
#include "framework/object/Callback.h"

namespace ZADidaz {

std::string AssetLoaderComponent::FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const {
    return AssetLoader::FormatAssetUri(reference, assetName);
}

Engine::Ref<Engine::Object> AssetLoaderComponent::LoadAsset(const Engine::TypeInfo&, const ReferenceKey&,
                                                            std::string_view, bool, bool) {
    return nullptr;
}

void AssetLoaderComponent::LoadAssetAsync(const Engine::TypeInfo&, const ReferenceKey&, std::string_view, AssetCallback,
                                          bool) {}

// Key "ui" and asset "Icon" give "ui/Icon"; a null key gives "Icon", without a leading slash.
std::string AssetLoaderComponent::FormatShortUri(const ReferenceKey& reference, std::string_view assetName) {
    return reference.IsNull() ? std::string(assetName) : fmt::format("{}/{}", reference.ToString(), assetName);
}

void AssetLoaderComponent::LoadScene(std::string name, ResultCallback callback) {
    const auto operation = Engine::Scenes::LoadAsync(std::move(name));
    // The lambda holds a plain pointer to the operation that stores it, since an owning one would
    // make the operation keep itself alive. It relies on the operation still existing while it
    // runs its completion callbacks.
    operation->OnCompleted(nullptr, [load = operation.get(), callback = std::move(callback)] {
        CallIfSet(callback, load->scene.Get() != nullptr);
    });
}

}  // namespace ZADidaz
