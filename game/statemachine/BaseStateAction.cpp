/*
 * Runs the clock of one action. Starting and stopping reset the timer; a running pass hands the
 * hook its progress and only then moves the timer or completes the action.
 */
#include "game/statemachine/BaseStateAction.h"

#include <algorithm>

namespace Quorvel::StateMachine {

void BaseStateAction::Describe(Engine::TypeBuilder<BaseStateAction>& type) {
    type.Field("overrideDuration", &BaseStateAction::overrideDuration);
    type.Field("durationType", &BaseStateAction::durationType);
    type.Field("durationConstant", &BaseStateAction::durationConstant);
    type.Field("durationVariable", &BaseStateAction::durationVariable);
}

void BaseStateAction::StartState() {
    _timer = 0.0f;
    CurrentStatus = Status::Started;
    OnStateStarted();
}

void BaseStateAction::StopState() {
    _timer = 0.0f;
    CurrentStatus = Status::Stopped;
    OnStateStopped();
}

bool BaseStateAction::UpdateState(float deltaTime) {
    if (CurrentStatus != Status::Started) {
        return false;
    }
    // Progress is read before the timer moves. With a duration of 1 and frames of 0.4 the passes
    // show 0, 0.4, 0.8 and then 1.2 clamped to 1, which completes the action.
    const float ratio = Ratio();
    OnStateUpdated(std::clamp(ratio, 0.0f, 1.0f));
    if (HasLateUpdate()) {
        return true;
    }
    Advance(ratio, deltaTime);
    return true;
}

bool BaseStateAction::LateUpdateState(float deltaTime) {
    if (CurrentStatus != Status::Started) {
        return false;
    }
    if (!HasLateUpdate()) {
        return true;
    }
    const float ratio = Ratio();
    OnStateLateUpdated(std::clamp(ratio, 0.0f, 1.0f));
    Advance(ratio, deltaTime);
    return true;
}

void BaseStateAction::CompleteState() {
    // Written before the hook, so that a restart of this action from within the hook is not
    // overwritten.
    CurrentStatus = Status::Completed;
    _timer = _duration;
    OnStateCompleted();
}

float BaseStateAction::Ratio() const {
    // Avoids 0 / 0, which is NaN. Once the timer has moved, a zero duration gives infinity and
    // completes.
    if (_timer == 0.0f && _duration == 0.0f) {
        return 0.0f;
    }
    return _timer / _duration;
}

void BaseStateAction::Advance(float ratio, float deltaTime) {
    if (ratio >= 1.0f) {
        CompleteState();
    } else {
        _timer += deltaTime;
    }
}

}  // namespace Quorvel::StateMachine
