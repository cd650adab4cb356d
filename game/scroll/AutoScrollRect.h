#pragma once

#include <cstdint>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/layout/RectOffset.h"
#include "game/scroll/AutoScrollbar.h"

namespace Quorvel {

/// The scroll view of the game-side screens. It takes no drags: its owner names a child to bring into view, and it
/// moves its content so that the child lies inside the viewport (less the padding), at once, at a steady speed or
/// with critically damped smoothing. It has no frame hook of its own: the owner calls `UpdateQv` every frame between
/// `StartQv` and `StopQv`. Computations are in the viewport's local space. Main thread only.
class AutoScrollRect : public Engine::Behaviour {
public:
    enum class MovementType : std::uint8_t { Immediate = 0, Linear = 1, Smooth = 2 };
    enum class Align : std::uint8_t { Auto = 0, Centered = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

    /// Linear speeds are authored in hundreds of units per second.
    static constexpr float SPEED_MULTIPLIER = 100.0f;

    static void Describe(Engine::TypeBuilder<AutoScrollRect>& type);

    void StartQv() { m_Started = true; }
    void StopQv() { m_Started = false; }
    void UpdateQv();

    /// Brings `target` into view. Throws std::logic_error when the content is not below the viewport or the target
    /// not below the content. With `waitEndOfFrame` the move is worked out at the end of the frame, for the target
    /// asked for last by then.
    void AutoScrollTo(Engine::RectTransform* target, Align align, bool immediate, bool waitEndOfFrame);
    /// The content position that `AutoScrollTo` would aim at from here. Moves nothing.
    Engine::Vector2 GetScrollDestination(Engine::RectTransform* target, Align align);

    Engine::Vector2 ScrollPosition() const;
    /// Vertical sets the content's y to `value`, horizontal its x to -`value`.
    void SetScrollPosition(float value, Engine::RectTransform::Axis axis);
    /// Normalised scroll amounts of a content position; 0 on an axis that cannot scroll.
    Engine::Vector2 GetScrollValue(Engine::Vector2 position) const;
    bool CanScroll() const;
    bool HasScrollbars() const;
    void ResetScrollPosition();
    void InitScrollbars();

    bool Started() const { return m_Started; }
    bool Scrolling() const { return m_Scrolling; }
    Engine::RectTransform* Viewport() const { return m_Viewport.Get(); }
    Engine::RectTransform* Content() const { return m_Content.Get(); }

    /// Raised each time the content is set onto its destination, with the target.
    Engine::BoundEvent<Engine::RectTransform*> onTargetReached;

private:
    void SetPosition(Engine::Vector2 position);
    void UpdateScrollbars();
    void UpdateScrollbar(AutoScrollbar* bar, Engine::RectTransform::Axis axis);
    void SetPositionToDestination();
    void AutoScroll(Align align, bool immediate);
    Engine::Vector2 GetDestination(Engine::RectTransform& target, Align align, bool& destinationChanged,
                                   Engine::Vector2 start) const;
    Engine::Vector2 AxisShift(Engine::RectTransform& target, Align align, bool& destinationChanged, int axis,
                              Engine::Vector2 targetPosition) const;
    float ClampAxis(float value, int axis) const;
    bool CheckContentParent() const;
    bool IsLinear() const { return m_MovementType == MovementType::Linear; }
    bool IsSmooth() const { return m_MovementType == MovementType::Smooth; }
    bool IsImmediate() const { return m_MovementType == MovementType::Immediate; }
    float SqrDistanceTreshold() const { return m_DistanceTreshold * m_DistanceTreshold; }

    Engine::Ref<Engine::RectTransform> m_Viewport;
    Engine::Ref<Engine::RectTransform> m_Content;
    bool m_Horizontal = true;
    Engine::Ref<AutoScrollbar> m_HorizontalScrollbar;
    bool m_Vertical = true;
    Engine::Ref<AutoScrollbar> m_VerticalScrollbar;
    bool m_AutoInitScrollbars = true;
    RectOffset m_Padding;
    bool m_Clamped = false;
    MovementType m_MovementType = MovementType::Smooth;
    float m_ScrollSpeed = 10.0f;
    float m_ScrollDuration = 0.1f;
    float m_DistanceTreshold = 5.0f;
    Engine::Vector2 m_DefaultScrollPosition{0.0f};

    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Vector2 m_Destination{0.0f};
    Engine::Vector2 m_SmoothVelocity{0.0f};
    bool m_Started = false;
    bool m_Scrolling = false;
};

}  // namespace Quorvel
