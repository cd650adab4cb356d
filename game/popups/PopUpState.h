#pragma once

#include "engine/core/log/Log.h"
#include "game/containers/EnumArray.h"
#include "game/popups/PopUpStateBase.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// A pop-up made of pages keyed by `TSub`, one shown at a time, as a paged game screen is. The pages are prepared
/// when the stack brings the pop-up to the front; stopping it lets the current page play its hide or transition
/// timeline. A page change waits 0.2 seconds longer than on a screen. Register each use as a type of its own.
/// Main thread only.
template <class TTransition, class TSub>
class PopUpState : public PopUpStateBase {
public:
    using Page = SubScreenState<TSub>;

    static void Describe(Engine::TypeBuilder<PopUpState>& type) {
        type.Field("SubPopUps", &PopUpState::SubPopUps);
        type.Field("transitions", &PopUpState::transitions);
        type.Field("Transitions", &PopUpState::Transitions);
        type.Field("CurrentSubPopUp", &PopUpState::CurrentSubPopUp);
        type.Field("CurrentSubPopUpState", &PopUpState::CurrentSubPopUpState);
    }

    void InitQv() override {
        PopUpStateBase::InitQv();
        for (const auto& element : SubPopUps.elements) {
            if (element.value) {
                element.value->InitQv(AllowMainUserUI(), this);
            }
        }
        CurrentSubPopUp = SubPopUps.Get(CurrentSubPopUpState);
        if (CurrentSubPopUp) {
            CurrentSubPopUp->PreAwakeQv();
        }
    }

    void StartSceneImpl() override {
        // The pages block and release input themselves.
        ControlInputs = false;
        PopUpStateBase::StartSceneImpl();
        if (CurrentSubPopUp) {
            CurrentSubPopUp->StartQv();
        }
    }

    void PauseScene() override {
        PopUpStateBase::PauseScene();
        if (CurrentSubPopUp) {
            CurrentSubPopUp->PauseQv();
        }
    }

    void ResumeScene() override {
        PopUpStateBase::ResumeScene();
        if (CurrentSubPopUp) {
            CurrentSubPopUp->ResumeQv();
        }
    }

    void StopScene() override {
        PopUpStateBase::StopScene();
        if (CurrentSubPopUp) {
            CurrentSubPopUp->StopQv(Transition.Get(), false);
        }
    }

    void LateUpdateScene() override {
        PopUpStateBase::LateUpdateScene();
        if (CurrentSubPopUp) {
            CurrentSubPopUp->LateUpdateQv();
        }
    }

    /// Changes page through the shared transition; refused while another transition plays.
    void OnChangeState(TSub ToState, TTransition transition) {
        if (ToState == CurrentSubPopUpState || Transition) {
            return;
        }
        const Engine::Ref<Engine::PlayableDirector> director = Transitions.Get(transition);
        if (!director) {
            Engine::Log::Error("[PopUpState] No transition timeline for this change", this);
            return;
        }
        Transition = director;
        Transition->OnStopped.Subscribe(this, &PopUpState::TransitionStop);
        StartRoutine(StartChangeState(ToState));
    }

    /// Changes page with the pages' own hide and show timelines.
    void OnChangeState(TSub ToState) {
        if (ToState == CurrentSubPopUpState) {
            return;
        }
        if (CurrentSubPopUp) {
            CurrentSubPopUp->GetTimelineHide(ToState);
        }
        if (const Engine::Ref<Page> target = SubPopUps.Get(ToState)) {
            target->GetTimelineShow(CurrentSubPopUpState);
        }
        StartRoutine(StartChangeState(ToState));
    }

    EnumArray<TSub, Engine::Ref<Page>> SubPopUps;
    bool transitions = false;
    EnumArray<TTransition, Engine::Ref<Engine::PlayableDirector>> Transitions;
    Engine::Ref<Engine::PlayableDirector> Transition;
    Engine::Ref<Page> CurrentSubPopUp;
    TSub CurrentSubPopUpState{};

private:
    static constexpr double c_ExtraWait = 0.2;

    void TransitionStop(Engine::PlayableDirector& /*director*/) {
        if (Transition) {
            Transition->OnStopped.Unsubscribe(this, &PopUpState::TransitionStop);
        }
        Transition = nullptr;
    }

    Engine::Routine StartChangeState(TSub ToState) {
        if (CurrentSubPopUp) {
            CurrentSubPopUp->StopQv(Transition.Get(), false);
        }
        CurrentSubPopUpState = ToState;
        CurrentSubPopUp = SubPopUps.Get(ToState);
        // As on the screens, the new page's own chosen hide timeline sets the wait.
        const double hide = CurrentSubPopUp && CurrentSubPopUp->Hide ? CurrentSubPopUp->Hide->Duration() : 0.0;
        co_await Engine::Seconds(static_cast<float>(hide + c_ExtraWait));
        if (CurrentSubPopUp) {
            CurrentSubPopUp->PreAwakeQv();
            CurrentSubPopUp->StartQv();
        }
    }
};

}  // namespace Quorvel
