/*
 * Moves one page through its life as a small state machine: a start plays the show timeline, if
 * there is one, and then marks the page started; a stop blocks input, clears the selection and may
 * play a hide or shared timeline. The end of a show or hide timeline is not observed: a routine
 * waits for its length and then runs the next step. Two counters, one of starts and one of stops,
 * let that step see that the page has moved on meanwhile. InitQv binds the page to its owner and
 * belongs before the first start.
 */
#include "game/screens/pages/SubScreenStateBase.h"

#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/layers/ScreenBehaviour.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/ui/UIManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<SubScreenStateBase> c_SubScreenStateBaseType("Quorvel.SubScreenStateBase");

// Null when there is no game manager, so callers must test it.
Engine::Ref<Engine::EventSystem> Events() {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->EventSystem() : nullptr;
}

}  // namespace

void SubScreenStateBase::Describe(Engine::TypeBuilder<SubScreenStateBase>& type) {
    type.Field("AllowMainUserUI", &SubScreenStateBase::AllowMainUserUI);
    type.Field("firstSelected", &SubScreenStateBase::firstSelected);
    type.Field("SubScreenTitle", &SubScreenStateBase::SubScreenTitle);
    type.Field("Show", &SubScreenStateBase::Show);
    type.Field("Hide", &SubScreenStateBase::Hide);
    type.Field("CurrentState", &SubScreenStateBase::m_CurrentState);
    type.Field("isInTransition", &SubScreenStateBase::isInTransition);
    type.Field("lastSelected", &SubScreenStateBase::lastSelected);
    type.Field("selectLastOnResume", &SubScreenStateBase::selectLastOnResume);
    type.Field("canvasGroup", &SubScreenStateBase::canvasGroup);
    type.Method("OnStartTutoQvTransitionEnded", &SubScreenStateBase::OnStartTutoQvTransitionEnded);
}

// m_CurrentState is left alone, so initialising again does not make a started page startable.
void SubScreenStateBase::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    m_Screen = screen;
    AllowMainUserUI = allowMainUserUI;
    isInTransition = false;
}

void SubScreenStateBase::InitHelpers() {
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->RemoveAll();
    }
}

void SubScreenStateBase::SetInput(bool block, const std::string& reason) const {
    LayerHooks::CallBlockInput(GetEdition(), block, reason + GetGameObject()->Name());
}

void SubScreenStateBase::Select(Engine::GameObject* selected) const {
    if (const Engine::Ref<Engine::EventSystem> events = Events()) {
        events->SetSelectedGameObject(selected);
    }
}

void SubScreenStateBase::StartQv() {
    if (m_CurrentState == State::Started) {
        return;
    }
    // Counted before any wait, so a hide still pending from an earlier stop sees the new start and
    // does not mark the page finished.
    ++m_Starts;
    if (!Show && canvasGroup) {
        canvasGroup->SetAlpha(1.0f);
        canvasGroup->SetInteractable(true);
    }
    // Show plays only from None or Finished. A page still hiding is in Stopped, so it skips the
    // timeline and is started at once.
    if (Show && !isInTransition && (m_CurrentState == State::None || m_CurrentState == State::Finished)) {
        Show->Play();
        const int stops = m_Stops;
        WaitTimeline(Show.Get(), [this, stops] {
            // A page stopped while it was showing stays stopped.
            if (m_Stops == stops) {
                OnStartQvTransitionEnded();
            }
        });
        return;
    }
    isInTransition = false;
    OnStartQvTransitionEnded();
}

void SubScreenStateBase::OnStartQvTransitionEnded() {
    InitHelpers();
    if (firstSelected) {
        Select(firstSelected.Get());
    }
    if (ControlInputs()) {
        SetInput(false, "[SubScreenState - OnStartQvTransitionEnded] ");
    }
    m_CurrentState = State::Started;
}

void SubScreenStateBase::StopQv(Engine::PlayableDirector* Transition, bool IsStopScene) {
    if (m_CurrentState == State::Stopped) {
        return;
    }
    // Set before the hide timeline plays, so a second stop returns early and UpdateQv no longer
    // runs.
    m_CurrentState = State::Stopped;
    ++m_Stops;
    if (ControlInputs()) {
        SetInput(true, "[SubScreenState - StopQv] ");
    }
    Select(nullptr);
    // The shared timeline leaves the page in Stopped: no wait is set up, so PostStopQv does not
    // run on this path.
    if (Transition != nullptr && !IsStopScene) {
        isInTransition = true;
        Transition->Play();
        return;
    }
    // When the whole scene stops, no timeline plays and the page is finished at once.
    if (Hide && !IsStopScene) {
        Hide->Play();
        const int starts = m_Starts;
        WaitTimeline(Hide.Get(), [this, starts] {
            // A page started again while it was hiding stays started.
            if (m_Starts == starts) {
                PostStopQv();
            }
        });
        return;
    }
    PostStopQv();
}

void SubScreenStateBase::PostStopQv() {
    m_CurrentState = State::Finished;
}

void SubScreenStateBase::PauseQv() {
    if (m_CurrentState != State::Started) {
        return;
    }
    m_CurrentState = State::Paused;
    if (const Engine::Ref<Engine::EventSystem> events = Events()) {
        // Kept for ResumeQv, which selects it again if it is still active.
        lastSelected = events->CurrentSelectedGameObject();
    }
    if (ControlInputs()) {
        SetInput(true, "[SubScreenState - PauseQv] ");
    }
}

void SubScreenStateBase::ResumeQv() {
    // A started page is let through as well, so a repeated resume refreshes the title and input.
    if (m_CurrentState != State::Paused && m_CurrentState != State::Started) {
        return;
    }
    ResumeHelpers();
    std::optional<std::string> title;
    if (ReplaceTitle()) {
        title = SubScreenTitle;
    }
    LayerHooks::CallCanvasAlpha(GetEdition(), 1.0f, title);
    if (selectLastOnResume && lastSelected && lastSelected->ActiveInHierarchy()) {
        Select(lastSelected.Get());
    }
    if (ControlInputs()) {
        SetInput(false, "[SubScreenState - ResumeQv] ");
    }
    m_CurrentState = State::Started;
}

void SubScreenStateBase::OnStartTutoQvTransitionEnded() {
    // In this state UpdateQv is not run and PauseQv returns at once; the paged game screen answers
    // a resume with StartQv, which goes to Started without playing Show.
    m_CurrentState = State::StartedTuto;
}

void SubScreenStateBase::Update() {
    if (m_CurrentState == State::Started) {
        UpdateQv();
    }
}

void SubScreenStateBase::WaitTimeline(Engine::PlayableDirector* director, std::function<void()> then) {
    // A null director waits zero seconds. The length is read now, so it is fixed for the whole
    // wait.
    StartRoutine(WaitThen(director != nullptr ? director->Duration() : 0.0, std::move(then)));
}

Engine::Routine SubScreenStateBase::WaitThen(double seconds, std::function<void()> then) {
    co_await Engine::Seconds(static_cast<float>(seconds));
    if (then) {
        then();
    }
}

}  // namespace Quorvel
