#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"

namespace Engine {

enum class AssetStatus { None, Succeeded, Failed };

/// A counted load, done on the next frame or when it is waited for. An asset counts as in use until every operation
/// that loaded it has been released; it is then unloaded, unless other handles still point at it.
class AssetOperation : public AsyncOperation {
public:
    static std::shared_ptr<AssetOperation> Load(std::string path, const TypeInfo& type);
    static std::shared_ptr<AssetOperation> LoadLabel(std::string label, const TypeInfo& type);

    /// The result is a new copy of the layout, which the release destroys.
    static std::shared_ptr<AssetOperation> Instantiate(std::string path, Transform* parent);

    /// Releases the latest operation whose result this is; false when there is none.
    static bool ReleaseResult(Object* result);

    /// The operations that were not released yet.
    static size_t OpenCount();

    /// Releases the loads begun for `edition` (not the copies of layouts) that no reference keeps any more. The
    /// objects that kept them are gone, so nothing else could release them, and what they loaded would stay held.
    static void ReleaseUnreferencedLoads(Edition edition);

    AssetStatus Status() const { return m_Status; }
    bool IsValid() const { return !m_Released; }

    Ref<Object> Result() const { return m_Results.empty() ? nullptr : m_Results.front(); }
    const std::vector<Ref<Object>>& Results() const { return m_Results; }

    /// Does the work now, calls back, and gives the result.
    Ref<Object> WaitForCompletion();
    void Release();

private:
    using Work = std::function<std::vector<Ref<Object>>()>;

    static std::shared_ptr<AssetOperation> Begin(std::string key, Work work);

    std::string m_Key;
    Work m_Work;
    std::vector<Ref<Object>> m_Results;
    AssetStatus m_Status = AssetStatus::None;
    bool m_OwnsResult = false;
    bool m_Released = false;
    Edition m_Edition = CreationEdition();
};

/// A field that names an asset without loading it; in content, the path. It keeps at most one load operation.
class AssetReference {
public:
    static void Describe(TypeBuilder<AssetReference>& type);

    AssetReference() = default;
    explicit AssetReference(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    bool IsSet() const { return !m_Path.empty(); }

    /// Null until a load is started, and after its release.
    std::shared_ptr<AssetOperation> Operation() const;
    Ref<Object> LoadedAsset() const;

    /// Gives the held operation when there is one.
    std::shared_ptr<AssetOperation> LoadAsync(const TypeInfo& type);

    template <class T>
    std::shared_ptr<AssetOperation> LoadAsync() {
        return LoadAsync(TypeOf<T>());
    }

    void ReleaseAsset();

    std::shared_ptr<AssetOperation> InstantiateAsync(Transform* parent) const;
    void ReleaseInstance(GameObject* instance) const;

private:
    std::string m_Path;
    std::shared_ptr<AssetOperation> m_Operation;
};

}  // namespace Engine
