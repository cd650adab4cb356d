#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/time/Time.h"
#include "game/containers/EnumArray.h"
#include "game/statemachine/BaseStateAction.h"

namespace Quorvel::StateMachine {

/// A timed state machine for UI animation: every value of `TState` has one action in `Actions`; entering a state
/// stops the action of the one before and starts its own, and the owner's passes then hand the action its progress
/// until it completes. Any state may follow any state; the caller decides when. A state's duration comes from the
/// machine or, when the action overrides it, from the action, each a constant or a float variable. Embedded in a scene
/// component, which calls it from its frame hooks. Main thread only.
template <class TState, class TAction>
class StateMachine {
    static_assert(std::is_enum_v<TState>, "A state machine is keyed by an enumeration");
    static_assert(std::is_base_of_v<BaseStateAction, TAction>, "A state machine runs state actions");

public:
    static void Describe(Engine::TypeBuilder<StateMachine>& type) {
        type.Field("setStateIfSame", &StateMachine::setStateIfSame);
        type.Field("unscaledTime", &StateMachine::unscaledTime);
        type.Field("durationType", &StateMachine::durationType);
        type.Field("durationConstant", &StateMachine::durationConstant);
        type.Field("durationVariable", &StateMachine::durationVariable);
        type.Field("Actions", &StateMachine::Actions);
    }

    /// Enters `state`; with `immediate` the whole animation runs within the call.
    void SetState(TState state, bool immediate) {
        if (Actions.Count() == 0) {
            return;
        }
        if (!setStateIfSame && _hasState && _currentState == state) {
            return;
        }
        if (_hasState) {
            if (TAction* previous = GetAction(_currentState)) {
                previous->StopState();
            }
        }
        _hasState = true;
        _currentState = state;
        TAction* action = GetAction(state);
        if (action == nullptr) {
            // Neither an element nor a default: the state is recorded, and nothing runs in it.
            IsPlayingState = false;
            return;
        }
        const float duration = DurationOf(*action);
        action->SetDuration(duration);
        action->StartState();
        IsPlayingState = true;
        if (immediate) {
            action->UpdateState(duration);
            action->LateUpdateState(duration);
            action->UpdateState(duration);
            action->LateUpdateState(duration);
            action->CompleteState();
            IsPlayingState = false;
        }
    }

    /// The frame pass; whether the current action still runs.
    bool UpdateState() {
        TAction* action = _hasState ? GetAction(_currentState) : nullptr;
        IsPlayingState = action != nullptr && action->UpdateState(FrameTime());
        return IsPlayingState;
    }

    bool LateUpdateState() {
        TAction* action = _hasState ? GetAction(_currentState) : nullptr;
        IsPlayingState = action != nullptr && action->LateUpdateState(FrameTime());
        return IsPlayingState;
    }

    /// The table's action for `state`, else its default one, else none.
    TAction* GetAction(TState state) {
        if (const int index = Actions.GetIndex(state); index >= 0) {
            return Actions.GetAtIndex(index).get();
        }
        return Actions.DefaultValue().get();
    }

    /// Gives the zero value before the first state.
    bool TryGetCurrentState(TState& state) const {
        state = _currentState;
        return _hasState;
    }

    bool TryGetCurrentAction(TAction*& action) {
        action = _hasState ? GetAction(_currentState) : nullptr;
        return _hasState;
    }

    bool IsDurationConstant() const { return durationType == FieldType::Constant; }
    bool IsDurationVariable() const { return durationType == FieldType::Variable; }

    bool setStateIfSame = false;
    /// Real instead of scaled frame time.
    bool unscaledTime = false;
    FieldType durationType = FieldType::Constant;
    float durationConstant = 0.0f;  // seconds
    Engine::Ref<DataAssets::Variables::FloatVariable> durationVariable;
    /// Actions are shared records so that content may give each state a subclass of its own.
    EnumArray<TState, std::shared_ptr<TAction>> Actions;
    bool IsPlayingState = false;

private:
    float DurationOf(const TAction& action) const {
        if (action.overrideDuration) {
            return Duration(action.durationType, action.durationConstant, action.durationVariable.Get());
        }
        return Duration(durationType, durationConstant, durationVariable.Get());
    }

    static float Duration(FieldType type, float constant, const DataAssets::Variables::FloatVariable* variable) {
        switch (type) {
            case FieldType::Constant:
                return constant;
            case FieldType::Variable:
                return variable != nullptr ? variable->Value() : 0.0f;
        }
        return 0.0f;
    }

    float FrameTime() const { return unscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta(); }

    bool _hasState = false;
    TState _currentState{};
};

}  // namespace Quorvel::StateMachine
