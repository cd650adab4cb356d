#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/screens/layers/ScreenBehaviour.h"

namespace Quorvel {

/// One page of a paged screen, driven by its owner: initialise, pre-awake, start (after its show timeline), pause,
/// resume and stop (after its hide timeline, or through a shared transition). Each step does a page's common UI
/// work: releasing or blocking input, selecting its first control, restoring the selection after a pause, refreshing
/// the hints and the title. A wait that a later stop or start overtook ends without effect. `SubScreenState` adds the
/// timelines chosen by the neighbouring page. Main thread only.
class SubScreenStateBase : public Engine::Behaviour {
public:
    enum class State : std::int32_t { None = 0, StartedTuto = 1, Started = 2, Stopped = 3, Finished = 4, Paused = 5 };

    static void Describe(Engine::TypeBuilder<SubScreenStateBase>& type);

    virtual bool AllowTutorials() const { return true; }
    virtual bool ReplaceTitle() const { return true; }
    virtual bool ControlCanvasUIAlpha() const { return true; }
    /// The page blocks and releases input itself.
    virtual bool ControlInputs() const { return true; }

    virtual void InitQv(bool allowMainUserUI, ScreenBehaviour* screen);
    virtual void PreAwakeQv() {}
    /// Removes every button hint.
    virtual void InitHelpers();
    virtual void StartQv();
    virtual void OnStartQvTransitionEnded();
    virtual void StopQv(Engine::PlayableDirector* Transition, bool IsStopScene);
    virtual void PostStopQv();
    virtual void UpdateQv() {}
    virtual void LateUpdateQv() {}
    virtual void ResumeQv();
    virtual void ResumeHelpers() {}
    virtual void PauseQv();
    void OnStartTutoQvTransitionEnded();

    State CurrentState() const { return m_CurrentState; }
    Engine::Ref<ScreenBehaviour> Screen() const { return m_Screen; }
    bool IsInTransition() const { return isInTransition; }

    bool AllowMainUserUI = true;
    Engine::Ref<Engine::GameObject> firstSelected;
    /// The title's term, shown on resume.
    std::string SubScreenTitle;
    Engine::Ref<Engine::PlayableDirector> Show;
    Engine::Ref<Engine::PlayableDirector> Hide;
    Engine::Ref<Engine::GameObject> lastSelected;
    bool selectLastOnResume = true;
    /// The page's own UI, shown directly when it has no show timeline.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

protected:
    void Update() override;

    /// Waits the director's length in scaled seconds on this page, then runs `then`.
    void WaitTimeline(Engine::PlayableDirector* director, std::function<void()> then);
    void SetInput(bool block, const std::string& reason) const;
    void Select(Engine::GameObject* selected) const;

    State m_CurrentState = State::None;
    Engine::Ref<ScreenBehaviour> m_Screen;
    bool isInTransition = false;

private:
    Engine::Routine WaitThen(double seconds, std::function<void()> then);

    // Counted so that a wait can tell that a later start or stop overtook it.
    int m_Starts = 0;
    int m_Stops = 0;
};

}  // namespace Quorvel
