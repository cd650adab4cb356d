#pragma once

#include <cstdint>

#include "engine/core/reflection/TypeOf.h"
#include "game/binding/variables/Families.h"
#include "game/statemachine/FieldType.h"

namespace Quorvel::StateMachine {

/// What one state of a `StateMachine` does while it runs: its owner hands it its progress from 0 to 1 over its
/// duration, once a frame and, when `HasLateUpdate` says so, once more in the late pass. A caller may also drive an
/// action directly. Main thread only.
class BaseStateAction {
public:
    enum class Status : std::uint8_t { Stopped = 0, Started = 1, Completed = 2 };

    static void Describe(Engine::TypeBuilder<BaseStateAction>& type);

    virtual ~BaseStateAction() = default;

    /// When true, the timer moves and completion is tested in the late pass instead of the frame pass.
    virtual bool HasLateUpdate() const = 0;

    void StartState();
    void StopState();
    /// The frame pass; false unless the action is started.
    bool UpdateState(float deltaTime);
    bool LateUpdateState(float deltaTime);
    /// Completes it whatever its status was.
    void CompleteState();
    /// The machine writes it again at every start.
    void SetDuration(float duration) { _duration = duration; }

    bool IsDurationConstant() const { return overrideDuration && durationType == FieldType::Constant; }
    bool IsDurationVariable() const { return overrideDuration && durationType == FieldType::Variable; }

    Status CurrentStatus = Status::Stopped;

    bool overrideDuration = false;
    FieldType durationType = FieldType::Constant;
    float durationConstant = 0.0f;  // seconds
    Engine::Ref<DataAssets::Variables::FloatVariable> durationVariable;

protected:
    virtual void OnStateStarted() = 0;
    virtual void OnStateStopped() = 0;
    virtual void OnStateUpdated(float t) = 0;
    virtual void OnStateLateUpdated(float t) = 0;
    virtual void OnStateCompleted() = 0;

private:
    /// The share of the duration spent before this pass; 0 when both are 0.
    float Ratio() const;
    /// Completes the action when the ratio has reached 1, else moves its timer on.
    void Advance(float ratio, float deltaTime);

    float _timer = 0.0f;     // seconds
    float _duration = 0.0f;  // seconds
};

}  // namespace Quorvel::StateMachine
