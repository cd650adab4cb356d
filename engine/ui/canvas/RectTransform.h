#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A rectangle that follows its parent's. The anchors are fractions of the parent's rectangle, y up; the size is the
/// anchors' span plus the size delta; the pivot stands at the anchored position, measured from the same fraction of
/// that span. Every change takes effect at once, all the way down, also on inactive objects.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    static void Describe(TypeBuilder<RectTransform>& type);

    /// The rectangle of a component's or an object's transform; null when that is a plain one.
    static RectTransform* Of(const Component* component);
    static RectTransform* Of(const GameObject* object);

    RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(ParentOrNull()); }

    /// In local space, whose origin is the pivot.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Size() const { return m_Rect.Size(); }

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 size);
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const { return {m_AnchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 position);
    void SetLocalPosition(Vector3 position) override;

    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vector2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (1.0f - m_Pivot); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to that edge of its parent.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Puts an edge at a distance inside its anchor: by resizing on a stretched axis, else by moving.
    void SetMargin(Edge edge, float distance);
    float Margin(Edge edge) const;

    /// Sets anchors and pivot by a name from docs/ui.md ("top-left", "stretch"), and fits a stretched axis to the
    /// parent. Throws std::invalid_argument for another name.
    void SetAnchorPreset(std::string_view name);

    /// A passing scale about the rectangle's centre, as for a pressed button. It leaves the local scale to animators,
    /// and is neither authored nor cloned.
    void SetEmphasis(float scale);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// What `DrivenRectTransformTracker` has noted: bits of `DrivenTransformProperties`, and who sets them.
    int DrivenProperties() const { return m_DrivenProperties; }
    Ref<Object> DrivenBy() const { return m_DrivenBy; }

    /// Raised on an active object when its size changed, after its children have followed.
    Event<> OnDimensionsChanged;

protected:
    void OnParentChanged() override;
    void AdjustLocalMatrix(Matrix4x4& local) const override;

private:
    friend class DrivenRectTransformTracker;

    Rect ParentArea() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Refresh();
    void RefreshChildren();
    void AnnounceDimensions();

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_SizeDelta{100.0f};
    Vector2 m_AnchoredPosition{0.0f};
    Rect m_Rect{-50.0f, -50.0f, 100.0f, 100.0f};
    float m_Emphasis = 1.0f;
    int m_DrivenProperties = 0;
    Ref<Object> m_DrivenBy;
};

}  // namespace Engine
