/*
 * Keeps the process's loaded scenes, the active one and a persistent one, and moves root objects
 * between them. The functions share one `SceneList`, and scenes enter its `loaded` list through
 * `Open`, or through `Active` when there is none. `Open` registers a scene, unloads the others for
 * a single load, moves the roots in and wakes them before it raises its event. `Unload` goes the
 * other way, and the asynchronous calls post the same work to `Frame`.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/memory/Heap.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

struct SceneList {
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    // Kept out of `loaded`, so `Loaded`, `Find` and a single load pass it by; only `Roots` adds
    // it.
    Ref<Scene> persistent;
    Event<Scene&, LoadSceneMode> onLoaded;
    Event<Scene&> onUnloaded;
    Event<Scene*, Scene*> onActiveChanged;
};

SceneList& TheScenes() {
    return ProcessState<SceneList>();
}

Ref<Scene> MakeScene(std::string name) {
    const Ref<Scene> scene = Create<Scene>();
    scene->SetName(std::move(name));
    return scene;
}

/// Until none is left, since a destruction hook may make another.
void DestroyRoots(const Scene& scene) {
    // `Roots()` gives a new list each round, so destroying does not disturb the walk. The limit
    // ends the loop even if hooks go on making objects, so some roots may remain afterwards.
    constexpr int c_MostRounds = 8;
    for (int round = 0; round < c_MostRounds && !scene.Roots().empty(); ++round) {
        for (const Ref<GameObject>& root : scene.Roots()) {
            // A hook of an earlier root may have destroyed this one or moved it to another scene.
            if (root && root->GetScene() == &scene) {
                DestroyImmediate(root);
            }
        }
    }
}

/// Scene objects go before the assets and the threads that their last hooks use.
void DestroyAllScenes() {
    for (const Ref<GameObject>& root : Scenes::Roots()) {
        DestroyImmediate(root);
    }
}

const BeforeProcessReset c_ScenesGoFirst(&DestroyAllScenes, -100);

}  // namespace

void Scene::TearDown() {
    DestroyRoots(*this);
    // Roots that outlasted `DestroyRoots` are released, so that none still belongs to a scene that
    // is going away.
    for (const Ref<GameObject>& root : Roots()) {
        Hierarchy::MoveToScene(*root, nullptr);
    }
}

Ref<Scene> Scenes::Active() {
    SceneList& scenes = TheScenes();
    if (!scenes.active) {
        if (Loaded().empty()) {
            scenes.loaded.push_back(MakeScene(""));
        }
        // This choice raises no `OnActiveChanged`; only `SetActive` does.
        scenes.active = Loaded().front();
    }
    return scenes.active;
}

void Scenes::SetActive(Scene* scene) {
    // Exchanged before the event, so a listener that asks for the active scene gets the new one.
    const Ref<Scene> former = std::exchange(TheScenes().active, scene);
    if (former != scene) {
        Log::Guarded([&] { OnActiveChanged().Raise(former, scene); });
    }
}

std::vector<Ref<Scene>> Scenes::Loaded() {
    // Drops entries whose scene was destroyed by other means than `Unload`. The caller gets a copy
    // and may unload scenes while walking it.
    std::erase_if(TheScenes().loaded, [](const Ref<Scene>& scene) { return !scene; });
    return TheScenes().loaded;
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const Ref<Scene>& scene : Loaded()) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

std::vector<Ref<GameObject>> Scenes::Roots() {
    std::vector<Ref<Scene>> scenes = Loaded();
    if (TheScenes().persistent) {
        scenes.push_back(TheScenes().persistent);
    }
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Scene>& scene : scenes) {
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    }
    return roots;
}

void Scenes::Unload(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    // The scene is still listed while its objects' hooks run, but no longer when listeners hear of
    // the unload. The scene itself is destroyed last, because the event passes a reference to it.
    DestroyRoots(*scene);
    std::erase(TheScenes().loaded, scene);
    if (TheScenes().active == scene) {
        TheScenes().active = nullptr;
    }
    Log::Guarded([scene] { OnUnloaded().Raise(*scene); });
    DestroyImmediate(scene);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
    const auto operation = std::make_shared<SceneOperation>();
    Frame::Post([operation, name = std::move(name), mode] {
        operation->scene = Load(name, mode);
        operation->Complete();
    });
    return operation;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadAsync(Scene* scene) {
    const auto operation = std::make_shared<AsyncOperation>();
    // Holds a `Ref` and not the plain pointer, so a scene destroyed before the posted call runs
    // arrives as null, which `Unload` ignores.
    Frame::Post([operation, scene = Ref<Scene>(scene)] {
        Unload(scene);
        operation->Complete();
    });
    return operation;
}

Event<Scene&, LoadSceneMode>& Scenes::OnLoaded() {
    return TheScenes().onLoaded;
}

Event<Scene&>& Scenes::OnUnloaded() {
    return TheScenes().onUnloaded;
}

Event<Scene*, Scene*>& Scenes::OnActiveChanged() {
    return TheScenes().onActiveChanged;
}

Ref<Scene> Scenes::Open(std::string name, const std::vector<Ref<GameObject>>& roots, LoadSceneMode mode) {
    // Taken before the new scene is listed, so it is not unloaded with the others. With A loaded,
    // `others` is [A] while the list becomes [A, new]. As the list never runs empty, a hook that
    // calls `Active` during the unloading makes no extra scene.
    const std::vector<Ref<Scene>> others = Loaded();
    const Ref<Scene> scene = MakeScene(std::move(name));
    TheScenes().loaded.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        for (const Ref<Scene>& other : others) {
            Unload(other);
        }
        // A hook may have called `Active` during the unloading and so already chosen the new
        // scene. Without this reset, `SetActive` would then see no change and raise no event.
        TheScenes().active = nullptr;
        SetActive(scene);
    }
    for (const Ref<GameObject>& root : roots) {
        Hierarchy::MoveToScene(*root, scene);
    }
    Hierarchy::Refresh(roots);
    // Hooks run by `Refresh` may have destroyed the new scene, for instance by loading another.
    // Then no event is raised and the result is null.
    if (scene) {
        Log::Guarded([&] { OnLoaded().Raise(*scene, mode); });
        Heap::RequestSettledTrim();
    }
    return scene;
}

void DontDestroyOnLoad(Object* object) {
    const auto* component = dynamic_cast<Component*>(object);
    const GameObject* member = component != nullptr ? component->GetGameObject() : dynamic_cast<GameObject*>(object);
    if (member == nullptr || member->GetScene() == nullptr) {
        return;
    }
    Ref<Scene>& persistent = TheScenes().persistent;
    persistent = persistent ? persistent : MakeScene("DontDestroyOnLoad");
    if (member->GetScene() != persistent) {
        // The whole tree moves, since only roots are listed in a scene.
        Hierarchy::MoveToScene(*member->GetTransform()->Root()->GetGameObject(), persistent);
    }
}

}  // namespace Engine
