/*
 * Starts and stops a 2024 screen, plays its named timelines and hands the "In" timeline over to
 * the screen that follows. OnPlayTimelineIn raises an event and starts a routine that polls the
 * stack once per frame. When another screen is in front and active, the routine queues a task in
 * the Scheduler, which later calls PlayTimeline on the screen that is active by then. The two
 * events are shared by all screens, so listeners tell them apart by the argument.
 */
#include "game/screens/layers/zr2024/GameScreen.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/loading/Scheduler.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<GameScreen> c_GameScreen2024Type;

struct ScreenEvents {
    Engine::Event<GameScreen&> started;
    Engine::Event<GameScreen&> timelineInSent;
};

ScreenEvents& Events() {
    return Engine::ProcessState<ScreenEvents>();
}

// With position 0, rfind can match only at the start, so the rest of the text is not searched.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Skips null entries; with duplicate names the first in the list wins.
Engine::Ref<Engine::TimelineAsset> Named(const std::vector<Engine::Ref<Engine::TimelineAsset>>& timelines,
                                         const std::string& name) {
    for (const Engine::Ref<Engine::TimelineAsset>& each : timelines) {
        if (each && each->Name() == name) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace

void GameScreen::Describe(Engine::TypeBuilder<GameScreen>& type) {
    type.Field("director", &GameScreen::director);
    type.Field("Timelines", &GameScreen::Timelines);
    type.Field("FmodMusicParams", &GameScreen::FmodMusicParams);
    type.Field("isTuto", &GameScreen::isTuto);
    type.Field("CurrentState", &GameScreen::CurrentState);
    type.Method("OnPlayTimelineIn", &GameScreen::OnPlayTimelineIn);
}

Engine::Event<GameScreen&>& GameScreen::OnGameScreenStartedEvent() {
    return Events().started;
}

Engine::Event<GameScreen&>& GameScreen::OnPlayTimelineInSentEvent() {
    return Events().timelineInSent;
}

void GameScreen::Awake() {
    currentScreenBehaviour = this;
}

void GameScreen::PreAwake(int /*callCount*/) {}

void GameScreen::EnableAvatarGuides(bool enable) {
    LayerHooks::CallAvatarGuides(GetEdition(), enable);
}

// Raised after the base call, so listeners find IsStarted() true. There is no guard, so each call
// raises the event again.
void GameScreen::StartScene() {
    currentScreenBehaviour = this;
    ErrorHandlerScreen::StartScene();
    OnGameScreenStartedEvent().Raise(*this);
}

void GameScreen::StopScene() {
    ErrorHandlerScreen::StopScene();
    EnableAvatarGuides(false);
}

// The exact name wins. Otherwise "InLobby" gives "In" and "OutLobby" gives "Out", if the screen
// has them. The test is on letters and case alone: "Intro" also falls back on "In", while
// "inLobby" logs an error.
Engine::Ref<Engine::TimelineAsset> GameScreen::GetTimeline(const std::string& timelineName) const {
    if (const Engine::Ref<Engine::TimelineAsset> exact = Named(Timelines, timelineName)) {
        return exact;
    }
    std::string fallback;
    if (StartsWith(timelineName, "In")) {
        fallback = "In";
    } else if (StartsWith(timelineName, "Out")) {
        fallback = "Out";
    } else {
        Engine::Log::Error("No timeline Found : " + timelineName, this);
        return nullptr;
    }
    const Engine::Ref<Engine::TimelineAsset> found = Named(Timelines, fallback);
    if (!found) {
        Engine::Log::Error("No specific or default timeline Found : " + timelineName, this);
    }
    return found;
}

void GameScreen::PlayTimeline(const std::string& timelineName) {
    const Engine::Ref<Engine::TimelineAsset> asset = GetTimeline(timelineName);
    if (asset) {
        PlayTimeline(asset.Get());
    }
}

void GameScreen::PlayTimeline(Engine::TimelineAsset* playableAsset) {
    if (!director) {
        Engine::Log::Error("[GameScreen] No director to play a timeline on", this);
        return;
    }
    director->SetTimeline(playableAsset);
    // Removing the handler before adding it keeps a single subscription when a timeline is played
    // again before the last one stopped.
    director->OnStopped.Unsubscribe(this, &GameScreen::OnPlayableDirectorStopped);
    director->OnStopped.Subscribe(this, &GameScreen::OnPlayableDirectorStopped);
    // Runs after SetTimeline and before Play, so an override works on the new timeline before it
    // starts.
    ModifyBinding();
    director->Play();
}

// Ends the subscription made in PlayTimeline, but only for the director the screen holds now.
void GameScreen::OnPlayableDirectorStopped(Engine::PlayableDirector& aDirector) {
    if (&aDirector == director.Get()) {
        aDirector.OnStopped.Unsubscribe(this, &GameScreen::OnPlayableDirectorStopped);
    }
}

void GameScreen::OnPlayTimelineIn() {
    OnPlayTimelineInSentEvent().Raise(*this);
    const Engine::Ref<Quorvel::BehaviourManager> host = Quorvel::BehaviourManager::Instance(GetEdition());
    if (!host) {
        Engine::Log::Error("[GameScreen] No routine host for the in-timeline", this);
        return;
    }
    host->StartRoutine(WaitForNextScreen(GetGameObject()->Name()));
}

// The name is taken by value so that the coroutine owns its copy across the waits. The screen can
// be destroyed between two frames, so self is tested again before each pass touches a member.
Engine::Routine GameScreen::WaitForNextScreen(std::string ownName) {
    const Engine::Ref<GameScreen> self = this;
    while (self) {
        const Engine::Ref<GameManager> manager = GameManager::Instance();
        const Engine::Ref<GameScreen> active = manager ? manager->ActiveGameScreen() : nullptr;
        int state = 0;
        // Screens are told apart by game object name, so the wait goes on while the front screen
        // still has this screen's name.
        if (active && active->GetGameObject()->Name() != ownName) {
            state |= static_cast<int>(QuorSceneState::Loaded);
            if (active->GetGameObject()->ActiveInHierarchy()) {
                state |= static_cast<int>(QuorSceneState::Active);
            }
        }
        CurrentState = static_cast<QuorSceneState>(state);
        // 3 is Loaded (1) plus Active (2). A new screen that is still inactive gives 1 and the
        // wait goes on. Reaching 3 needs an active screen, which needs a manager, so manager is
        // not null below.
        if (state == 3) {
            // If PrevSceneName is "Lobby", the task asks for "InLobby", and GetTimeline on the new
            // screen falls back on "In" when it has no such asset.
            Scheduler::AddPlayTimeLineTask("In" + manager->PrevSceneName, GetEdition());
            co_await Engine::NextFrame();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Quorvel::ZR2024
