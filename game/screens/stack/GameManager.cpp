/*
 * Keeps the screen layers in one list sorted by priority, whose last entry is the front. Pushes
 * and removals edit the list; `LayersChanged` then pauses, starts or resumes scenes to match it, a
 * step that `RemoveLayerOnly` leaves out. A pop-up with a timeline splits the work: the remainder
 * sits in a callback that `AfterTimeline` hands to the edition's routine host. Meanwhile `ready`
 * is false, so a push just joins the list, and `m_ShowWait` names the pop-up that is still
 * showing.
 */
#include "game/screens/stack/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/ScreenBehaviour.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameManager> c_GameManagerType("Quorvel.GameManager");

struct ManagerStatics {
    Engine::Ref<GameManager> instance;
};

bool Contains(const std::vector<Engine::Ref<ScreenBehaviour>>& layers, const ScreenBehaviour* layer) {
    return std::ranges::any_of(layers,
                               [layer](const Engine::Ref<ScreenBehaviour>& each) { return each.Get() == layer; });
}

}  // namespace

// `m_IsApp` and the two databases are private and have no setter, so a value can reach them only
// through the member pointers given out here.
void GameManager::Describe(Engine::TypeBuilder<GameManager>& type) {
    type.Field("CustomizationAssetsDatabase", &GameManager::m_CustomizationAssetsDatabase);
    type.Field("BotAvatarsDatabase", &GameManager::m_BotAvatarsDatabase);
    type.Field("NumPreAwake", &GameManager::m_NumPreAwake);
    type.Field("CurrentGameSong", &GameManager::m_CurrentGameSong);
    type.Field("CurrentGameMode", &GameManager::m_CurrentGameMode);
    type.Field("CurrentInGameMode", &GameManager::m_CurrentInGameMode);
    type.Field("CurrentGameModeLogo", &GameManager::m_CurrentGameModeLogo);
    type.Field("CurrentBackgroundPause", &GameManager::m_CurrentBackgroundPause);
    type.Field("PreviousMenuName", &GameManager::m_PreviousMenuName);
    type.Field("DefaultCoverTexture", &GameManager::m_DefaultCoverTexture);
    type.Field("PrevSceneName", &GameManager::PrevSceneName);
    type.Field("layers", &GameManager::layers);
    type.Field("IsApp", &GameManager::m_IsApp);
    type.Method("LayersChanged", &GameManager::LayersChanged);
}

Engine::Ref<GameManager> GameManager::Instance() {
    return Engine::ProcessState<ManagerStatics>().instance;
}

// Null clears the entry. `Awake` does not register the component, so `Instance` stays null until
// this is called.
void GameManager::SetInstance(GameManager* manager) {
    Engine::ProcessState<ManagerStatics>().instance = manager;
}

void GameManager::Awake() {
    if (m_IsApp) {
        m_IsApp->SetValue(true);
    }
}

void GameManager::SetActiveGameScreen(GameScreen* screen) {
    m_ActiveGameScreen = screen;
}

void GameManager::SetCurrentGameModeLogo(Engine::Sprite* logo) {
    m_CurrentGameModeLogo = logo;
}

void GameManager::SetCurrentBackgroundPause(Engine::Sprite* background) {
    m_CurrentBackgroundPause = background;
}

void GameManager::SetDefaultCoverTexture(Engine::Texture* texture) {
    m_DefaultCoverTexture = texture;
}

void GameManager::SortLayers() {
    // Stable, so that layers of equal priority keep the order in which they came.
    std::ranges::stable_sort(layers, {}, [](const Engine::Ref<ScreenBehaviour>& layer) {
        // A null reference has no priority to read; the lowest value sorts it to the bottom, away
        // from the front.
        return layer ? layer->Priority : std::numeric_limits<std::int32_t>::min();
    });
}

void GameManager::AddLayer(ScreenBehaviour* layer, bool pausing) {
    if (layer == nullptr) {
        Engine::Log::Error("[AddLayer] No layer given", this);
        return;
    }
    layer->Pausing = pausing;
    layers.emplace_back(layer);
    SortLayers();
    // A push below the front needs no change: with priorities 0 and 10, a new 5 gives 0, 5, 10 and
    // the front is still 10.
    if (activeLayer != layers.back() && ready) {
        LayersChanged();
    }
}

Engine::Routine GameManager::AddLayerAsync(Engine::Ref<ScreenBehaviour> layer, bool pausing) {
    // The screen is read again at each check, so one that is replaced during the wait is followed
    // rather than the first one seen.
    co_await Engine::Until([this] {
        const Engine::Ref<GameScreen> screen = ActiveGameScreen();
        return screen && screen->IsStarted();
    });
    // The layer may have ended while the routine waited, so it is tested only now.
    if (layer) {
        AddLayer(layer.Get(), pausing);
    }
}

// Brings the scenes in line with the list. The two exits that do not set `ready` themselves belong
// to a show timeline, whose wait sets it. Example: a pausing pop-up over a running menu pauses the
// menu and plays its show; once it is removed, the menu is the front again, found started and
// paused, and is resumed.
void GameManager::LayersChanged() {
    ready = false;
    // Null entries go first, so that the `back()` below is a live layer and its members can be
    // called.
    std::erase_if(layers, [](const Engine::Ref<ScreenBehaviour>& layer) { return !layer; });
    if (layers.empty()) {
        Engine::Log::Error("[LayersChanged] No layer available", this);
        // Forgetting the old front lets a reused pop-up count as a new front when it opens again.
        activeLayer = nullptr;
        ready = true;
        return;
    }
    activeLayer = layers.back();
    // A local reference, because a scene call below may push or remove layers and so change
    // `activeLayer` midway.
    const Engine::Ref<ScreenBehaviour> front = activeLayer;
    if (front == m_ShowWait) {
        // Its show timeline is still playing: the wait's end restores the flag.
        return;
    }
    if (front->Pausing) {
        // Walks a copy: a `PauseScene` that changes the stack would otherwise invalidate the
        // loop's iterators.
        for (const Engine::Ref<ScreenBehaviour>& layer : std::vector(layers)) {
            if (layer && layer != front && layer->IsStarted()) {
                layer->PauseScene();
            }
        }
    }
    if (!front->IsStarted()) {
        if (!front->IsPopUp()) {
            front->StartScene();
        } else {
            front->InitPopUp();
            const Engine::Ref<Engine::PlayableDirector> show = front->ShowTimeline();
            if (show) {
                // The show timeline starts the pop-up itself; the stack only waits it out.
                show->Play();
                // Set before the wait is made. Without a routine host `AfterTimeline` runs the
                // callback inside the call, and setting this afterwards would leave a wait that
                // nothing clears.
                m_ShowWait = front;
                m_ShowWaitRoutine = AfterTimeline(show->Duration(), [this] {
                    m_ShowWait = nullptr;
                    ready = true;
                });
                return;
            }
            front->StartScene();
        }
    } else if (front->IsPaused()) {
        front->ResumeScene();
    }
    ready = true;
}

void GameManager::RemoveLayer(ScreenBehaviour* layer, bool destroy, Action callback, Action prevCallback) {
    // A second removal during the hide timeline ends here, since the layer has already left the
    // list.
    if (layer == nullptr || !Contains(layers, layer)) {
        return;
    }
    const Engine::Ref<ScreenBehaviour> removed = layer;
    // Erases each matching entry, so a layer that was pushed twice is gone after one removal.
    std::erase(layers, removed);
    if (removed->IsStarted()) {
        removed->StopScene();
    } else if (m_ShowWait == removed) {
        // Still showing: stop its timeline before it can start a pop-up that has already gone.
        if (const Engine::Ref<Engine::PlayableDirector> show = removed->ShowTimeline()) {
            show->Stop();
        }
        // Left running, this wait would set `ready` in the middle of the hide timeline, or clear
        // the `m_ShowWait` of a later pop-up.
        m_ShowWaitRoutine.Stop();
        m_ShowWait = nullptr;
    }
    const Engine::Ref<Engine::PlayableDirector> hide = removed->IsPopUp() ? removed->HideTimeline() : nullptr;
    if (hide) {
        // Layers pushed while the timeline plays are only sorted in; the `LayersChanged` in
        // `FinishRemoval` takes them up.
        ready = false;
        hide->Play();
        AfterTimeline(hide->Duration(), [this, removed, destroy, callback, prevCallback] {
            FinishRemoval(removed, destroy, callback, prevCallback);
        });
        return;
    }
    FinishRemoval(removed, destroy, callback, prevCallback);
}

// The common end of both removal paths, run at once or from the timeline's wait. The layer is
// tested again because it may have ended during that wait.
void GameManager::FinishRemoval(Engine::Ref<ScreenBehaviour> layer, bool destroy, const Action& callback,
                                const Action& prevCallback) {
    if (destroy && layer) {
        Engine::Destroy(layer->GetGameObject());
    }
    // A layer that `prevCallback` pushes to the front is there before `LayersChanged` runs, so the
    // one below is not resumed first.
    if (prevCallback) {
        prevCallback();
    }
    LayersChanged();
    if (callback) {
        callback();
    }
    // The change above may have begun a pop-up's show; the flag then stays false until that wait
    // ends.
    ready = !m_ShowWait;
}

void GameManager::RemoveLayerOnly(ScreenBehaviour* layer, bool destroy) {
    ready = false;
    if (layer != nullptr && Contains(layers, layer)) {
        const Engine::Ref<ScreenBehaviour> removed = layer;
        std::erase(layers, removed);
        // Moved by hand because `LayersChanged` is not called. `AddLayer` compares against this
        // value to tell whether a push has a new front.
        activeLayer = layers.empty() ? nullptr : layers.back();
        if (removed->IsStarted()) {
            removed->StopScene();
            const Engine::Ref<Engine::PlayableDirector> hide = removed->IsPopUp() ? removed->HideTimeline() : nullptr;
            if (hide) {
                hide->Play();
                // Nothing in the stack depends on this wait: `ready` turns true below while the
                // timeline still plays.
                AfterTimeline(hide->Duration(), [removed, destroy] {
                    if (destroy && removed) {
                        Engine::Destroy(removed->GetGameObject());
                    }
                });
            } else if (destroy) {
                Engine::Destroy(removed->GetGameObject());
            }
        }
    }
    ready = true;
}

// Callers may capture a bare `this` in `then`: the wrapper drops the call when the manager has
// ended by the time the wait is over. The handle lets a caller stop the wait, and is empty when
// `then` has already run for lack of a host.
Engine::RoutineHandle GameManager::AfterTimeline(double seconds, Action then) {
    const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(GetEdition());
    if (!host) {
        Engine::Log::Warning("[GameManager] No routine host: a timeline is not waited for", this);
        then();
        return {};
    }
    const Engine::Ref<GameManager> self = this;
    return host->WaitFor(
        [self, then = std::move(then)] {
            if (self) {
                then();
            }
        },
        Engine::Seconds(static_cast<float>(seconds)));
}

// An exact, case-sensitive match on the name; the parameter's type is not looked at. A null
// animator has no parameters.
bool GameManager::AnimatorHasParameter(const Engine::Animator* animator, const std::string& paramName) {
    if (animator == nullptr) {
        return false;
    }
    return std::ranges::any_of(animator->Parameters(), [&paramName](const Engine::AnimatorControllerParameter& each) {
        return each.name == paramName;
    });
}

// Null entries are skipped and the first object that has the component wins, so the order of
// `objects` decides between several.
Engine::Ref<GameScreen> GameManager::GetRootGameScreen(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    for (const Engine::Ref<Engine::GameObject>& object : objects) {
        if (!object) {
            continue;
        }
        if (const Engine::Ref<GameScreen> screen = object->GetComponent<GameScreen>()) {
            return screen;
        }
    }
    return nullptr;
}

}  // namespace Quorvel
