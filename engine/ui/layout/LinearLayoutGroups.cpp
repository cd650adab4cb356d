/*
 * Measures and arranges children in a line, with one axis along it and the other across. Both
 * steps take each child's sizes from `SizesOf`, so what a group asks for agrees with what it hands
 * out. Along the line, sizes and gaps add up and spare room is divided by flexible shares; across
 * it, the largest child counts and each is placed on its own.
 */
#include "engine/ui/layout/LinearLayoutGroups.h"

#include <algorithm>

namespace Engine {

const Registered<HorizontalOrVerticalLayoutGroup> c_HorizontalOrVerticalLayoutGroupType;
const Registered<HorizontalLayoutGroup> c_HorizontalLayoutGroupType;
const Registered<VerticalLayoutGroup> c_VerticalLayoutGroupType;

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    using Group = HorizontalOrVerticalLayoutGroup;
    type.Property("spacing", &Group::Spacing, &Group::SetSpacing);
    type.Property("controlWidth", &Group::ControlWidth, &Group::SetControlWidth);
    type.Property("controlHeight", &Group::ControlHeight, &Group::SetControlHeight);
    type.Property("expandWidth", &Group::ExpandWidth, &Group::SetExpandWidth);
    type.Property("expandHeight", &Group::ExpandHeight, &Group::SetExpandHeight);
    type.Property("reverse", &Group::Reverse, &Group::SetReverse);
}

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(int axis, ChildAlignment alignment, bool expandsWidth)
    : LayoutGroup(alignment), m_Axis(axis), m_Expands{expandsWidth, false} {}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis) {
    const LayoutSizes total = Total(axis);
    const float padding = Padding().Total()[axis];
    // A flexible total of 0 is passed on as no opinion, so that the expand setting of a group
    // further out can still apply.
    return {total.Min + padding, total.Preferred + padding, total.Flexible > 0.0f ? total.Flexible : -1.0f};
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    if (axis == m_Axis) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    const float usualShare = m_Expands[axis] ? 1.0f : 0.0f;
    // The child keeps its size, but its share can still widen the cell around it.
    if (!m_Controls[axis]) {
        return {own, own, usualShare};
    }
    const LayoutSizes asked = LayoutUtility::Ask(child, axis);
    const float share = asked.Flexible < 0.0f ? usualShare : asked.Flexible;
    // A child without wishes keeps its size only while it has no share. With one, it starts from 0
    // and grows by its share of the surplus.
    if (asked.Preferred < 0.0f && share == 0.0f) {
        return {own, own, 0.0f};
    }
    return {std::max(0.0f, asked.Min), std::max(0.0f, asked.Preferred), share};
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Total(int axis) const {
    const bool isAlong = axis == m_Axis;
    // Three children at a spacing of 10 have gaps of 20. An empty list is handled apart, as its
    // unsigned size less one would wrap round.
    const float gaps = isAlong && !Children().empty() ? m_Spacing * static_cast<float>(Children().size() - 1) : 0.0f;
    const auto combine = [isAlong](float total, float size) { return isAlong ? total + size : std::max(total, size); };
    LayoutSizes total{gaps, gaps, 0.0f};
    for (const Ref<RectTransform>& child : Children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        total = {combine(total.Min, sizes.Min), combine(total.Preferred, sizes.Preferred),
                 combine(total.Flexible, sizes.Flexible)};
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong() {
    const LayoutSizes total = Total(m_Axis);
    const float room = InnerSize(m_Axis);
    // All children move from minimum to preferred size by the same fraction: totals of 100 and 200
    // in a room of 150 give 0.5.
    const float towardsPreferred = Mathf::InverseLerp(total.Min, total.Preferred, room);
    const float surplus = std::max(0.0f, room - total.Preferred);
    // A surplus of 60 over shares of 1 and 2 makes 20 per share, so the children gain 20 and 40.
    // Without shares, nothing is divided.
    const float perShare = total.Flexible > 0.0f ? surplus / total.Flexible : 0.0f;

    // What does not fit sticks out at the end, where a scroll view can reach it.
    float position = AlignedStart(m_Axis, total.Flexible > 0.0f ? room : room - surplus);
    const size_t count = Children().size();
    for (size_t index = 0; index < count; ++index) {
        RectTransform& child = *Children()[m_Reverse ? count - 1 - index : index];
        const LayoutSizes sizes = SizesOf(child, m_Axis);
        const float cell = Mathf::Lerp(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * perShare;
        const float size = m_Controls[m_Axis] ? cell : sizes.Preferred;
        // The padding and the inner size cancel out, which leaves the aligned slack: a centred
        // child of 40 in a cell of 100 is moved by 30.
        const float offsetInCell = AlignedStart(m_Axis, size) - AlignedStart(m_Axis, cell);
        Place(child, m_Axis, position + offsetInCell, size);
        // Advances by the cell, not the child's size, so that a smaller child keeps its whole
        // cell.
        position += cell + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    for (const Ref<RectTransform>& child : Children()) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        const bool fills = m_Controls[axis] && sizes.Flexible > 0.0f;
        // The minimum wins over the room: a minimum of 120 in a room of 100 stays 120 and sticks
        // out according to the alignment.
        const float size = std::max(sizes.Min, fills ? room : std::min(room, sizes.Preferred));
        Place(*child, axis, AlignedStart(axis, size), size);
    }
}

}  // namespace Engine
