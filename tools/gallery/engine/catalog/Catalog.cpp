/*
 * Finds the gallery's scenes by reading the content folder and opens them by full or short name.
 * Nothing is cached: each listing parses the candidate files again, and so does opening by a short
 * name.
 */
#include "tools/gallery/engine/catalog/Catalog.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/reflection/Node.h"
#include "engine/ui/events/EventSystem.h"

namespace Gallery::Catalog {
namespace {

const std::string c_Folder = "gallery/";
constexpr std::string_view c_Extension = ".yaml";

bool IsScene(const std::string& path) {
    try {
        return Engine::ContentFiles::ReadYaml(path).Find("objects") != nullptr;
    } catch (const Engine::DataError&) {
        return true;
    }
}

std::string FullName(std::string_view name) {
    // "Buttons" becomes "controls/Buttons". If two topics share a name, the first in the list
    // wins; an unmatched name passes through unchanged, for the load to report.
    if (name.find('/') == name.npos) {
        for (const std::string& candidate : SceneNames()) {
            if (candidate.substr(candidate.rfind('/') + 1) == name) {
                return candidate;
            }
        }
    }
    return std::string(name);
}

}  // namespace

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const std::string& file : Engine::ContentFiles::List("gallery")) {
        // The search starts behind "gallery/", so "gallery/controls/Buttons.yaml" has a further
        // slash and counts, while a file directly in the folder does not.
        const bool liesInTopic = file.find('/', c_Folder.size()) != file.npos;
        if (!liesInTopic || !file.ends_with(c_Extension)) {
            continue;
        }
        const std::string path = file.substr(0, file.size() - c_Extension.size());
        if (IsScene(path)) {
            names.push_back(path.substr(c_Folder.size()));
        }
    }
    return names;
}

Engine::Ref<Engine::Scene> Open(std::string_view name) {
    const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Load(c_Folder + FullName(name));
    if (scene) {
        // Done after the load, because an event system in the replaced scene does not serve the
        // new one.
        EnsureEventSystem();
    }
    return scene;
}

void EnsureEventSystem() {
    if (!Engine::EventSystem::Current()) {
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
}

}  // namespace Gallery::Catalog
