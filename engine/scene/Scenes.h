#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    std::vector<Ref<GameObject>> Roots() const { return {m_Roots.begin(), m_Roots.end()}; }

protected:
    void TearDown() override;

private:
    friend class Hierarchy;

    std::vector<GameObject*> m_Roots;
};

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
public:
    Ref<Scene> scene;  ///< the loaded scene; null when the load failed
};

namespace Scenes {

/// Where new roots go. An empty scene is there from the start.
Ref<Scene> Active();
void SetActive(Scene* scene);

std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);

/// The roots of all scenes, those that survive loads last.
std::vector<Ref<GameObject>> Roots();

/// Loads the first of the files "<active edition>/Scenes/<name>", "Scenes/<name>" and "<name>", at once. A single load
/// first unloads all other scenes. A missing or faulty file is logged, changes nothing and gives null.
Ref<Scene> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
bool Exists(std::string_view name);
void Unload(Scene* scene);

/// The same at the beginning of the next frame.
std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadAsync(Scene* scene);

/// After the new objects' creation and enable hooks, before their `Start`.
Event<Scene&, LoadSceneMode>& OnLoaded();
/// After the scene's objects were destroyed.
Event<Scene&>& OnUnloaded();
/// With the former scene, which may be null, and the new one.
Event<Scene*, Scene*>& OnActiveChanged();

/// Makes a scene of finished roots that are in none yet, and wakes them. For the content loader.
Ref<Scene> Open(std::string name, const std::vector<Ref<GameObject>>& roots, LoadSceneMode mode);

}  // namespace Scenes

/// Makes the root that `object` (a scene object or a component) belongs to survive scene loads.
void DontDestroyOnLoad(Object* object);

/// The components of a class or interface in all scenes.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& root : Scenes::Roots()) {
        if (includeInactive || root->ActiveSelf()) {
            const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
