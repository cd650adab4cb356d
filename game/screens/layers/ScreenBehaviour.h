#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventSystem.h"

namespace Quorvel {

class Microphone;

/// A screen or pop-up that the screen stack (`GameManager`) starts, pauses, resumes and stops. It keeps the started
/// and paused flags, shows or hides the shared UI canvas with its title, blocks input when it pauses or stops, and
/// remembers the selection. Subclasses extend the virtual steps. A layer that is not running gets no per-frame work.
/// Main thread only.
class ScreenBehaviour : public Engine::Behaviour {
public:
    enum class MicrophoneHandlerTypeFlag : std::int32_t { None = 0, Start = 1, Assign = 2, StartAndAssign = 3 };

    static void Describe(Engine::TypeBuilder<ScreenBehaviour>& type);

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool paused) { isPaused = paused; }
    bool IsStarted() const { return isStarted; }
    /// True while the stack's front layer is this one.
    bool Active() const;

    virtual bool ReplaceTitle() const { return m_ReplaceTitle; }
    virtual void SetReplaceTitle(bool replace) { m_ReplaceTitle = replace; }
    virtual bool AllowMainUserUI() const { return m_AllowMainUserUI; }
    virtual void SetAllowMainUserUI(bool allow) { m_AllowMainUserUI = allow; }
    virtual bool ControlCanvasUIAlpha() const { return m_ControlCanvasUIAlpha; }
    virtual void SetControlCanvasUIAlpha(bool control) { m_ControlCanvasUIAlpha = control; }

    /// Runs `StartSceneImpl` unless the layer is started already.
    virtual void StartScene();
    virtual void StartSceneImpl();
    /// Start or stop the microphone, and assign or unassign it, as `MicrophoneHandlerType` asks. Nothing in the
    /// phone app connects microphones this way.
    virtual void OnMicrophoneConnect(const std::shared_ptr<Microphone>& microphone);
    virtual void OnMicrophoneDisconnect(const std::shared_ptr<Microphone>& microphone);
    /// Each acts only in the state it leaves: pause a running layer, resume a paused one, stop a started one.
    virtual void PauseScene();
    virtual void ResumeScene();
    virtual void ResumeHelpers() {}
    virtual void UpdateScene() {}
    virtual void LateUpdateScene() {}
    virtual void StopScene();
    virtual void InitHelpers() {}

    /// Pop-ups answer for these: the stack leaves the start of a pop-up with a show timeline to that timeline.
    virtual bool IsPopUp() const { return false; }
    virtual Engine::Ref<Engine::PlayableDirector> ShowTimeline() const { return {}; }
    virtual Engine::Ref<Engine::PlayableDirector> HideTimeline() const { return {}; }
    /// The pop-up's preparation before it is shown.
    virtual void InitPopUp() {}

    /// The UI event system of the layer's edition, or null before the application gave one.
    Engine::Ref<Engine::EventSystem> LayerEventSystem() const;

    Engine::Ref<Engine::GameObject> firstSelected;
    Engine::Ref<Engine::GameObject> lastSelected;
    bool selectLastOnResume = true;
    bool unselectOnStop = true;
    std::int32_t Priority = 0;
    /// Rewritten by every push.
    bool Pausing = true;
    bool ControlInputs = true;
    MicrophoneHandlerTypeFlag MicrophoneHandlerType = MicrophoneHandlerTypeFlag::Assign;
    /// The localised title shown on the shared canvas.
    std::string ScreenTitle;

protected:
    void Update() override;
    void LateUpdate() override;

    /// "GameScreen" for a full screen, "PopUp" for every other layer, as input-block reasons name them.
    std::string KindWord() const;
    void ShowCanvas() const;

    bool isPaused = false;
    bool isStarted = false;

private:
    bool m_ReplaceTitle = true;
    bool m_AllowMainUserUI = true;
    bool m_ControlCanvasUIAlpha = true;
};

}  // namespace Quorvel
