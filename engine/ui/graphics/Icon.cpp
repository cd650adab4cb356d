#include "engine/ui/graphics/Icon.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text/Fonts.h"
#include "engine/ui/canvas/GlyphTexture.h"
#include "engine/ui/canvas/PaintContext.h"

namespace Engine {
namespace {

const Registered<Icon> c_IconType;

}  // namespace

void Icon::Describe(TypeBuilder<Icon>& type) {
    type.Property("icon", &Icon::IconName, &Icon::SetIconName);
    type.Property("size", &Icon::Size, &Icon::SetSize);
}

void Icon::SetIconName(std::string_view name) {
    if (name == m_IconName) {
        return;
    }
    const std::optional<uint32_t> glyph = Fonts::FindIcon(name);
    if (!glyph && !name.empty()) {
        throw std::invalid_argument(fmt::format("There is no icon called '{}'", name));
    }
    m_IconName = name;
    m_Glyph = glyph;
    SetVisualsDirty();
    SetLayoutDirty();
}

void Icon::SetSize(float size) {
    if (Change(m_Size, size)) {
        SetLayoutDirty();
    }
}

void Icon::Paint(const PaintContext& context) {
    if (!m_Glyph) {
        return;
    }
    const Rect& area = GetRectTransform()->GetRect();
    const float side = m_Size > 0.0f ? m_Size : std::min(area.width, area.height);

    // An icon is a square of one em that stands on the baseline.
    GlyphTexture& atlas = GlyphTexture::Get();
    const GlyphTexture::Quad quad = atlas.Place(Fonts::Icons(), *m_Glyph, side * context.GlyphScale(), {0.0f, 0.0f});
    context.UseGlyphPixels(area.Center() - side / 2.0f);
    context.List.AddQuad(quad.Area, context.Corners(GetColor()), atlas.GetTexture(), quad.Uv);
}

}  // namespace Engine
