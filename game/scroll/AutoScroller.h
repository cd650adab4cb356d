#pragma once

#include <cstdint>

#include "engine/core/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Slides a rectangle, as a rule a long text, inside a fixed one so that the part that does not fit comes into view:
/// it waits, travels, and then starts again, comes back, or stays. Only the enabled axes of the target's anchored
/// position are written. Driven through `TextAutoScroller`, which calls `UpdateQv` every frame. Main thread only.
class AutoScroller : public Engine::Behaviour {
public:
    enum class MovementType : std::uint8_t { Immediate = 0, Linear = 1, Smooth = 2, Curve = 3 };
    enum class OnScrollEnd : std::uint8_t { Restart = 0, PingPong = 1, Stop = 2 };
    enum class ScrollState : std::uint8_t { Stopped = 0, Waiting = 1, Scrolling = 2 };

    static constexpr float SPEED_MULTIPLIER = 100.0f;

    static void Describe(Engine::TypeBuilder<AutoScroller>& type);

    void StartQv();
    /// Puts the target back where it started.
    void StopQv();
    void UpdateQv();
    /// Works out the travel from the sizes of target and container.
    void ComputeOffset();
    void RebuildLayout();

    ScrollState State() const { return m_State; }

private:
    Engine::Vector2 GetDestination() const;
    void Scroll();
    void OnWaitOver();
    void MoveTargetToDestination();
    void SetTargetPosition(Engine::Vector2 position);
    float SqrDistanceThreshold() const { return m_DistanceTreshold * m_DistanceTreshold; }

    Engine::Ref<Engine::RectTransform> m_Container;
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Vector2 m_Offset{0.0f};
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Forward = true;
    OnScrollEnd m_OnScrollEnd = OnScrollEnd::Restart;
    float m_TimeBeforeScroll = 1.0f;
    MovementType m_MovementType = MovementType::Immediate;
    float m_ScrollSpeed = 3.0f;
    float m_ScrollDuration = 0.7f;
    Engine::AnimationCurve m_Curve;
    float m_DistanceTreshold = 1.0f;
    bool m_ResetOnStart = true;

    float m_WaitTimer = 0.0f;
    float m_CurveTimer = 0.0f;
    Engine::Vector2 m_InitPosition{0.0f};
    Engine::Vector2 m_SignedOffset{0.0f};
    Engine::Vector2 m_StartPosition{0.0f};
    Engine::Vector2 m_Destination{0.0f};
    Engine::Vector2 m_SmoothVelocity{0.0f};
    bool m_InitPositionSet = false;
    bool m_ScrollEnded = false;
    bool m_Pong = false;
    ScrollState m_State = ScrollState::Stopped;
};

}  // namespace Quorvel
