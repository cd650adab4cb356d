#pragma once

#include "engine/core/log/Log.h"
#include "game/containers/EnumArray.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// The pages of a paged game screen or pop-up, keyed by `TSub`, one shown at a time, and the change from one to
/// another: through a shared transition timeline named by `TTransition`, or with the hide and show timelines that the
/// two pages hold for each other. The new page starts once the hide timeline of its choice has run, plus `extraWait`
/// seconds. Each owner names the members for its content in its own `Describe`. Main thread only.
template <class Base, class TTransition, class TSub>
class PagedState : public Base {
public:
    using Page = SubScreenState<TSub>;

    bool IsInTransition() const { return static_cast<bool>(Transition); }

    /// Changes page through the shared transition; refused while another transition plays.
    void OnChangeState(TSub ToState, TTransition transition) {
        if (ToState == CurrentPageState || Transition) {
            return;
        }
        const Engine::Ref<Engine::PlayableDirector> director = Transitions.Get(transition);
        if (!director) {
            Engine::Log::Error("[" + std::string(m_OwnerName) + "] No transition timeline for this change", this);
            return;
        }
        Transition = director;
        Transition->OnStopped.Subscribe(this, &PagedState::TransitionStop);
        this->StartRoutine(StartChangeState(ToState));
    }

    /// Changes page with the pages' own hide and show timelines.
    void OnChangeState(TSub ToState) {
        if (ToState == CurrentPageState) {
            return;
        }
        if (CurrentPage) {
            CurrentPage->GetTimelineHide(ToState);
        }
        if (const Engine::Ref<Page> target = Pages.Get(ToState)) {
            target->GetTimelineShow(CurrentPageState);
        }
        this->StartRoutine(StartChangeState(ToState));
    }

    EnumArray<TSub, Engine::Ref<Page>> Pages;
    bool transitions = false;
    EnumArray<TTransition, Engine::Ref<Engine::PlayableDirector>> Transitions;
    Engine::Ref<Engine::PlayableDirector> Transition;
    Engine::Ref<Page> CurrentPage;
    TSub CurrentPageState{};

protected:
    PagedState(const char* ownerName, double extraWait) : m_OwnerName(ownerName), m_ExtraWait(extraWait) {}

    /// Initialises every page for this owner.
    void InitPages() {
        for (const auto& element : Pages.elements) {
            if (element.value) {
                element.value->InitQv(this->AllowMainUserUI(), this);
            }
        }
    }

    /// Takes the stored page as the current one and pre-awakes it.
    void ChooseCurrentPage() {
        CurrentPage = Pages.Get(CurrentPageState);
        if (CurrentPage) {
            CurrentPage->PreAwakeQv();
        }
    }

private:
    void TransitionStop(Engine::PlayableDirector& /*director*/) {
        if (Transition) {
            Transition->OnStopped.Unsubscribe(this, &PagedState::TransitionStop);
        }
        Transition = nullptr;
    }

    Engine::Routine StartChangeState(TSub ToState) {
        if (CurrentPage) {
            CurrentPage->StopQv(Transition.Get(), false);
        }
        CurrentPageState = ToState;
        CurrentPage = Pages.Get(ToState);
        // The new page's own chosen hide timeline sets the wait, as the content expects.
        const double hide = CurrentPage && CurrentPage->Hide ? CurrentPage->Hide->Duration() : 0.0;
        co_await Engine::Seconds(static_cast<float>(hide + m_ExtraWait));
        if (CurrentPage) {
            CurrentPage->PreAwakeQv();
            CurrentPage->StartQv();
        }
    }

    const char* m_OwnerName;
    double m_ExtraWait;
};

}  // namespace Quorvel
