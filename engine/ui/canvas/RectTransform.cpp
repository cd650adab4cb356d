/*
 * Computes a rectangle from its parent's rectangle, its anchors, pivot, size delta and anchored
 * position. Most setters store their values and call Refresh, which derives the local position and
 * m_Rect, then refreshes the children and tells the behaviours on the object when the size
 * changed. Edges, margins and presets are converted into the same few stored values, so those
 * remain the only source of the layout.
 */
#include "engine/ui/canvas/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {
namespace {

const Registered<RectTransform> c_RectTransformType;

// Min and Max are fractions of the parent, with y running up, so the top is 1. An axis on which
// they differ stretches with the parent.
struct AnchorPreset {
    std::string_view Name;
    Vector2 Min;
    Vector2 Max;
};

constexpr AnchorPreset c_AnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
};

// The result indexes a vector: 0 is x and 1 is y.
int AxisOf(RectTransform::Edge edge) {
    return edge == RectTransform::Edge::Left || edge == RectTransform::Edge::Right ? 0 : 1;
}

bool IsLowEdge(RectTransform::Edge edge) {
    return edge == RectTransform::Edge::Left || edge == RectTransform::Edge::Bottom;
}

Vector2 WithAxis(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void DescribeEdge(TypeBuilder<RectTransform>& type, const char* name, RectTransform::Edge edge) {
    type.Derived(
        name, [edge](RectTransform& rect) { return rect.Margin(edge); },
        [edge](RectTransform& rect, float distance) { rect.SetMargin(edge, distance); });
}

void DescribeAxis(TypeBuilder<RectTransform>& type, const char* position, const char* size, int axis) {
    type.Derived(
        position, [axis](RectTransform& rect) { return rect.AnchoredPosition()[axis]; },
        [axis](RectTransform& rect, float value) {
            rect.SetAnchoredPosition(WithAxis(rect.AnchoredPosition(), axis, value));
        });
    // This is the size delta, which equals the real size only where the anchors coincide. On an
    // axis stretched over a parent of 200, a width of -20 gives 180.
    type.Derived(
        size, [axis](RectTransform& rect) { return rect.SizeDelta()[axis]; },
        [axis](RectTransform& rect, float value) { rect.SetSizeDelta(WithAxis(rect.SizeDelta(), axis, value)); });
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);

    type.Derived("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Derived("pos", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Derived("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin);
    type.Derived("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax);
    DescribeAxis(type, "x", "width", 0);
    DescribeAxis(type, "y", "height", 1);
    DescribeEdge(type, "left", Edge::Left);
    DescribeEdge(type, "right", Edge::Right);
    DescribeEdge(type, "top", Edge::Top);
    DescribeEdge(type, "bottom", Edge::Bottom);
    type.Derived(
        "angle", [](RectTransform& rect) { return rect.LocalEulerAngles().z; },
        [](RectTransform& rect, float degrees) {
            // Turning by this property resets the x and y angles to zero.
            rect.SetLocalEulerAngles({0.0f, 0.0f, degrees});
        });

    type.Shorthand<std::string>("anchor", &RectTransform::SetAnchorPreset);
    type.Shorthand<float>("margin", [](RectTransform& rect, float distance) {
        for (const Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
            // Axes with coinciding anchors are left out, since there a margin would move the
            // rectangle instead of stretching it, and the second edge would undo the first.
            if (rect.m_AnchorMin[AxisOf(edge)] != rect.m_AnchorMax[AxisOf(edge)]) {
                rect.SetMargin(edge, distance);
            }
        }
    });
    type.Reader([](RectTransform& rect, const Node& node, ReadContext&) {
        // Takes a bare preset name or the "anchor" key of a map. The preset is applied before the
        // reader returns, because it overwrites the pivot and clears size and position on
        // stretched axes, which the same map may also give.
        const Node& anchor = node.IsMap() ? node["anchor"] : node;
        if (!anchor.IsText()) {
            return false;
        }
        try {
            rect.SetAnchorPreset(anchor.AsText());
        } catch (const std::invalid_argument& error) {
            // Turns the exception into a failure reported on the node that holds the name.
            anchor.Fail(error.what());
        }
        return !node.IsMap();
    });
}

RectTransform* RectTransform::Of(const Component* component) {
    return component != nullptr ? Of(component->GetGameObject()) : nullptr;
}

RectTransform* RectTransform::Of(const GameObject* object) {
    // Gives null for an object whose transform is a plain one.
    return object != nullptr ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, m_AnchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(m_AnchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_AnchoredPosition = position;
    Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    m_AnchoredPosition = position;
    // Calls the base directly, as this class's own SetLocalPosition would work out the anchored
    // position again. No Refresh is needed: the rectangle is measured from the pivot and does not
    // depend on position.
    Transform::SetLocalPosition({AnchorPoint(ParentArea()) + m_AnchoredPosition, position.z});
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Works backwards from the position to the anchored one, so that the next Refresh arrives at
    // the same place.
    m_AnchoredPosition = Vector2(position) - AnchorPoint(ParentArea());
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_SizeDelta = max - min;
    // The offsets are the corners' distances from the anchors. On a stretched axis with pivot 0.5,
    // offsets of 10 and -10 give a size delta of -20 and a position of 10 - 10 = 0.
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    // Subtracts the part that the anchors supply. For size 150 across a parent of 200 the delta is
    // -50. It holds for the parent's present size: if that grows to 300, the result is 250.
    m_SizeDelta[index] = size - ParentArea().Size()[index] * (m_AnchorMax[index] - m_AnchorMin[index]);
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = AxisOf(edge);
    m_AnchorMin[axis] = IsLowEdge(edge) ? 0.0f : 1.0f;
    // With the anchors together SetMargin keeps the size and only moves the rectangle, so the size
    // must be stored before that call. For the right edge with inset 10, size 50 and pivot 0.5 the
    // position becomes -10 - 25 = -35.
    m_AnchorMax[axis] = m_AnchorMin[axis];
    m_SizeDelta[axis] = size;
    SetMargin(edge, inset);
}

void RectTransform::SetMargin(Edge edge, float distance) {
    const int axis = AxisOf(edge);
    const bool low = IsLowEdge(edge);
    if (m_AnchorMin[axis] != m_AnchorMax[axis]) {
        // Changes the size so that the opposite edge stays put. With both margins 10, size delta
        // -20 and pivot 0.5, a left margin of 30 gives a delta of -40 and a position of 30 - 20 =
        // 10, and the right margin is still 10. Margin has to be read before the position changes.
        m_SizeDelta[axis] -= distance - Margin(edge);
    }
    m_AnchoredPosition[axis] =
        low ? distance + m_SizeDelta[axis] * m_Pivot[axis] : -distance - m_SizeDelta[axis] * (1.0f - m_Pivot[axis]);
    Refresh();
}

float RectTransform::Margin(Edge edge) const {
    // The upper offsets are negated, so a positive margin lies inside the anchors at every edge.
    return IsLowEdge(edge) ? OffsetMin()[AxisOf(edge)] : -OffsetMax()[AxisOf(edge)];
}

void RectTransform::SetAnchorPreset(std::string_view name) {
    const auto preset = std::ranges::find(c_AnchorPresets, name, &AnchorPreset::Name);
    if (preset == std::end(c_AnchorPresets)) {
        // Thrown before any field is touched, so an unknown name leaves the rectangle as it was.
        throw std::invalid_argument(fmt::format("There is no anchor called '{}'", name));
    }
    for (int axis = 0; axis < 2; ++axis) {
        // A stretched axis starts out filling its anchors exactly; on the other axis size and
        // position are kept.
        if (preset->Min[axis] != preset->Max[axis]) {
            m_SizeDelta[axis] = 0.0f;
            m_AnchoredPosition[axis] = 0.0f;
        }
    }
    // The pivot goes to the middle of the anchors: (0, 1) for "top-left", (0.5, 1) for
    // "top-stretch". It is stored directly, since SetAnchors refreshes once for everything.
    m_Pivot = (preset->Min + preset->Max) / 2.0f;
    SetAnchors(preset->Min, preset->Max);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    // The order is bottom left, top left, top right, bottom right. WorldCorners keeps it.
    return {Vector3(m_Rect.XMin(), m_Rect.YMin(), 0.0f), Vector3(m_Rect.XMin(), m_Rect.YMax(), 0.0f),
            Vector3(m_Rect.XMax(), m_Rect.YMax(), 0.0f), Vector3(m_Rect.XMax(), m_Rect.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners) {
        corner = TransformPoint(corner);
    }
    return corners;
}

// Also runs when this has just taken the place of a plain transform, whose children had no rectangle to follow.
void RectTransform::SetEmphasis(float scale) {
    // Affects the matrix only; m_Rect and the children's layout stay as they are.
    m_Emphasis = scale;
    MarkChanged();
}

void RectTransform::AdjustLocalMatrix(Matrix4x4& local) const {
    if (m_Emphasis != 1.0f) {
        // Shifts the origin so that scaling happens about the centre and not the pivot. With the
        // centre at x = 50 and an emphasis of 1.2 the shift is -10, and 50 * 1.2 - 10 = 50. It
        // must come before the columns are scaled, or the shift would be scaled as well.
        local[3] += local * Vector4(m_Rect.Center() * (1.0f - m_Emphasis), 0.0f, 0.0f);
        local[0] *= m_Emphasis;
        local[1] *= m_Emphasis;
    }
}

void RectTransform::OnParentChanged() {
    Refresh();
    // Needed as well, because Refresh returns before reaching the children when the rectangle is
    // unchanged.
    RefreshChildren();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent != nullptr ? parent->m_Rect : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the two anchors. In a parent that spans -100 to 100,
    // anchors 0 and 1 with pivot 0.5 give 0.
    return parent.Min() + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Refresh() {
    const Rect parent = ParentArea();
    const Vector3 position(AnchorPoint(parent) + m_AnchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) {
        Transform::SetLocalPosition(position);
    }

    const Vector2 size = parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // Places the pivot at the local origin: size 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect(-m_Pivot * size, size);
    // Children depend on this rectangle alone, so a mere move ends here.
    if (rect == m_Rect) {
        return;
    }
    // Compared before m_Rect is replaced. A new pivot changes the rectangle but not its size, so
    // children follow without an announcement.
    const bool resized = size != m_Rect.Size();
    m_Rect = rect;
    MarkChanged();
    // Children finish their own refresh and announcements before this object makes its own.
    RefreshChildren();
    if (resized && GetGameObject() != nullptr && GetGameObject()->ActiveInHierarchy()) {
        Log::Guarded([this] { AnnounceDimensions(); }, this);
    }
}

// By index, here and below: a listener may change the lists.
void RectTransform::RefreshChildren() {
    for (size_t i = 0; i < Children().size(); ++i) {
        // Children with a plain transform are skipped, and so is everything below them.
        if (auto* child = dynamic_cast<RectTransform*>(Children()[i])) {
            child->Refresh();
        }
    }
}

void RectTransform::AnnounceDimensions() {
    const std::vector<Component*>& components = GetGameObject()->Components();
    for (size_t i = 1; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<UIBehaviour*>(components[i]);
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) {
            behaviour->OnRectTransformDimensionsChange();
        }
    }
    // Raised after the behaviours have been told, even when none of them was active.
    OnDimensionsChanged.Raise();
}

}  // namespace Engine
