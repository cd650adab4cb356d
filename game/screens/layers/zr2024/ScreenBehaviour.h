#pragma once

#include <cstdint>

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/ScreenBehaviour.h"

namespace Quorvel::ZR2024 {

/// A screen or pop-up of the 2024 line. Smaller than the 2025 layer: no canvas, title or input work, and no guard
/// against calls that do not fit its state; the 2024 stack marks the front layer with `IsInForeground`. Main thread
/// only.
class ScreenBehaviour : public Engine::Behaviour {
public:
    using MicrophoneHandlerTypeFlag = Quorvel::ScreenBehaviour::MicrophoneHandlerTypeFlag;

    static void Describe(Engine::TypeBuilder<ScreenBehaviour>& type);

    bool IsPaused() const { return isPaused; }
    bool IsStarted() const { return isStarted; }

    virtual void StartScene();
    /// As the 2025 layer's, through the 2024 microphone manager and players.
    virtual void OnMicrophoneConnect(const std::shared_ptr<Microphone>& microphone);
    virtual void OnMicrophoneDisconnect(const std::shared_ptr<Microphone>& microphone);
    virtual void ResumeScene();
    virtual void PauseScene();
    virtual void StopScene();

    /// Pop-ups answer for these; the stack plays their timelines.
    virtual bool IsPopUp() const { return false; }
    virtual Engine::Ref<Engine::PlayableDirector> ShowTimeline() const { return {}; }
    virtual Engine::Ref<Engine::PlayableDirector> HideTimeline() const { return {}; }

    /// The 2024 stack's event system, else the current one.
    Engine::Ref<Engine::EventSystem> LayerEventSystem() const;

    Engine::Ref<Engine::GameObject> firstSelected;
    Engine::Ref<Engine::GameObject> lastSelected;
    bool selectLastOnResume = true;
    bool unselectOnStop = true;
    std::int32_t Priority = 0;
    bool Pausing = true;
    bool IsInForeground = false;
    MicrophoneHandlerTypeFlag MicrophoneHandlerType = MicrophoneHandlerTypeFlag::Assign;

protected:
    bool isPaused = false;
    bool isStarted = false;

private:
    // The console's pad events; nothing raises them on the phone.
    void User_OnPadEvent(bool /*connected*/) {}
    void HandlePad(bool /*connected*/) {}
};

}  // namespace Quorvel::ZR2024
