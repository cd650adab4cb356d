#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetLoaderComponent.h"
#include "framework/bundles/AssetBundle.h"

namespace ZADidaz {

enum class EBundleState { Unloaded, Loading, Loaded, Failed };

/// A loader's record of one package. A record that has failed stays failed.
class QBBundle : public QBObject {
public:
    using ResultCallback = AssetLoaderComponent::ResultCallback;

    EBundleState State() const { return m_State; }
    /// Loading makes the callback wait; Loaded and Failed answer it and all that wait. A state that is already there
    /// changes nothing.
    void SetState(EBundleState state, ResultCallback callback = {});
    void EndLoading(bool result, ResultCallback callback = {});
    /// Answers the request, or makes it wait for the load under way. False when a load must be started for it.
    bool TakeRequest(const ResultCallback& callback);
    void Unload(bool unloadAllLoadedObjects);

    /// The name's case does not matter. A component type gives that component of the template.
    Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, std::string_view assetName, bool logError);

    template <class T>
    bool LoadAsset(std::string_view assetName, Engine::Ref<T>& result, bool logError) {
        result = LoadAsset(Engine::TypeOf<T>(), assetName, logError).template As<T>();
        return result.Get() != nullptr;
    }

    void CompileNamesToUris();
    static size_t FindLastPoint(std::string_view uri) { return FindExtension(uri); }

    ReferenceKey Reference;
    bool Persistent = false;
    std::shared_ptr<AssetBundle> Bundle;
    std::vector<ResultCallback> OnEndLoading;

private:
    EBundleState m_State = EBundleState::Unloaded;
    std::unordered_map<std::string, std::string> m_NameToUri;
};

/// A loader that keeps one record for each package that it has been asked about.
class BundleRecordLoader : public AssetLoaderComponent {
public:
    bool IsAssetPackageLoaded(const ReferenceKey& reference) override;
    void UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects) override;
    void UnloadAssetPackages(bool unloadAllLoadedObjects) override;

    /// Made when it is missing.
    std::shared_ptr<QBBundle> GetBundle(const ReferenceKey& reference);

private:
    std::unordered_map<ReferenceKey, std::shared_ptr<QBBundle>> m_ReferenceToBundle;
};

}  // namespace ZADidaz
