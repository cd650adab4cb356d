#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "app/template/host/TemplateHost.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "framework/object/QBObject.h"

namespace QBGame::Gameplay {

/// The game's time for a level: clamped frame times, a game clock, pausing by counted requests, and a time scale that
/// eases toward its target and combines with one-frame slow-down and speed-up requests. The game manager makes one
/// module per level; the state is static per edition, so that anybody reads it without the module, and outlives it.
/// Without an active module nothing eases and the engine's time scale is left alone. Main thread only.
template <class T>
class BaseTimeModule : public ZADidaz::QBObject {
public:
    static constexpr float c_MaxDeltaTime = 0.032f;
    static constexpr float c_MaxUnscaledDeltaTime = 0.1f;

    /// The static state of one edition.
    struct Statics {
        std::function<void(bool)> OnPause;
        std::shared_ptr<T> TimeCounter;
        float RealDeltaTime = 0.0f;
        float DeltaTime = 0.0f;
        float UnclampedDeltaTime = 0.0f;
        float SlowdownScaleCoef = 0.0f;
        float SpeedUpScaleCoef = 0.0f;
        BaseTimeModule* Instance = nullptr;
        float TimeScale = 1.0f;
        float TargetTimeScale = 1.0f;
        float TargetSlowdownScaleCoef = 1.0f;
        float TargetSpeedUpScaleCoef = 1.0f;
        float FinalTimeScale = 1.0f;
        int TimeStoppers = 0;
    };

    static Statics& State(Engine::Edition edition = Engine::CreationEdition()) {
        return Engine::ProcessState<Engine::PerEdition<Statics>>()[edition];
    }

    static float TimeScale(Engine::Edition edition = Engine::CreationEdition()) {
        return State(edition).FinalTimeScale;
    }
    static float DeltaTime(Engine::Edition edition = Engine::CreationEdition()) { return State(edition).DeltaTime; }
    static float RealDeltaTime(Engine::Edition edition = Engine::CreationEdition()) {
        return State(edition).RealDeltaTime;
    }
    static float UnclampedDeltaTime(Engine::Edition edition = Engine::CreationEdition()) {
        return State(edition).UnclampedDeltaTime;
    }
    /// Valid with or without a module: the engine's unscaled frame time, clamped.
    static float UnscaledDeltaTime() { return std::min(Engine::Time::UnscaledDelta(), c_MaxUnscaledDeltaTime); }
    static std::shared_ptr<T> GetTimeCounter(Engine::Edition edition = Engine::CreationEdition()) {
        return State(edition).TimeCounter;
    }
    static bool IsActive(Engine::Edition edition = Engine::CreationEdition()) {
        return State(edition).Instance != nullptr;
    }

    /// A negative target is 0. With `immediate` the current scale jumps to the target too.
    static void SetTimeScale(float target, bool immediate, Engine::Edition edition = Engine::CreationEdition()) {
        Statics& state = State(edition);
        state.TargetTimeScale = std::max(target, 0.0f);
        if (immediate) {
            state.TimeScale = state.TargetTimeScale;
        }
    }

    /// One frame's request; the strongest of a frame wins.
    static void Slowdown(float target, Engine::Edition edition = Engine::CreationEdition()) {
        State(edition).TargetSlowdownScaleCoef = std::min(State(edition).TargetSlowdownScaleCoef, target);
    }

    static void SpeedUp(float target, Engine::Edition edition = Engine::CreationEdition()) {
        State(edition).TargetSpeedUpScaleCoef = std::max(State(edition).TargetSpeedUpScaleCoef, target);
    }

    /// Adds or withdraws one pause request; OnPause hears the first and the last.
    static void PauseTime(bool pause, Engine::Edition edition = Engine::CreationEdition()) {
        Statics& state = State(edition);
        if (pause) {
            if (state.TimeStoppers++ == 0 && state.OnPause) {
                state.OnPause(true);
            }
            return;
        }
        if (state.TimeStoppers == 0) {
            Engine::Log::Error("BaseTimeModule.PauseTime() failed - all stoppers were already removed");
            return;
        }
        if (--state.TimeStoppers == 0 && state.OnPause) {
            state.OnPause(false);
        }
    }

    /// The module's frame time, or the engine's scaled one without a module; a negative limit is none.
    static float GetDeltaTime(float maxDeltaTime, Engine::Edition edition = Engine::CreationEdition()) {
        const float delta = IsActive(edition) ? State(edition).DeltaTime : Engine::Time::Delta();
        return maxDeltaTime < 0.0f || delta < maxDeltaTime ? delta : maxDeltaTime;
    }

    /// The share of the way to ease in this frame, so that a smooth value means the same at any frame rate.
    static float Smooth60fps(float smoothValue, Engine::Edition edition = Engine::CreationEdition()) {
        return std::clamp(State(edition).RealDeltaTime * smoothValue / 0.016f, 0.0f, 1.0f);
    }

    static float ScaledSmooth60fps(float smoothValue, Engine::Edition edition = Engine::CreationEdition()) {
        return std::clamp(State(edition).DeltaTime * smoothValue / 0.016f, 0.0f, 1.0f);
    }

    void Initialize() override {
        ZADidaz::QBObject::Initialize();
        Statics& state = State(GetEdition());
        if (state.Instance != nullptr) {
            return;
        }
        state.Instance = this;
        state.RealDeltaTime = 0.0f;
        state.DeltaTime = 0.0f;
        state.SlowdownScaleCoef = 1.0f;
        state.SpeedUpScaleCoef = 1.0f;
        state.TimeScale = 1.0f;
        state.FinalTimeScale = 1.0f;
        state.TargetTimeScale = 1.0f;
        state.TargetSlowdownScaleCoef = 1.0f;
        state.TargetSpeedUpScaleCoef = 1.0f;
        CreateTimeCounter();
    }

    void Shutdown() override {
        ZADidaz::QBObject::Shutdown();
        Statics& state = State(GetEdition());
        if (state.Instance == this) {
            state.TimeCounter = nullptr;
            state.Instance = nullptr;
        }
    }

    void Update() override {
        Statics& state = State(GetEdition());
        if (state.Instance != this) {
            return;
        }
        if (m_FirstFramesSkipper > 0) {
            --m_FirstFramesSkipper;
            return;
        }
        const float unscaled = Engine::Time::UnscaledDelta();
        state.RealDeltaTime = std::min(unscaled, c_MaxDeltaTime);
        if (state.TimeStoppers >= 1) {
            state.FinalTimeScale = 0.0f;
        }
        state.DeltaTime = state.RealDeltaTime * state.FinalTimeScale;
        state.UnclampedDeltaTime = unscaled * state.FinalTimeScale;
        OnUpdate();
        UpdateKeyboardShortcuts();
        LerpSmoothedValues();
        ZADidaz::QBObject::Update();
    }

protected:
    virtual void OnUpdate() {}

private:
    void CreateTimeCounter() { State(GetEdition()).TimeCounter = AddQBComponent<T>(); }

    void LerpSmoothedValues() {
        Statics& state = State(GetEdition());
        const float t = Smooth60fps(Host::TimeSmoothValue(), GetEdition());
        state.TimeScale += t * (state.TargetTimeScale - state.TimeScale);
        m_GameTimeScale += t * (m_TargetGameTimeScale - m_GameTimeScale);
        state.SlowdownScaleCoef += t * (state.TargetSlowdownScaleCoef - state.SlowdownScaleCoef);
        state.TargetSlowdownScaleCoef = 1.0f;
        state.SpeedUpScaleCoef += t * (state.TargetSpeedUpScaleCoef - state.SpeedUpScaleCoef);
        state.TargetSpeedUpScaleCoef = 1.0f;
        state.FinalTimeScale = state.TimeScale * state.SpeedUpScaleCoef * state.SlowdownScaleCoef * m_GameTimeScale;
    }

    void UpdateKeyboardShortcuts() {
        using Engine::Input;
        using Engine::KeyCode;
        constexpr std::array<KeyCode, 8> c_Keys = {KeyCode::F1, KeyCode::F2, KeyCode::F3, KeyCode::F4,
                                                   KeyCode::F5, KeyCode::F6, KeyCode::F7, KeyCode::F8};
        constexpr std::array<float, 8> c_Scales = {1, 2, 3, 4, 5, 6, 7, 8};
        constexpr std::array<float, 8> c_ShiftedScales = {1, 2, 5, 10, 20, 50, 100, 200};
        for (size_t i = 0; i < c_Keys.size(); ++i) {
            if (!Input::GetKeyDown(c_Keys[i])) {
                continue;
            }
            float scale = Input::GetKey(KeyCode::LeftShift) ? c_ShiftedScales[i] : c_Scales[i];
            if (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::S)) {
                scale = 1.0f / scale;
            }
            SetTimeScale(scale, false, GetEdition());
            break;
        }
        if (Input::GetKey(KeyCode::F)) {
            SpeedUp(Input::GetKey(KeyCode::LeftShift) ? 45.0f : 15.0f, GetEdition());
        } else if (Input::GetKey(KeyCode::S)) {
            Slowdown(0.1f, GetEdition());
        }
    }

    float m_GameTimeScale = 1.0f;
    float m_TargetGameTimeScale = 1.0f;  // nothing changes it yet
    int m_FirstFramesSkipper = 3;        // updates skipped after creation
};

}  // namespace QBGame::Gameplay
