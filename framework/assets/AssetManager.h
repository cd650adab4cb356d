#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Transform.h"
#include "framework/assets/NamedCopy.h"
#include "framework/managers/QBManager.h"

namespace ZADidaz::Asset {

enum class ESpace { World, Local };

/// Loads and instantiates packaged resources by path. Instances keep their template's name. A miss is logged and gives
/// null; only the "Ex" loads throw. An out argument receives the loaded resource, not the copy.
class AssetManager : public QBManager<AssetManager> {
public:
    using ObjectRef = Engine::Ref<Engine::Object>;
    using InstanceRef = Engine::Ref<Engine::GameObject>;
    /// Also called, with null, where a load failed.
    using InstanciatePrefabDlg = std::function<void(Engine::GameObject* instance, int index)>;

    /// A path as it stands, or below a registered folder: `LoadPrefab({EFolder::Sounds, "Click"})`.
    struct Path {
        template <std::convertible_to<std::string_view> Text>
        Path(const Text& resPath) : Relative(std::string_view(resPath)) {}
        Path(ReferenceKey folderId, std::string_view resPath) : Folder(std::move(folderId)), Relative(resPath) {}

        std::optional<ReferenceKey> Folder;
        std::string Relative;
    };

    void AddFolder(const ReferenceKey& id, std::string_view path);
    /// Ends in "/"; empty for an unknown folder.
    std::string GetPathFromFolder(const ReferenceKey& id) const;

    template <class T>
    Engine::Ref<T> LoadResource(const Path& resPath, bool log = true) const {
        return LoadTyped(Engine::TypeOf<T>(), resPath, log).template As<T>();
    }

    template <class T>
    Engine::Ref<T> LoadResourceEx(const Path& resPath) const {
        return LoadTypedOrThrow(Engine::TypeOf<T>(), resPath).template As<T>();
    }

    ObjectRef LoadPrefab(const Path& resPath) const;
    ObjectRef LoadPrefabEx(const Path& resPath) const;
    bool PrefabExist(const Path& resPath) const;

    template <class T>
    Engine::Ref<T> InstantiateResource(const Path& resPath, bool log = true) const {
        return NamedCopy(LoadResource<T>(resPath, log));
    }

    template <class T>
    Engine::Ref<T> InstantiateResource(const Path& resPath, Engine::Ref<T>& resource, bool log = true) const {
        resource = LoadResource<T>(resPath, log);
        return NamedCopy(resource);
    }

    InstanceRef InstantiatePrefab(const Path& resPath, ObjectRef* resource = nullptr) const;
    /// A parent is taken with the world placement kept.
    InstanceRef InstantiatePrefab(const Path& resPath, Engine::Transform* parent, ObjectRef* resource = nullptr) const;

    /// These give `count` entries, null where a load failed.
    std::vector<InstanceRef> InstantiatePrefab(const Path& resPath, int count,
                                               std::vector<ObjectRef>* resources = nullptr) const;
    std::vector<InstanceRef> InstantiatePrefab(const Path& resPath, int count, Engine::Transform* parent,
                                               std::vector<ObjectRef>* resources = nullptr) const;
    std::vector<InstanceRef> InstantiatePrefab(const Path& resPath, int count, const InstanciatePrefabDlg& treatement,
                                               std::vector<ObjectRef>* resources = nullptr) const;

    InstanceRef InstantiatePrefab(const Path& resPath, Engine::Transform* parent, ESpace space,
                                  Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale,
                                  ObjectRef* resource = nullptr) const;
    InstanceRef Instantiate(const ReferenceKey& folderId, std::string_view resPath, Engine::Transform* parent,
                            ESpace space, Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale,
                            ObjectRef* resource = nullptr) const;

    /// The only child of the instance, without its root. Any other instance is returned whole, with a warning.
    InstanceRef InstantiatePrefabNoRoot(const Path& resPath) const;

private:
    std::string Resolve(const Path& path) const;
    ObjectRef LoadTyped(const Engine::TypeInfo& type, const Path& resPath, bool log) const;
    ObjectRef LoadTypedOrThrow(const Engine::TypeInfo& type, const Path& resPath) const;

    std::unordered_map<ReferenceKey, std::string> m_Folders;
};

}  // namespace ZADidaz::Asset
