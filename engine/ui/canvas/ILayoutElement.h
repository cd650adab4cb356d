#pragma once

namespace Engine {

/// Tells the layout how large its object would like to be. A negative size means no opinion. Widths are settled
/// first, so a height may depend on the rectangle's width.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Called before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const { return -1.0f; }

    /// Among the elements of one object the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
