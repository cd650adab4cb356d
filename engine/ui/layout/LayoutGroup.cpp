/*
 * Keeps the list of children that a group places and turns sizes along an axis into anchored
 * positions. A width pass refreshes the list, and the later height pass and both arranging passes
 * read the same one, so widths must be calculated first. Enabled groups are also listed per
 * process, so that a hierarchy change can be checked against each of them.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

// Holds plain pointers, so a group has to leave the list in `OnDisable`.
struct EnabledLayoutGroups {
    std::vector<LayoutGroup*> Groups;
};

/// The child's rectangle if a group places it, else null.
RectTransform* PlacedRect(const Transform* child) {
    RectTransform* rect = child->GetGameObject()->ActiveInHierarchy() ? RectTransform::Of(child) : nullptr;
    // One running ignorer that says yes is enough, whatever the others say.
    LayoutUtility::ForEachRunning<ILayoutIgnorer>(*child, [&rect](const ILayoutIgnorer& ignorer) {
        if (ignorer.IgnoreLayout()) {
            rect = nullptr;
        }
    });
    return rect;
}

const Registered<LayoutGroup> c_LayoutGroupType;

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    type.Property("align", &LayoutGroup::Alignment, &LayoutGroup::SetAlignment);
}

void LayoutGroup::MarkThoseWithOtherChildren() {
    for (LayoutGroup* group : ProcessState<EnabledLayoutGroups>().Groups) {
        if (group->HasOtherChildren()) {
            group->SetDirty();
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    if (HasOtherChildren()) {
        CollectChildren();
    }
    m_Sizes[0] = Measure(0);
}

void LayoutGroup::OnEnable() {
    ProcessState<EnabledLayoutGroups>().Groups.push_back(this);
    LayoutBehaviour::OnEnable();
}

void LayoutGroup::OnDisable() {
    std::erase(ProcessState<EnabledLayoutGroups>().Groups, this);
    LayoutBehaviour::OnDisable();
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform()->Size()[axis] - m_Padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // The enumerators run row by row, three to a row: `BottomLeft` is 6, so 6 % 3 = 0 puts it at
    // the left and 6 / 3 = 2 gives the fraction 1, the bottom.
    const int cell = static_cast<int>(m_Alignment);
    const float fraction = 0.5f * static_cast<float>(axis == 0 ? cell % 3 : cell / 3);
    return (axis == 0 ? m_Padding.Left : m_Padding.Top) + (InnerSize(axis) - size) * fraction;
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) {
    const Vector2 topLeft(0.0f, 1.0f);
    child.SetAnchors(topLeft, topLeft);
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    // Starts count downwards but anchored y counts upwards from the top left anchor: start 10,
    // size 20 and pivot 0.5 give -10 - 10 = -20.
    position[axis] = axis == 0 ? start + size * child.Pivot().x : -start - size * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

bool LayoutGroup::HasOtherChildren() const {
    size_t count = 0;
    for (const Transform* child : GetTransform()->Children()) {
        const RectTransform* rect = PlacedRect(child);
        // Order counts too, so swapped siblings are a change. The size check comes first and keeps
        // the index in range.
        if (rect && (count == m_Children.size() || m_Children[count++].Get() != rect)) {
            return true;
        }
    }
    return count != m_Children.size();
}

void LayoutGroup::CollectChildren() {
    // Without this, a child that has left the group would go on marking it when resized.
    for (RectTransform* child : m_Children) {
        if (child) {
            child->OnDimensionsChanged.UnsubscribeAll(this);
        }
    }
    m_Children.clear();
    for (const Transform* child : GetTransform()->Children()) {
        if (RectTransform* rect = PlacedRect(child)) {
            rect->OnDimensionsChanged.Subscribe(this, [this] { SetDirty(); });
            m_Children.emplace_back(rect);
        }
    }
}

}  // namespace Engine
