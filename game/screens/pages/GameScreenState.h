#pragma once

#include "engine/core/log/Log.h"
#include "game/containers/EnumArray.h"
#include "game/screens/pages/GameScreenStateBase.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// A game screen made of pages keyed by `TSub`, one shown at a time. It hands its own start, pause, resume, stop and
/// late update to the current page, and changes pages either through a shared transition timeline named by
/// `TTransition` or with the hide and show timelines that the two pages hold for each other. The page to start with
/// is stored content (`CurrentSubScreen`), or chosen at pre-awake call 12. Register each use as a type of its own.
/// Main thread only.
template <class TTransition, class TSub>
class GameScreenState : public GameScreenStateBase {
public:
    using Page = SubScreenState<TSub>;

    static void Describe(Engine::TypeBuilder<GameScreenState>& type) {
        type.Field("SubScreens", &GameScreenState::SubScreens);
        type.Field("transitions", &GameScreenState::transitions);
        type.Field("Transitions", &GameScreenState::Transitions);
        type.Field("CurrentSubScreen", &GameScreenState::CurrentSubScreen);
        type.Field("CurrentSubScreenState", &GameScreenState::CurrentSubScreenState);
    }

    bool IsInTransition() const { return static_cast<bool>(Transition); }

    /// Call 5 initialises every page; call 12 chooses the current page and pre-awakes it.
    void PreAwake(int callCount) override {
        GameScreenStateBase::PreAwake(callCount);
        if (callCount == 5) {
            for (const auto& element : SubScreens.elements) {
                if (element.value) {
                    element.value->InitQv(AllowMainUserUI(), this);
                }
            }
        } else if (callCount == 12) {
            CurrentSubScreen = SubScreens.Get(CurrentSubScreenState);
            if (CurrentSubScreen) {
                CurrentSubScreen->PreAwakeQv();
            }
        }
    }

    void StartSceneImpl() override {
        // The pages block and release input themselves.
        ControlInputs = false;
        GameScreenStateBase::StartSceneImpl();
        if (CurrentSubScreen) {
            CurrentSubScreen->StartQv();
        }
    }

    void PauseScene() override {
        SetEnabled(false);
        isPaused = true;
        if (CurrentSubScreen) {
            CurrentSubScreen->PauseQv();
        }
    }

    void ResumeScene() override {
        SetEnabled(true);
        isPaused = false;
        if (!CurrentSubScreen) {
            return;
        }
        if (CurrentSubScreen->CurrentState() == SubScreenStateBase::State::StartedTuto) {
            CurrentSubScreen->StartQv();
        } else {
            CurrentSubScreen->ResumeQv();
        }
    }

    void StopScene() override {
        GameScreenStateBase::StopScene();
        if (CurrentSubScreen) {
            CurrentSubScreen->StopQv(Transition.Get(), true);
        }
    }

    void LateUpdateScene() override {
        GameScreenStateBase::LateUpdateScene();
        if (CurrentSubScreen) {
            CurrentSubScreen->LateUpdateQv();
        }
    }

    /// Changes page through the shared transition; refused while another transition plays.
    void OnChangeState(TSub ToState, TTransition transition) {
        if (ToState == CurrentSubScreenState || Transition) {
            return;
        }
        const Engine::Ref<Engine::PlayableDirector> director = Transitions.Get(transition);
        if (!director) {
            Engine::Log::Error("[GameScreenState] No transition timeline for this change", this);
            return;
        }
        Transition = director;
        Transition->OnStopped.Subscribe(this, &GameScreenState::TransitionStop);
        StartRoutine(StartChangeState(ToState));
    }

    /// Changes page with the pages' own hide and show timelines.
    void OnChangeState(TSub ToState) {
        if (ToState == CurrentSubScreenState) {
            return;
        }
        if (CurrentSubScreen) {
            CurrentSubScreen->GetTimelineHide(ToState);
        }
        if (const Engine::Ref<Page> target = SubScreens.Get(ToState)) {
            target->GetTimelineShow(CurrentSubScreenState);
        }
        StartRoutine(StartChangeState(ToState));
    }

    EnumArray<TSub, Engine::Ref<Page>> SubScreens;
    bool transitions = false;
    EnumArray<TTransition, Engine::Ref<Engine::PlayableDirector>> Transitions;
    Engine::Ref<Engine::PlayableDirector> Transition;
    Engine::Ref<Page> CurrentSubScreen;
    TSub CurrentSubScreenState{};

private:
    void TransitionStop(Engine::PlayableDirector& /*director*/) {
        if (Transition) {
            Transition->OnStopped.Unsubscribe(this, &GameScreenState::TransitionStop);
        }
        Transition = nullptr;
    }

    Engine::Routine StartChangeState(TSub ToState) {
        if (CurrentSubScreen) {
            CurrentSubScreen->StopQv(Transition.Get(), false);
        }
        CurrentSubScreenState = ToState;
        CurrentSubScreen = SubScreens.Get(ToState);
        // The new page's own chosen hide timeline sets the wait, as the screens' content expects.
        const double wait = CurrentSubScreen && CurrentSubScreen->Hide ? CurrentSubScreen->Hide->Duration() : 0.0;
        co_await Engine::Seconds(static_cast<float>(wait));
        if (CurrentSubScreen) {
            CurrentSubScreen->PreAwakeQv();
            CurrentSubScreen->StartQv();
        }
    }
};

}  // namespace Quorvel
