/*
 * Names the two states of a fading UI subtree and maps a yes-or-no request onto them.
 */
#pragma once

#include <cstdint>

#include "game/statemachine/BaseAnimatedAlphaComponent.h"

namespace Quorvel::StateMachine {

enum class ShowState : std::uint8_t { Show = 0, Hide = 1 };

/// Fades a UI subtree in and out.
class Showable : public BaseAnimatedAlphaComponent<ShowState> {
public:
    using State = ShowState;

    static void Describe(Engine::TypeBuilder<Showable>& type);

    // Tells the request, not the fade's progress; true before any request, as Show is the zero
    // value.
    bool IsShown() const { return CurrentState() == ShowState::Show; }
    void Show(bool show, bool immediate) { SetState(show ? ShowState::Show : ShowState::Hide, immediate); }
};

}  // namespace Quorvel::StateMachine
