/*
 * Turns a folder id and a relative path into one asset path, loads what is there and makes named
 * instances of it. AddFolder has to run before a path uses its id, since Resolve takes the prefix
 * from m_Folders. A miss is logged unless the caller turns that off, and LoadTypedOrThrow and
 * LoadPrefabEx also throw. The InstantiatePrefab overloads all rest on the one with a path and an
 * optional resource, and add a parent, a placement or a count to it.
 */
#include "framework/assets/AssetManager.h"

#include <stdexcept>

#include "engine/content/Assets.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Asset {
namespace {

const BuiltInManager<AssetManager> c_AssetManagerCreator(EBuiltInManager::AssetManager);

// The text is built in one place so that the log entry and the exception for the same miss read
// alike.
std::string ResourceMiss(const std::string& path) {
    return "Tools.Asset:: Unable to load " + path;
}

std::string PrefabMiss(const std::string& path) {
    return "Tools.Scene.LoadResource:: Unable to load " + path;
}

}  // namespace

// Stores the path without its leading slash and with one at the end, so that Resolve can simply
// append: "/UI/Icons" becomes "UI/Icons/". An empty path or "/" is kept as an empty prefix,
// without a slash. Adding an id again replaces its path.
void AssetManager::AddFolder(const ReferenceKey& id, std::string_view path) {
    if (!EngineExtensions::IsValid(id, "AssetManager.AddFolder.id")) {
        return;
    }
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    m_Folders[id] = std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

// An unknown id is logged and gives an empty prefix, so Resolve goes on with the relative path
// alone.
std::string AssetManager::GetPathFromFolder(const ReferenceKey& id) const {
    if (!EngineExtensions::IsValid(id, "AssetMAnager.GetPathFromFolder.id")) {
        return {};
    }
    const auto folder = m_Folders.find(id);
    if (folder == m_Folders.end()) {
        QBLog::Log("Error", "Tools.Asset:: Unable to find folder for " + id.ToString());
        return {};
    }
    return folder->second;
}

// With a folder stored as "UI/Icons/", the relative path "Star" gives "UI/Icons/Star". No
// separator is added here; the joint relies on the slash that AddFolder puts at the end.
std::string AssetManager::Resolve(const Path& path) const {
    return path.Folder ? GetPathFromFolder(*path.Folder) + path.Relative : path.Relative;
}

AssetManager::ObjectRef AssetManager::LoadTyped(const Engine::TypeInfo& type, const Path& resPath, bool log) const {
    const std::string path = Resolve(resPath);
    const ObjectRef resource = Engine::Assets::Load(path, type);
    if (!resource && log) {
        QBLog::Log("Error", ResourceMiss(path));
    }
    return resource;
}

AssetManager::ObjectRef AssetManager::LoadTypedOrThrow(const Engine::TypeInfo& type, const Path& resPath) const {
    // Resolved once up front and passed on as a plain path without a folder, so an unknown folder
    // is logged once and the exception names the full path.
    const std::string path = Resolve(resPath);
    const ObjectRef resource = LoadTyped(type, path, true);
    if (!resource) {
        throw std::runtime_error(ResourceMiss(path));
    }
    return resource;
}

AssetManager::ObjectRef AssetManager::LoadPrefab(const Path& resPath) const {
    const std::string path = Resolve(resPath);
    const ObjectRef resource = Engine::Assets::Load<Engine::Object>(path);
    if (!resource) {
        QBLog::Log("Error", PrefabMiss(path));
    }
    return resource;
}

AssetManager::ObjectRef AssetManager::LoadPrefabEx(const Path& resPath) const {
    const std::string path = Resolve(resPath);
    const ObjectRef resource = LoadPrefab(path);
    if (!resource) {
        throw std::runtime_error(PrefabMiss(path));
    }
    return resource;
}

// The test is a real load with the log turned off, so it costs as much as loading the asset.
bool AssetManager::PrefabExist(const Path& resPath) const {
    return LoadResource<Engine::Object>(resPath, false).Get() != nullptr;
}

AssetManager::InstanceRef AssetManager::InstantiatePrefab(const Path& resPath, ObjectRef* resource) const {
    const ObjectRef loaded = LoadPrefab(resPath);
    // Written on a miss too, so the caller's variable never keeps an older resource.
    if (resource) {
        *resource = loaded;
    }
    return NamedCopy(loaded.As<Engine::GameObject>());
}

AssetManager::InstanceRef AssetManager::InstantiatePrefab(const Path& resPath, Engine::Transform* parent,
                                                          ObjectRef* resource) const {
    const InstanceRef instance = InstantiatePrefab(resPath, resource);
    if (instance) {
        instance->GetTransform()->SetParent(parent);
    }
    return instance;
}

std::vector<AssetManager::InstanceRef> AssetManager::InstantiatePrefab(const Path& resPath, int count,
                                                                       std::vector<ObjectRef>* resources) const {
    // The empty delegate selects the overload below, which then skips the per-instance step.
    return InstantiatePrefab(resPath, count, InstanciatePrefabDlg(), resources);
}

std::vector<AssetManager::InstanceRef> AssetManager::InstantiatePrefab(const Path& resPath, int count,
                                                                       Engine::Transform* parent,
                                                                       std::vector<ObjectRef>* resources) const {
    const auto adopt = [parent](Engine::GameObject* instance, int) {
        // The delegate is also called for instances that failed, hence the test.
        if (instance) {
            instance->GetTransform()->SetParent(parent);
        }
    };
    return InstantiatePrefab(resPath, count, adopt, resources);
}

// Loads and copies once per instance. A miss still takes its place in both lists, so entry i of
// one belongs to entry i of the other, and the delegate gets that same i. With a count of 3 and a
// missing path, the delegate runs for 0, 1 and 2 and the miss is logged three times. A count of
// zero or less gives empty lists.
std::vector<AssetManager::InstanceRef> AssetManager::InstantiatePrefab(const Path& resPath, int count,
                                                                       const InstanciatePrefabDlg& treatement,
                                                                       std::vector<ObjectRef>* resources) const {
    std::vector<InstanceRef> instances;
    std::vector<ObjectRef> loaded;
    for (int i = 0; i < count; ++i) {
        instances.push_back(InstantiatePrefab(resPath, &loaded.emplace_back()));
        if (treatement) {
            treatement(instances.back(), i);
        }
    }
    if (resources) {
        *resources = std::move(loaded);
    }
    return instances;
}

AssetManager::InstanceRef AssetManager::InstantiatePrefab(const Path& resPath, Engine::Transform* parent, ESpace space,
                                                          Engine::Vector3 position, Engine::Quaternion rotation,
                                                          Engine::Vector3 scale, ObjectRef* resource) const {
    const InstanceRef instance = InstantiatePrefab(resPath, resource);
    if (!instance) {
        return nullptr;
    }
    // The new instance is a root, so until it is parented its local placement is its world placement.
    Engine::Transform* transform = instance->GetTransform();
    transform->SetLocalScale(scale);
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    // World keeps the placement just set, and the other space reads the same numbers relative to
    // the parent. Under an unrotated, unscaled parent at x = 10, a position of x = 1 ends at world
    // x = 1 with World and at world x = 11 otherwise.
    transform->SetParent(parent, space == ESpace::World);
    return instance;
}

AssetManager::InstanceRef AssetManager::Instantiate(const ReferenceKey& folderId, std::string_view resPath,
                                                    Engine::Transform* parent, ESpace space, Engine::Vector3 position,
                                                    Engine::Quaternion rotation, Engine::Vector3 scale,
                                                    ObjectRef* resource) const {
    return InstantiatePrefab({folderId, resPath}, parent, space, position, rotation, scale, resource);
}

// Returns the only child in place of its wrapper. With no child or several, the root is kept and
// returned after a warning; a prefab that failed to load takes the same way out and returns null.
AssetManager::InstanceRef AssetManager::InstantiatePrefabNoRoot(const Path& resPath) const {
    const std::string path = Resolve(resPath);
    const InstanceRef instance = InstantiatePrefab(path);
    if (!instance || instance->GetTransform()->ChildCount() != 1) {
        QBLog::Log("Warning",
                   "Attempt to destroy the root of an instanciated resources which does have one child: " + path);
        return instance;
    }
    const Engine::Ref<Engine::Transform> child = instance->GetTransform()->GetChild(0);
    // Detached before the root is destroyed, because destroying an object takes its children with
    // it.
    child->SetParent(nullptr);
    Engine::DestroyImmediate(instance);
    return child->GetGameObject();
}

}  // namespace ZADidaz::Asset
