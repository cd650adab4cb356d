#pragma once

#include <array>
#include <vector>

#include "engine/ui/canvas/Insets.h"
#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Base of the components that place their object's active children. It takes over their anchors and positions, and
/// asks for the room that they need.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// For the rebuilder, after the hierarchy changed: no hook tells a parent that a child was switched on or off.
    static void MarkThoseWithOtherChildren();

    Insets Padding() const { return m_Padding; }
    void SetPadding(Insets padding) { SetProperty(m_Padding, padding); }
    ChildAlignment Alignment() const { return m_Alignment; }
    void SetAlignment(ChildAlignment alignment) { SetProperty(m_Alignment, alignment); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { m_Sizes[1] = Measure(1); }
    float MinWidth() const override { return m_Sizes[0].Min; }
    float PreferredWidth() const override { return m_Sizes[0].Preferred; }
    float FlexibleWidth() const override { return m_Sizes[0].Flexible; }
    float MinHeight() const override { return m_Sizes[1].Min; }
    float PreferredHeight() const override { return m_Sizes[1].Preferred; }
    float FlexibleHeight() const override { return m_Sizes[1].Flexible; }

    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    explicit LayoutGroup(ChildAlignment alignment) : m_Alignment(alignment) {}

    void OnEnable() override;
    void OnDisable() override;

    /// Padding included.
    virtual LayoutSizes Measure(int axis) = 0;
    virtual void Arrange(int axis) = 0;

    /// Those that are placed, as of the running rebuild.
    const std::vector<Ref<RectTransform>>& Children() const { return m_Children; }
    /// The own size less the padding.
    float InnerSize(int axis) const;
    /// Where something of that size starts when it is aligned inside the padding. Positions run from the left and
    /// from the top.
    float AlignedStart(int axis, float size) const;
    static void Place(RectTransform& child, int axis, float start, float size);

private:
    bool HasOtherChildren() const;
    void CollectChildren();

    Insets m_Padding;
    ChildAlignment m_Alignment;
    std::vector<Ref<RectTransform>> m_Children;
    std::array<LayoutSizes, 2> m_Sizes;
};

}  // namespace Engine
