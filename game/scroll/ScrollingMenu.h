#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/input/InputAxis.h"

namespace Quorvel {

/// Slides a panel in and out along one axis at a steady speed; it can block the input while it moves. The owner
/// calls `Init` once and `UpdatePosition` every frame. Only a `scrollOffset` of 0 keeps the resting positions fixed,
/// since the offset counts both in `Origin` and in the hidden position. Main thread only.
class ScrollingMenu : public Engine::Behaviour {
public:
    enum class State : std::uint8_t { Hidden = 0, Shown = 1, Moving = 2 };
    using StateHandler = std::function<void(State)>;

    static constexpr float SPEED_MULTIPLIER = 100.0f;

    static void Describe(Engine::TypeBuilder<ScrollingMenu>& type);

    /// A given handler takes the place of those added so far.
    void Init(StateHandler handler = {});
    void SetToDefault();
    void Show(bool show);
    void UpdatePosition();

    State CurrentState() const { return m_CurrentState; }
    /// The moving panel's coordinate along the axis, plus the offset.
    float Origin() const;
    /// The travel from hidden to shown.
    float Offset() const;

    Engine::Event<State> OnStateChanged;

private:
    bool IsHorizontal() const { return m_Axis == Axis::Horizontal || m_Axis == Axis::HorizontalR; }
    void SetCurrentState(State state);
    void SetPosition(float position);
    void BlockInput(bool block, const char* reason) const;

    Engine::Ref<Engine::RectTransform> m_ParentToMove;
    Axis m_Axis = Axis::Horizontal;
    float m_ScrollingSpeed = 10.0f;
    float m_DistanceTreshold = 5.0f;
    float m_ScrollOffset = 0.0f;
    bool m_ShownByDefault = false;
    bool m_BlockInputsWhenMoving = false;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    float m_HiddenPosition = 0.0f;
    float m_Destination = 0.0f;
    bool m_Show = false;
    State m_CurrentState = State::Hidden;
};

}  // namespace Quorvel
