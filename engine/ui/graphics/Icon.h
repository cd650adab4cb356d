#pragma once

#include <optional>
#include <string>

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ILayoutElement.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

/// A Material icon by name ("mic", "chevron_right"), in the middle of its rectangle.
class Icon : public Graphic, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(TypeBuilder<Icon>& type);

    Icon() : Graphic(false) {}

    const std::string& IconName() const { return m_IconName; }
    /// An empty name shows nothing and takes no room in a layout group.
    /// Throws std::invalid_argument for a name that the font lacks.
    void SetIconName(std::string_view name);

    /// With 0, the shorter side of the rectangle.
    float Size() const { return m_Size; }
    void SetSize(float size);

    float MinWidth() const override { return m_Size; }
    float PreferredWidth() const override { return m_Size; }
    float PreferredHeight() const override { return m_Size; }
    bool IgnoreLayout() const override { return !m_Glyph; }
    void Paint(const PaintContext& context) override;

private:
    std::string m_IconName;
    std::optional<uint32_t> m_Glyph;
    float m_Size = 0.0f;
};

}  // namespace Engine
