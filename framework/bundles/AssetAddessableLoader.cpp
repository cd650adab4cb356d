/*
 * Keeps a process-wide table of asset groups by name and finds loaded assets in them by path and
 * type. A group has to be registered with SetupGroupToQBAddressable before it can be loaded, and
 * its assets are looked up through LookUp. That search tries the assets filed under the exact type
 * first, then the group's full list, where a component can also be found on a game object. Loading
 * reports its result through a callback, and most failures are logged and returned as null or
 * false.
 */
#include "framework/bundles/AssetAddessableLoader.h"

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "framework/bundles/BundleHooks.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

constexpr std::string_view c_NewGroupHint =
    "\nTo declare a new addressable group:"
    "\n- put its assets into one folder of the content;"
    "\n- pass their paths to SetupGroupToQBAddressable, under the name of that folder.";

struct AddressableGroups {
    std::map<std::string, std::shared_ptr<QBAddressable>> ByName;
};

// Returns shared ownership, so a caller's group stays alive even if its table entry is replaced
// meanwhile.
std::shared_ptr<QBAddressable> FindGroup(const std::string& name) {
    const auto& groups = Engine::ProcessState<AddressableGroups>().ByName;
    const auto group = groups.find(name);
    return group == groups.end() ? nullptr : group->second;
}

void LogLookUpFailure(std::string_view operation, const Engine::TypeInfo& type, std::string_view reason) {
    QBLog::LogRed("Error",
                  fmt::format("AssetAddressableLoader.{}<{}>() failed - {}", operation, type.FullName(), reason));
}

}  // namespace

void AssetAddessableLoader::SetupGroupToQBAddressable(const ReferenceKey& reference, std::vector<std::string> paths) {
    const auto group = MakeQBObject<QBAddressable>();
    group->Reference = reference;
    group->Paths = std::move(paths);
    // Registering a name again replaces the group in the table. The new one starts from its own
    // paths and takes over nothing from the old one.
    Engine::ProcessState<AddressableGroups>().ByName[reference.ToString()] = group;
}

// An unknown group is logged as an error and counts as not loaded.
bool AssetAddessableLoader::IsAssetPackageLoaded(const ReferenceKey& reference) {
    const auto group = FindGroup(reference.ToString());
    if (!group) {
        QBLog::LogRed("Error", "AssetAddressableLoader.IsAssetPackageLoaded failed - can't find the bundle : " +
                                   reference.ToString());
    }
    return group && group->Loaded();
}

void AssetAddessableLoader::LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback,
                                                  bool persistent) {
    CallIfSet(BundleHooks::Get().MarkTime, reference, false);
    const auto group = FindGroup(reference.ToString());
    if (!group) {
        QBLog::LogRed(
            "Error",
            fmt::format("AssetAddressableLoader.LoadAssetBundleCoroutine failed - can't find the bundle : {}{}",
                        reference.ToString(), c_NewGroupHint));
        // For an unknown group the callback runs before this method returns, so a caller must be
        // ready for the answer during the call itself.
        CallIfSet(std::move(callback), false);
        return;
    }
    group->Persistent = persistent;
    // The callback and the key are captured by value because the load may finish after this method
    // has returned.
    group->LoadAssets([reference, callback = std::move(callback)](bool result) {
        CallIfSet(BundleHooks::Get().MarkTime, reference, true);
        CallIfSet(callback, result);
    });
}

// The flag is ignored, and an unknown group is passed over without a log entry.
void AssetAddessableLoader::UnloadAssetPackage(const ReferenceKey& reference, bool) {
    if (const auto group = FindGroup(reference.ToString())) {
        group->Unload();
    }
}

// The groups stay in the table after unloading, so a later load still finds them by name.
void AssetAddessableLoader::UnloadAssetPackages(bool) {
    for (const auto& [name, group] : Engine::ProcessState<AddressableGroups>().ByName) {
        group->Unload();
    }
}

std::string AssetAddessableLoader::FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const {
    return FormatShortUri(reference, assetName);
}

Engine::Ref<Engine::Object> AssetAddessableLoader::GetAssetFromType(const QBAddressable& group, std::string_view path,
                                                                    const Engine::TypeInfo& type) {
    // The key is the address of the type's record, so only assets filed under exactly this type
    // match; a request for a base type falls through to GetAsset.
    const auto ofType = group.CastedAssets.find(&type);
    if (ofType == group.CastedAssets.end()) {
        return nullptr;
    }
    const auto entry = ofType->second.find(path);
    return entry == ofType->second.end() ? nullptr : entry->second;
}

Engine::Ref<Engine::Object> AssetAddessableLoader::GetAsset(const Engine::TypeInfo& type, const QBAddressable& group,
                                                            std::string_view path, bool logError) {
    const auto entry = group.AllAssets.find(path);
    if (entry == group.AllAssets.end()) {
        if (logError) {
            LogLookUpFailure("GetAsset", type, fmt::format("allAssets does not contain assetPath: {}", path));
        }
        return nullptr;
    }
    Engine::Ref<Engine::Object> asset = entry->second;
    // A game object stored under the path can answer a request for a component type: the component
    // is taken from it, and null here leads to the failure below.
    if (const auto object = asset.As<Engine::GameObject>(); object && type.IsA(Engine::TypeOf<Engine::Component>())) {
        asset = object->GetComponent(type);
    }
    // IsA also accepts derived types, so an asset of a subclass is returned for a request that
    // names its base.
    if (asset && asset->GetType().IsA(type)) {
        return asset;
    }
    if (logError) {
        LogLookUpFailure("GetAsset", type, fmt::format("unable to get component - assetPath: {}", path));
    }
    return nullptr;
}

Engine::Ref<Engine::Object> AssetAddessableLoader::LookUp(const Engine::TypeInfo& type, const std::string& group,
                                                          std::string_view path, bool logError) {
    const auto record = FindGroup(group);
    // An unknown group is logged even when logError is false, unlike a missing path or a wrong
    // type.
    if (!record) {
        LogLookUpFailure(
            "LoadAsset", type,
            fmt::format("s_GroupToQBAddressable does not contain referenceName: {} - assetPath: {}", group, path));
        return nullptr;
    }
    Engine::Ref<Engine::Object> asset = GetAssetFromType(*record, path, type);
    if (!asset) {
        asset = GetAsset(type, *record, path, logError);
    }
    // This comes on top of the message from GetAsset, so one failed search with logging on writes
    // two entries: the exact cause, then the group-level summary.
    if (!asset && logError) {
        LogLookUpFailure("LoadAsset", type,
                         fmt::format("can't cast the asset : {} to the wanted type {}", path, type.FullName()));
    }
    return asset;
}

}  // namespace ZADidaz
