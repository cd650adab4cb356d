/*
 * Keeps the 2024 layers in one priority-sorted list and reacts to each change by comparing the new
 * last entry with the remembered `activeLayer`. `AddLayer` and `RemoveLayer` edit the list and end
 * in `LayersChanged`, whose `adding` flag chooses between covering the old front and uncovering
 * the next layer. There is no busy flag, so a push is handled even while a timeline plays. A
 * removal with a hide timeline leaves its last steps to the routine host through `AfterTimeline`.
 */
#include "game/screens/stack/zr2024/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<GameManager> c_GameManager2024Type;

struct ManagerStatics {
    Engine::Ref<GameManager> instance;
};

}  // namespace

void GameManager::Describe(Engine::TypeBuilder<GameManager>& type) {
    type.Field("NumPreAwake", &GameManager::m_NumPreAwake);
    type.Field("CurrentGameSong", &GameManager::CurrentGameSong);
    type.Field("CurrentGameMode", &GameManager::CurrentGameMode);
    type.Field("CurrentInGameMode", &GameManager::CurrentInGameMode);
    type.Field("CurrentGameModeLogo", &GameManager::CurrentGameModeLogo);
    type.Field("CurrentBackgroundPause", &GameManager::CurrentBackgroundPause);
    type.Field("PreviousMenuName", &GameManager::PreviousMenuName);
    type.Field("DefaultCoverTexture", &GameManager::DefaultCoverTexture);
    type.Field("PrevSceneName", &GameManager::PrevSceneName);
    type.Field("layers", &GameManager::layers);
}

Engine::Ref<GameManager> GameManager::Instance() {
    return Engine::ProcessState<ManagerStatics>().instance;
}

void GameManager::SetInstance(GameManager* manager) {
    Engine::ProcessState<ManagerStatics>().instance = manager;
}

void GameManager::SetActiveGameScreen(GameScreen* screen) {
    m_ActiveGameScreen = screen;
}

void GameManager::AddLayer(ScreenBehaviour* layer, bool pausing) {
    if (layer == nullptr) {
        Engine::Log::Error("[AddLayer] No layer given", this);
        return;
    }
    layer->Pausing = pausing;
    layers.emplace_back(layer);
    // Stable, so that layers of equal priority keep the order in which they came.
    std::ranges::stable_sort(layers, {}, [](const Engine::Ref<ScreenBehaviour>& each) {
        // Null references sort lowest, so a live layer with a higher priority is ahead of them for
        // the front.
        return each ? each->Priority : std::numeric_limits<std::int32_t>::min();
    });
    LayersChanged(true);
}

void GameManager::LayersChanged(bool adding) {
    std::erase_if(layers, [](const Engine::Ref<ScreenBehaviour>& layer) { return !layer; });
    // `activeLayer` still names the front from before the change, which may have left the list
    // already; the cases below compare against it.
    const Engine::Ref<ScreenBehaviour> previous = activeLayer;
    if (previous) {
        previous->IsInForeground = false;
    }
    if (layers.empty()) {
        Engine::Log::Error("[LayersChanged] No layer available", this);
        // Forgetting the old front lets a reused pop-up count as a new front when it opens again.
        activeLayer = nullptr;
        return;
    }
    activeLayer = layers.back();
    const Engine::Ref<ScreenBehaviour> front = activeLayer;
    front->IsInForeground = true;
    // The front has not changed, as when a layer is pushed or removed underneath it. Its
    // foreground flag was cleared and set again above, so nothing is left to do.
    if (front == previous) {
        return;
    }
    if (adding) {
        // Only the layer directly covered is paused; layers further down keep the state they had.
        if (front->Pausing && previous && previous->IsStarted()) {
            previous->PauseScene();
        }
    } else {
        // `Pausing` was stored when the departed layer was pushed. If it did not pause what it
        // covered, the layer below has kept running and needs no call.
        if (!previous || !previous->Pausing) {
            return;
        }
        if (front->IsStarted()) {
            front->ResumeScene();
            return;
        }
    }
    // Reached by a new front, or by an uncovered layer that was never started. A show timeline is
    // just played here, and `StartScene` is not called in that case.
    const Engine::Ref<Engine::PlayableDirector> show = front->IsPopUp() ? front->ShowTimeline() : nullptr;
    if (show) {
        show->Play();
        return;
    }
    front->StartScene();
}

void GameManager::RemoveLayer(ScreenBehaviour* layer, bool destroy, Action callback) {
    // The layer leaves the list before its hide timeline plays, so a repeated call during the
    // timeline returns here.
    if (layer == nullptr || std::ranges::find(layers, Engine::Ref<ScreenBehaviour>(layer)) == layers.end()) {
        return;
    }
    const Engine::Ref<ScreenBehaviour> removed = layer;
    std::erase(layers, removed);
    if (removed->IsStarted()) {
        removed->StopScene();
    }
    // The steps in `finish` may run after the manager has ended. Destroying and calling back do
    // not need it; the stack update does, and is skipped when `self` is null.
    const Engine::Ref<GameManager> self = this;
    Action finish = [self, removed, destroy, callback] {
        if (destroy && removed) {
            Engine::Destroy(removed->GetGameObject());
        }
        // Runs before the stack update. If it pushes a new front, that push handles the change,
        // and `LayersChanged(false)` then finds the same front and returns.
        if (callback) {
            callback();
        }
        if (self) {
            self->LayersChanged(false);
        }
    };
    const Engine::Ref<Engine::PlayableDirector> hide = removed->IsPopUp() ? removed->HideTimeline() : nullptr;
    if (hide) {
        hide->Play();
        AfterTimeline(hide->Duration(), std::move(finish));
        return;
    }
    finish();
}

void GameManager::ShowPopup(ScreenBehaviour* popUp) {
    if (popUp != nullptr && popUp->ShowTimeline()) {
        popUp->ShowTimeline()->Play();
    }
}

// Leaves the list and `activeLayer` alone. A wait is made only to destroy the object, since the
// timeline needs no follow-up otherwise.
void GameManager::HidePopup(ScreenBehaviour* popUp, bool destroy) {
    if (popUp == nullptr || !popUp->HideTimeline()) {
        return;
    }
    const Engine::Ref<Engine::PlayableDirector> hide = popUp->HideTimeline();
    hide->Play();
    if (destroy) {
        const Engine::Ref<ScreenBehaviour> target = popUp;
        AfterTimeline(hide->Duration(), [target] {
            if (target) {
                Engine::Destroy(target->GetGameObject());
            }
        });
    }
}

// Passes `then` on without a check that the manager still lives, so callers must capture
// references rather than a bare `this`.
void GameManager::AfterTimeline(double seconds, Action then) {
    const Engine::Ref<Quorvel::BehaviourManager> host = Quorvel::BehaviourManager::Instance(GetEdition());
    if (!host) {
        Engine::Log::Warning("[GameManager] No routine host: a timeline is not waited for", this);
        then();
        return;
    }
    host->WaitFor(std::move(then), Engine::Seconds(static_cast<float>(seconds)));
}

}  // namespace Quorvel::ZR2024
