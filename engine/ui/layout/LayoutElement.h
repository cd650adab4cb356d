#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

/// Says how large its object is to be, over what a text or a group beside it asks for. A negative size leaves that to
/// them. In content, `width` and `height` fix a size: minimum and preferred, and not flexible.
class LayoutElement : public LayoutBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    float MinWidth() const override { return m_Width.Min; }
    void SetMinWidth(float size) { SetProperty(m_Width.Min, size); }
    float PreferredWidth() const override { return m_Width.Preferred; }
    void SetPreferredWidth(float size) { SetProperty(m_Width.Preferred, size); }
    float FlexibleWidth() const override { return m_Width.Flexible; }
    void SetFlexibleWidth(float size) { SetProperty(m_Width.Flexible, size); }
    float MinHeight() const override { return m_Height.Min; }
    void SetMinHeight(float size) { SetProperty(m_Height.Min, size); }
    float PreferredHeight() const override { return m_Height.Preferred; }
    void SetPreferredHeight(float size) { SetProperty(m_Height.Preferred, size); }
    float FlexibleHeight() const override { return m_Height.Flexible; }
    void SetFlexibleHeight(float size) { SetProperty(m_Height.Flexible, size); }

    void SetFixedWidth(float width);
    void SetFixedHeight(float height);

    int LayoutPriority() const override { return m_Priority; }
    void SetLayoutPriority(int priority) { SetProperty(m_Priority, priority); }
    bool IgnoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetProperty(m_IgnoreLayout, ignore); }

private:
    LayoutSizes m_Width;
    LayoutSizes m_Height;
    int m_Priority = 1;
    bool m_IgnoreLayout = false;
};

}  // namespace Engine
