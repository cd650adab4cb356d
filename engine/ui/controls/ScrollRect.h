#pragma once

#include <array>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/canvas/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

class Scrollbar;

/// Moves `content` inside `viewport` (by default its own rectangle) by drags, flings, the wheel and scroll bars. It
/// only moves: a mask on the viewport clips, and a graphic there lets the gaps between the items be dragged.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(TypeBuilder<ScrollRect>& type);

    Ref<RectTransform> Content() const { return m_Content; }
    void SetContent(RectTransform* content);
    Ref<RectTransform> Viewport() const;
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }

    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right. Setting it stops the movement.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// Units a second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = {}; }

    /// Scrolls as little as it takes to show a rectangle inside the content.
    void Reveal(const RectTransform& item);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& event) const override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    /// With the normalised position, late in each frame in which the content moved or changed size.
    BoundEvent<Vector2> OnValueChanged;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Along one axis, in the viewport's units.
    struct Extent {
        float View = 0.0f;
        float Hidden = 0.0f;    // by how much the content is larger than the view
        float Scrolled = 0.0f;  // from 0 to Hidden while the content is within its limits

        /// The move of the content that brings it back within its limits.
        float Overshoot() const;
        bool operator==(const Extent&) const = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    Extent Measure(int axis) const;
    void MoveContent(int axis, float distance);
    void SetNormalized(int axis, float position);
    void Coast(int axis, float seconds);
    void FollowSelection();
    void ShowOnBar(int axis, const Extent& extent);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_Elasticity = 0.1f;  // seconds that the spring takes
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;  // what is left of the speed after a second
    float m_WheelStep = 160.0f;
    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;
    bool m_AutoHideBars = true;  // while the content fits

    Vector2 m_Velocity{};
    bool m_IsDragging = false;
    Vector2 m_DragPointer{};   // in the viewport's space
    Vector2 m_DragScrolled{};  // where the drag would have scrolled to without limits
    Vector2 m_DragTravel{};    // in this frame
    std::array<Extent, 2> m_Shown{};
    Ref<GameObject> m_FollowedSelection;
};

}  // namespace Engine
