#pragma once

namespace Quorvel::StateMachine {

/// What a screen needs of a component that owns a state machine keyed by `TState`.
template <class TState>
class IStateMachineComponent {
public:
    virtual ~IStateMachineComponent() = default;

    virtual TState CurrentState() const = 0;
    virtual void UpdateQv() = 0;
    virtual void LateUpdateQv() = 0;
    virtual void SetState(TState state, bool immediate) = 0;
};

}  // namespace Quorvel::StateMachine
