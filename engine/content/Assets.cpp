#include "engine/content/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Expander.h"
#include "engine/core/log/Log.h"
#include "engine/core/memory/Heap.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct Importer {
    TypeGetter type;
    std::vector<std::string> extensions;
    AssetImporter::Function import;
};

std::vector<Importer>& Importers() {
    static std::vector<Importer> importers;
    return importers;
}

std::vector<void (*)()>& UnusedContentPasses() {
    static std::vector<void (*)()> passes;
    return passes;
}

struct AssetCache {
    std::map<std::string, Ref<Object>> loaded;
    std::map<std::string, std::pair<Node, bool>> expandedData;  // and whether it depends on the edition
    std::vector<std::string> openLayouts;
    /// Released loads whose result was still held then: the next unload of the unused takes them once it is not.
    std::set<const void*> released;
    /// Per template: the handles to its root's components that it holds itself, counted when it was made.
    std::map<const void*, long> ownComponentHandles;
    /// The keys in the order they were first loaded, and per layout or data asset those that its loading loaded.
    std::vector<std::string> loadOrder;
    std::map<const void*, std::vector<std::string>> loadedWith;
    /// Per layout or data asset: the objects written inside its file, which only it knows of. Kept without a handle,
    /// which would count as a holder.
    std::map<const void*, std::vector<std::pair<Object*, std::weak_ptr<Lifetime>>>> madeWith;
};

/// Notes the objects that the loading of `result` made besides it, from the reader's list.
void NoteMadeWith(AssetCache& cache, const Ref<Object>& result, const std::vector<Ref<Object>>& made) {
    auto& inside = cache.madeWith[result.Identity()];
    for (const Ref<Object>& object : made) {
        if (object && object.Get() != result.Get()) {
            inside.emplace_back(object.Get(), object->GetLifetime());
        }
    }
    if (inside.empty()) {
        cache.madeWith.erase(result.Identity());
    }
}

/// Notes which keys the loading of `asset` brought into the cache after `mark`.
void NoteLoadedWith(AssetCache& cache, const Ref<Object>& asset, std::size_t mark) {
    if (asset && mark < cache.loadOrder.size()) {
        cache.loadedWith[asset.Identity()].assign(cache.loadOrder.begin() + static_cast<long>(mark),
                                                  cache.loadOrder.end());
    }
}

long ComponentHandles(const GameObject& root) {
    long handles = 0;
    for (const Component* component : root.Components()) {
        handles += component->GetLifetime().use_count() - 1;
    }
    return handles;
}

Ref<Object> ImportText(const AssetImporter::Request& request) {
    std::optional<std::string> text = Files::ReadText(request.file);
    if (!text) {
        throw DataError("cannot be read");
    }
    return Create<TextAsset>(std::move(*text));
}

const AssetImporter c_TextImporter(&TypeOf<TextAsset>, {".txt", ".json", ".xml", ".csv", ".bytes", ""}, &ImportText);

Ref<Object> AsWanted(const Ref<Object>& asset, const TypeInfo& wanted) {
    if (!asset || asset->GetType().IsA(wanted)) {
        return asset;
    }
    const Ref<GameObject> object = asset.As<GameObject>();
    return object ? object->GetComponent(wanted) : nullptr;
}

/// The file that says what kind a chain of variants is.
const Node& FirstOfChain(const std::string& path) {
    const Node* node = &ContentFiles::ReadYaml(path);
    for (int step = 0; step < 16 && !(*node)["type"].IsText() && (*node)["extends"].IsText(); ++step) {
        const std::string& extended = (*node)["extends"].AsText();
        if (!ContentFiles::Find(extended + ".yaml")) {
            break;
        }
        node = &ContentFiles::ReadYaml(extended);
    }
    return *node;
}

Ref<Object> LoadLayout(const std::string& path, Edition edition) {
    AssetCache& cache = ProcessState<AssetCache>();
    const std::string key = fmt::format("{}|{}", path, EditionName(edition));
    if (cache.loaded[key]) {
        return cache.loaded[key];
    }
    if (std::ranges::count(cache.openLayouts, key) > 0) {
        ContentFiles::ReadYaml(path).Fail("the layout refers to itself; use an AssetReference on the way");
    }
    cache.openLayouts.push_back(key);
    const std::size_t mark = cache.loadOrder.size();
    const std::unique_ptr<AssetCache, void (*)(AssetCache*)> close(
        &cache, [](AssetCache* open) { open->openLayouts.pop_back(); });
    ContentReader reader(path, edition);
    const Ref<GameObject> root = reader.BuildObjects({Expander(edition).ExpandLayout(path)}).front();
    NoteMadeWith(cache, root, reader.Keep());
    cache.ownComponentHandles[root.Identity()] = ComponentHandles(*root);
    NoteLoadedWith(cache, root, mark);
    cache.loadOrder.push_back(key);
    return cache.loaded[key] = root;
}

const std::pair<Node, bool>& ExpandedData(const std::string& path, Edition edition) {
    auto& expanded = ProcessState<AssetCache>().expandedData;
    const std::string key = fmt::format("{}|{}", path, EditionName(edition));
    if (!expanded.contains(key)) {
        Expander expander(edition);
        Node node = expander.ExpandData(path);
        expanded[key] = {std::move(node), expander.DependsOnEdition()};
    }
    return expanded[key];
}

Ref<Object> LoadData(const std::string& path, const std::string& part, Edition edition) {
    const auto& [file, perEdition] = ExpandedData(path, edition);
    Ref<Object>& slot =
        ProcessState<AssetCache>().loaded[fmt::format("{}#{}|{}", path, part, perEdition ? EditionName(edition) : "")];
    const Node& node = part.empty() ? file : file["assets"][part];
    if (slot || node.IsNull() || (part.empty() && node.Find("type") == nullptr)) {
        return slot;
    }
    AssetCache& cache = ProcessState<AssetCache>();
    const std::string key = fmt::format("{}#{}|{}", path, part, perEdition ? EditionName(edition) : "");
    const std::size_t mark = cache.loadOrder.size();
    ContentReader reader(path, edition);
    const Ref<Object> asset = reader.CreateAsset(node, part.empty() ? path.substr(path.rfind('/') + 1) : part);
    cache.loaded[key] = asset;
    cache.loadOrder.push_back(key);
    reader.ReadAsset(*asset, node);
    NoteMadeWith(cache, asset, reader.Keep());
    NoteLoadedWith(cache, asset, mark + 1);
    return asset;
}

Ref<Object> LoadYaml(const std::string& path, const std::string& part, const TypeInfo& wanted) {
    if (wanted == TypeOf<TextAsset>() || !ContentFiles::Find(path + ".yaml")) {
        return nullptr;
    }
    const Edition edition = Expander::OwnEdition(path).value_or(CreationEdition());
    const Node& first = FirstOfChain(path);
    if (first.Find("type") != nullptr || first.Find("assets") != nullptr) {
        return LoadData(path, part, edition);
    }
    const bool mayBeLayout = !wanted.IsA(TypeOf<Asset>()) && part.empty() && first.Find("objects") == nullptr;
    return mayBeLayout ? LoadLayout(path, edition) : nullptr;
}

Ref<Object> Import(const Importer& importer, const std::string& path, const std::string& part) {
    Ref<Object>& slot = ProcessState<AssetCache>().loaded[fmt::format("{}#{}|{}", path, part, fmt::ptr(&importer))];
    for (const std::string& extension : importer.extensions) {
        const std::optional<std::filesystem::path> file = slot ? std::nullopt : ContentFiles::Find(path + extension);
        if (!file) {
            continue;
        }
        try {
            std::vector<Ref<Object>> made;
            slot = importer.import({path, part, *file, &made});
            ProcessState<AssetCache>().loadOrder.push_back(fmt::format("{}#{}|{}", path, part, fmt::ptr(&importer)));
            // What the import wrote goes with its result. A model read again while its first reading's meshes are
            // still shown has its parts found by name in the cache: only it knows of its own copies.
            if (slot) {
                NoteMadeWith(ProcessState<AssetCache>(), slot, made);
            }
        } catch (const std::exception& exception) {
            throw DataError(fmt::format("{}{}: {}", path, extension, exception.what()));
        }
        if (slot && slot->Name().empty()) {
            slot->SetName(part.empty() ? file->stem().string() : part);
        }
    }
    return slot;
}

}  // namespace

UnusedContentPass::UnusedContentPass(void (*pass)()) {
    UnusedContentPasses().push_back(pass);
}

AssetImporter::AssetImporter(TypeGetter type, std::vector<std::string> extensions, Function import) {
    Importers().push_back({type, std::move(extensions), import});
}

Ref<Object> Assets::LoadOrThrow(std::string_view reference, const TypeInfo& type) {
    const size_t hash = reference.find('#');
    const std::string path(reference.substr(0, hash));
    const std::string part(hash != std::string_view::npos ? reference.substr(hash + 1) : "");
    if (const Ref<Object> loaded = LoadYaml(path, part, type)) {
        // Loaded again: no longer released.
        ProcessState<AssetCache>().released.erase(loaded.Identity());
        if (const Ref<Object> asset = AsWanted(loaded, type)) {
            return asset;
        }
    }
    for (const Importer& importer : Importers()) {
        const bool givesComponent = importer.type() == TypeOf<GameObject>() && type.IsA(TypeOf<Component>());
        if (importer.type().IsA(type) || givesComponent) {
            if (const Ref<Object> asset = AsWanted(Import(importer, path, part), type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

Ref<Object> Assets::Load(std::string_view path, const TypeInfo& type) {
    try {
        return LoadOrThrow(path, type);
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return nullptr;
    }
}

std::vector<std::string> Assets::PathsBelow(std::string_view folder) {
    std::vector<std::string> paths;
    const auto add = [&paths](const std::string& path, bool isYaml) {
        const bool holdsSeveral =
            isYaml && FirstOfChain(path).Find("assets") != nullptr && FirstOfChain(path).Find("type") == nullptr;
        if (holdsSeveral) {
            const Edition edition = Expander::OwnEdition(path).value_or(CreationEdition());
            for (const auto& [name, asset] : ExpandedData(path, edition).first["assets"].Members()) {
                paths.push_back(path + "#" + name);
            }
        } else if (paths.empty() || paths.back() != path) {
            paths.push_back(path);
        }
    };
    if (ContentFiles::Find(std::string(folder) + ".yaml")) {
        add(std::string(folder), true);
    }
    for (const std::string& file : ContentFiles::List(folder)) {
        add(std::filesystem::path(file).replace_extension().generic_string(), file.ends_with(".yaml"));
    }
    return paths;
}

std::vector<std::string> Assets::PathsWithLabel(std::string_view label) {
    const std::string file = fmt::format("Labels/{}", label);
    std::vector<std::string> paths;
    if (!ContentFiles::Find(file + ".yaml")) {
        return paths;
    }
    for (const Node& entry : ContentFiles::ReadYaml(file).Items()) {
        const std::vector<std::string> below = PathsBelow(entry.AsText());
        paths.insert(paths.end(), below.begin(), below.end());
        if (below.empty()) {
            paths.push_back(entry.AsText());
        }
    }
    return paths;
}

bool Assets::UnloadIfUnused(Asset& asset) {
    const auto& loaded = ProcessState<AssetCache>().loaded;
    const auto isThis = [&asset](const auto& entry) { return entry.second.Identity() == asset.GetLifetime().get(); };
    // One count is the asset's own.
    const long others = asset.GetLifetime().use_count() - 1 - std::ranges::count_if(loaded, isThis);
    if (others > 0 || dynamic_cast<DataAsset*>(&asset) != nullptr) {
        return false;
    }
    DestroyImmediate(&asset);
    return true;
}

namespace {

/// The handles to the object besides its own and the cache's; for a template, to its root's components too, besides
/// those that it holds itself.
long OtherHandles(const Object& object, const std::map<std::string, Ref<Object>>& loaded) {
    const auto isThis = [&object](const auto& entry) { return entry.second.Identity() == object.GetLifetime().get(); };
    long handles = object.GetLifetime().use_count() - 1 - std::ranges::count_if(loaded, isThis);
    if (const auto* root = dynamic_cast<const GameObject*>(&object)) {
        const auto& own = ProcessState<AssetCache>().ownComponentHandles;
        const auto counted = own.find(object.GetLifetime().get());
        handles += ComponentHandles(*root) - (counted != own.end() ? counted->second : 0);
    }
    return handles;
}

}  // namespace

namespace {

/// Unloads a released load; `nested` for one that another's unload freed, whose caller retries what was held anyway.
bool Release(Object& result, bool nested);

}  // namespace

bool Assets::UnloadReleased(Object& result) {
    return Release(result, false);
}

namespace {

/// Frees those of the objects written inside a released file that nothing holds any more; the rest stay with their
/// holders. One can hold another, so the passes go on while they free anything.
void FreeUnheld(const std::vector<std::pair<Object*, std::weak_ptr<Lifetime>>>& inside) {
    for (bool freed = true; freed;) {
        freed = false;
        for (const auto& [object, lifetime] : inside) {
            const std::shared_ptr<Lifetime> life = lifetime.lock();
            // One count is the object's own and one is this lock.
            if (life && life->alive && life.use_count() == 2) {
                ObjectStore::DestroyAndFree(*object);
                freed = true;
            }
        }
    }
}

bool Release(Object& result, bool nested) {
    auto& loaded = ProcessState<AssetCache>().loaded;
    const auto isCached = [&loaded](const Object& object) {
        return std::ranges::any_of(loaded, [&object](const auto& entry) { return entry.second.Get() == &object; });
    };
    // A load of a component gave the component of a template's root: the template is what was loaded.
    Object* root = &result;
    if (auto* component = dynamic_cast<Component*>(&result); component != nullptr && !isCached(result)) {
        if (component->GetLifetime().use_count() > 1) {
            return false;
        }
        root = component->GetGameObject();
    }
    if (root == nullptr || !isCached(*root)) {
        auto* asset = dynamic_cast<Asset*>(&result);
        return asset != nullptr && Assets::UnloadIfUnused(*asset);
    }
    Object& released = *root;
    if (OtherHandles(released, loaded) > 0) {
        ProcessState<AssetCache>().released.insert(released.GetLifetime().get());
        return false;
    }
    ProcessState<AssetCache>().released.erase(released.GetLifetime().get());
    // What something holds now and nothing holds once the released one is gone was held by it alone. Kept by key:
    // a handle kept here would count as a holder.
    std::vector<std::string> held;
    // The first unload's list holds all that this one's could: an unload it causes need not look through the cache.
    if (!nested) {
        for (const auto& [key, entry] : loaded) {
            const Object* object = entry.Get();
            if (object != nullptr && object != &released && OtherHandles(*object, loaded) > 0) {
                held.push_back(key);
            }
        }
    }
    AssetCache& cache = ProcessState<AssetCache>();
    // What its loading loaded and nothing else holds served only to make it.
    std::vector<std::string> loadedWithIt;
    if (const auto with = cache.loadedWith.find(released.GetLifetime().get()); with != cache.loadedWith.end()) {
        loadedWithIt = std::move(with->second);
        cache.loadedWith.erase(with);
        held.insert(held.end(), loadedWithIt.begin(), loadedWithIt.end());
    }
    std::erase_if(loaded, [&released](const auto& entry) { return entry.second.Get() == &released; });
    cache.ownComponentHandles.erase(released.GetLifetime().get());
    std::vector<std::pair<Object*, std::weak_ptr<Lifetime>>> inside;
    if (const auto made = cache.madeWith.find(released.GetLifetime().get()); made != cache.madeWith.end()) {
        inside = std::move(made->second);
        cache.madeWith.erase(made);
    }
    // Nothing points at it: its memory, and with it its handles to what it held, can go now.
    ObjectStore::DestroyAndFree(released);
    FreeUnheld(inside);
    // One pass can free what holds another of them, so the passes go on while they free anything.
    for (bool freed = true; freed;) {
        freed = false;
        for (const std::string& key : held) {
            const auto entry = loaded.find(key);
            Object* object = entry != loaded.end() ? entry->second.Get() : nullptr;
            if (object != nullptr && OtherHandles(*object, loaded) == 0) {
                freed = Release(*object, true) || freed;
            }
        }
    }
    // What its loading loaded and something else still holds (a body that showed an item's meshes goes only at the
    // end of the frame) is released too, so that it goes once that holder has let go, as the released load would.
    for (const std::string& key : loadedWithIt) {
        const auto entry = loaded.find(key);
        if (entry != loaded.end() && entry->second) {
            cache.released.insert(entry->second.Identity());
        }
    }
    return true;
}

}  // namespace

void Assets::ReleaseLayouts(Edition edition) {
    AssetCache& cache = ProcessState<AssetCache>();
    // A layout's key is its path and its edition; data and imported files have a part after '#'.
    const std::string suffix = fmt::format("|{}", EditionName(edition));
    for (const auto& [key, entry] : cache.loaded) {
        if (entry && key.ends_with(suffix) && key.find('#') == std::string::npos) {
            // Taken by the next unload of the unused, with whatever else is released by then.
            cache.released.insert(entry.Identity());
        }
    }
}

void Assets::UnloadReleasedUnheld() {
    AssetCache& cache = ProcessState<AssetCache>();
    std::vector<std::string> releasedKeys;
    std::set<const void*> stillCached;
    for (const auto& [key, entry] : cache.loaded) {
        if (entry && cache.released.contains(entry.Identity())) {
            releasedKeys.push_back(key);
            stillCached.insert(entry.Identity());
        }
    }
    // Marks of assets that went some other way would otherwise fall on whatever takes their place.
    cache.released = std::move(stillCached);
    for (const std::string& key : releasedKeys) {
        const auto entry = cache.loaded.find(key);
        Object* object = entry != cache.loaded.end() ? entry->second.Get() : nullptr;
        if (object != nullptr && OtherHandles(*object, cache.loaded) == 0) {
            UnloadReleased(*object);
        }
    }
    for (void (*pass)() : UnusedContentPasses()) {
        pass();
    }
}

void Assets::UnloadUnused() {
    UnloadReleasedUnheld();
    std::vector<Asset*> assets;
    for (const Ref<Object>& object : ObjectStore::All()) {
        if (auto* asset = dynamic_cast<Asset*>(object.Get())) {
            assets.push_back(asset);
        }
    }
    for (Asset* asset : assets) {
        UnloadIfUnused(*asset);
    }
    // What was unloaded is freed at the end of the frame; its pages go back then.
    Heap::RequestTrim();
}

}  // namespace Engine
