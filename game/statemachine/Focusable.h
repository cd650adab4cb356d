#pragma once

#include <cstdint>

#include "game/statemachine/BaseAnimatedAlphaComponent.h"

namespace Quorvel::StateMachine {

enum class FocusState : std::uint8_t { Focus = 0, Unfocus = 1 };

/// Fades a UI subtree between a focused and an unfocused look.
class Focusable : public BaseAnimatedAlphaComponent<FocusState> {
public:
    static void Describe(Engine::TypeBuilder<Focusable>& type);

    bool IsFocused() const { return CurrentState() == FocusState::Focus; }
    void Focus(bool focus, bool immediate) { SetState(focus ? FocusState::Focus : FocusState::Unfocus, immediate); }
};

}  // namespace Quorvel::StateMachine
