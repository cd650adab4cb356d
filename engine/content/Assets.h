#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/AsyncOperation.h"
#include "engine/core/object/Edition.h"

namespace Engine {

/// Loads content by path, without the extension; docs/content.md describes the files. Main thread only.
namespace Assets {

/// The one instance of the asset, loaded on first use. A layout gives its template, or as a component class that
/// component of the template's root. Null when there is none of that class; a faulty file is logged too.
Ref<Object> Load(std::string_view path, const TypeInfo& type);

template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, TypeOf<T>()).template As<T>();
}

/// As `Load`, but a faulty file throws `DataError`.
Ref<Object> LoadOrThrow(std::string_view path, const TypeInfo& type);

/// The paths of the assets below a folder, or of those that one file holds.
std::vector<std::string> PathsBelow(std::string_view folder);

/// The paths that the file "Labels/<label>" lists; a folder there stands for all below it.
std::vector<std::string> PathsWithLabel(std::string_view label);

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : PathsBelow(folder)) {
        if (Ref<T> asset = Load<T>(path)) {
            assets.push_back(asset);
        }
    }
    return assets;
}

/// Destroys the assets that no handle points at. Data assets and templates stay, with what they hold.
void UnloadUnused();

/// Of that, only the released loads that were still held when released and that nothing holds now, with what only
/// they held. The frame loop asks for it when the frames after a change of screen have settled.
void UnloadReleasedUnheld();
bool UnloadIfUnused(Asset& asset);

/// What the release of a load does with its result: destroys it when nothing but the cache points at it, data asset
/// or template too, and then the loaded assets, data assets and templates that only it held. False, and nothing
/// destroyed, while anything else points at it.
bool UnloadReleased(Object& loaded);

/// Releases every layout loaded for `edition`, as UnloadReleased does with a load that is still held: the next unload
/// of the unused destroys each that nothing holds by then, with what only it held. A later load reads it again.
void ReleaseLayouts(Edition edition);

}  // namespace Assets

/// A constant of this type adds a pass to every unload of the unused and of the released, run after theirs: for what
/// the loaded assets hold that they can make again, such as a model's meshes read from their file.
struct UnusedContentPass {
    explicit UnusedContentPass(void (*pass)());
};

/// A constant of this type makes files with these extensions loadable as a class (or as one of its bases). The
/// function throws when the file is bad. It makes its result with `Create`; a scene object must be made with
/// `Hierarchy::CreateTemplate`.
///
///     const AssetImporter c_PngImporter(&TypeOf<Texture2D>, {".png", ".jpg"}, &ImportTexture);
struct AssetImporter {
    struct Request {
        std::string path;  ///< without the extension and the part
        std::string part;  ///< what followed a '#', naming one asset of several in the file
        std::filesystem::path file;
        /// Where an importer lists what it wrote besides its result (a model's meshes, materials and textures): they
        /// go with the result's release, unless something else holds them then.
        std::vector<Ref<Object>>* made = nullptr;
    };
    using Function = Ref<Object> (*)(const Request& request);

    AssetImporter(TypeGetter type, std::vector<std::string> extensions, Function import);
};

}  // namespace Engine
