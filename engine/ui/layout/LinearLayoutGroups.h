#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Places the children in a row or a column. Each gets its minimum size, then its preferred one as far as there is
/// room, then a share of the rest by its flexible size. A child that asks for nothing (an image, an empty object)
/// keeps the size that it has.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }

    /// While off, every child keeps its size on that axis.
    bool ControlWidth() const { return m_Controls[0]; }
    void SetControlWidth(bool control) { SetProperty(m_Controls[0], control); }
    bool ControlHeight() const { return m_Controls[1]; }
    void SetControlHeight(bool control) { SetProperty(m_Controls[1], control); }

    /// Makes the children that name no flexible size fill the room on that axis.
    bool ExpandWidth() const { return m_Expands[0]; }
    void SetExpandWidth(bool expand) { SetProperty(m_Expands[0], expand); }
    bool ExpandHeight() const { return m_Expands[1]; }
    void SetExpandHeight(bool expand) { SetProperty(m_Expands[1], expand); }

    bool Reverse() const { return m_Reverse; }
    void SetReverse(bool reverse) { SetProperty(m_Reverse, reverse); }

protected:
    HorizontalOrVerticalLayoutGroup(int axis, ChildAlignment alignment, bool expandsWidth);

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    LayoutSizes SizesOf(const RectTransform& child, int axis) const;
    /// Of all children together, without the padding.
    LayoutSizes Total(int axis) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int m_Axis;
    float m_Spacing = 0.0f;
    std::array<bool, 2> m_Controls{true, true};
    std::array<bool, 2> m_Expands;
    bool m_Reverse = false;
};

/// By default a row that starts on the left, its children centred vertically.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0, ChildAlignment::Left, false) {}
};

/// By default a column that starts at the top, its children as wide as it is.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1, ChildAlignment::Top, true) {}
};

}  // namespace Engine
