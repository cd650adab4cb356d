#include "engine/content/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Expander.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"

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

struct AssetCache {
    std::map<std::string, Ref<Object>> loaded;
    std::map<std::string, std::pair<Node, bool>> expandedData;  // and whether it depends on the edition
    std::vector<std::string> openLayouts;
};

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
    const std::unique_ptr<AssetCache, void (*)(AssetCache*)> close(
        &cache, [](AssetCache* open) { open->openLayouts.pop_back(); });
    ContentReader reader(path, edition);
    const Ref<GameObject> root = reader.BuildObjects({Expander(edition).ExpandLayout(path)}).front();
    reader.Keep();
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
    ContentReader reader(path, edition);
    slot = reader.CreateAsset(node, part.empty() ? path.substr(path.rfind('/') + 1) : part);
    reader.ReadAsset(*slot, node);
    reader.Keep();
    return slot;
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
            slot = importer.import({path, part, *file});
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

AssetImporter::AssetImporter(TypeGetter type, std::vector<std::string> extensions, Function import) {
    Importers().push_back({type, std::move(extensions), import});
}

Ref<Object> Assets::LoadOrThrow(std::string_view reference, const TypeInfo& type) {
    const size_t hash = reference.find('#');
    const std::string path(reference.substr(0, hash));
    const std::string part(hash != std::string_view::npos ? reference.substr(hash + 1) : "");
    if (const Ref<Object> asset = AsWanted(LoadYaml(path, part, type), type)) {
        return asset;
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

void Assets::UnloadUnused() {
    std::vector<Asset*> assets;
    for (const Ref<Object>& object : ObjectStore::All()) {
        if (auto* asset = dynamic_cast<Asset*>(object.Get())) {
            assets.push_back(asset);
        }
    }
    for (Asset* asset : assets) {
        UnloadIfUnused(*asset);
    }
}

}  // namespace Engine
