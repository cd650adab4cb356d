// The part of Scenes that reads content.

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Expander.h"
#include "engine/core/log/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Tries the active edition's folder, then the common one, then the name as a content path, so an
// edition's scene hides a common one of the same name. The result has no extension, as `Expander`
// adds it.
std::optional<std::string> FindSceneFile(std::string_view name) {
    const std::string common = fmt::format("Scenes/{}", name);
    for (const std::string& path :
         {fmt::format("{}/{}", EditionName(ActiveEdition()), common), common, std::string(name)}) {
        if (ContentFiles::Find(path + ".yaml")) {
            return path;
        }
    }
    return std::nullopt;
}

std::vector<Ref<GameObject>> BuildSceneRoots(const std::string& path) {
    // A file that belongs to an edition is read in that one, even while another is active.
    const Edition edition = Expander::OwnEdition(path).value_or(ActiveEdition());
    const Node scene = Expander(edition).ExpandScene(path);
    // Checks the expanded tree, so keys that come from an extended scene are covered too.
    for (const auto& [key, value] : scene.Members()) {
        // The title and the description are for lists of scenes.
        if (key != "objects" && key != "title" && key != "description") {
            value.Fail(fmt::format("a scene has no field '{}' (objects, title, description)", key));
        }
    }
    ContentReader reader(path, edition);
    std::vector<Ref<GameObject>> roots = reader.BuildObjects(scene["objects"].Items());
    // Without this, the reader's destructor would destroy the objects in `roots`. An exception
    // skips it, so half-built objects are cleaned up.
    reader.Keep();
    return roots;
}

}  // namespace

bool Scenes::Exists(std::string_view name) {
    // Looks only for the file; `Load` can still fail on its content.
    return FindSceneFile(name).has_value();
}

Ref<Scene> Scenes::Load(std::string_view name, LoadSceneMode mode) {
    const std::optional<std::string> path = FindSceneFile(name);
    if (!path) {
        Log::Error(fmt::format("There is no scene '{}'", name));
        return nullptr;
    }
    std::vector<Ref<GameObject>> roots;
    try {
        roots = BuildSceneRoots(*path);
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        return nullptr;
    }
    // Reached only once the objects are built, so a faulty file opens no scene.
    return Open(std::string(name), roots, mode);
}

}  // namespace Engine
