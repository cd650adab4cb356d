/*
 * Turns a string into painted glyphs in three cached stages: shaping, layout and mesh. Setters
 * only drop what their value affects, and the next query or paint rebuilds it. Whatever goes into
 * shaping calls Reshape, which also drops the layout; the rest calls Reflow, which keeps the
 * shaped text. Layout also compares the rectangle's size at each call, so a resize needs no
 * notice. Since the caches are filled from const methods, even a getter may do the full work.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/GlyphMesh.h"

namespace Engine {
namespace {

const Registered<Text> c_TextType;

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Property("text", &Text::GetText, &Text::SetText);
    type.Property("size", &Text::FontSizeMax, &Text::SetFontSize);
    type.Property("minSize", &Text::FontSizeMin, &Text::SetFontSizeMin);
    type.Property("autoSize", &Text::AutoSize, &Text::SetAutoSize);
    type.Property("weight", &Text::Weight, &Text::SetWeight);
    type.Property("style", &Text::FontStyle, &Text::SetFontStyle);
    type.Property("font", &Text::GetFont, &Text::SetFont);
    type.Property("sprites", &Text::GetSpriteAsset, &Text::SetSpriteAsset);
    type.Property("rich", &Text::IsRichText, &Text::SetRichText);
    type.Property("letterSpacing", &Text::LetterSpacing, &Text::SetLetterSpacing);
    type.Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    type.Property("align", &Text::Alignment, &Text::SetAlignment);
    type.Property("wrap", &Text::WordWrap, &Text::SetWordWrap);
    type.Property("overflow", &Text::Overflow, &Text::SetOverflow);
    type.Property("page", &Text::PageToDisplay, &Text::SetPageToDisplay);
    type.Property("margin", &Text::Margin, &Text::SetMargin);
    type.Method("SetText", &Text::SetText);
}

Text::Text() : Graphic(false), m_Mesh(std::make_unique<GlyphMesh>()) {}
// Defined here, where GlyphMesh is a complete type, because the unique_ptr must be able to delete
// it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (m_Text != text) {
        m_Text = text;
        Reshape();
    }
}

float Text::FontSize() const {
    // With auto-sizing the answer comes from the layout, so asking may trigger shaping and layout.
    return m_Format.AutoSize ? Layout().FontSize() : m_Format.Size;
}

void Text::SetFontSize(float size) {
    if (Change(m_Format.Size, size)) {
        Reflow();
    }
}

void Text::SetAutoSize(bool automatic) {
    if (Change(m_Format.AutoSize, automatic)) {
        Reflow();
    }
}

void Text::SetFontSizeMin(float size) {
    if (Change(m_Format.MinSize, size)) {
        Reflow();
    }
}

void Text::SetWeight(FontWeight weight) {
    if (Change(m_Style.Weight, weight)) {
        Reshape();
    }
}

void Text::SetFontStyle(FontStyles styles) {
    if (Change(m_Style.Styles, styles)) {
        Reshape();
    }
}

void Text::SetFont(Ref<FontAsset> font) {
    if (Change(m_Font, font)) {
        Reshape();
    }
}

void Text::SetSpriteAsset(Ref<SpriteAsset> sprites) {
    if (Change(m_SpriteAsset, sprites)) {
        // Shaping does not use the sprites, so the shaped text stays. Dropping the layout makes
        // the next Layout() invalidate the mesh, which is painted with them.
        Reflow();
    }
}

void Text::SetRichText(bool rich) {
    if (Change(m_Style.RichText, rich)) {
        Reshape();
    }
}

void Text::SetLetterSpacing(float ems) {
    if (Change(m_Style.LetterSpacing, ems)) {
        Reshape();
    }
}

void Text::SetLineSpacing(float factor) {
    if (Change(m_Format.LineSpacing, factor)) {
        Reflow();
    }
}

void Text::SetAlignment(TextAlignment alignment) {
    if (Change(m_Format.Alignment, alignment)) {
        Reflow();
    }
}

void Text::SetWordWrap(bool wrap) {
    if (Change(m_Format.Wrap, wrap)) {
        Reflow();
    }
}

void Text::SetOverflow(TextOverflow overflow) {
    if (Change(m_Format.Overflow, overflow)) {
        Reflow();
    }
}

void Text::SetPageToDisplay(int page) {
    if (Change(m_Format.Page, page)) {
        Reflow();
    }
}

void Text::SetMargin(Insets margin) {
    if (Change(m_Margin, margin)) {
        Reflow();
    }
}

Vector2 Text::PreferredValues(float width, float height) const {
    // Margins come off the limits and go back onto the result: with 20 of horizontal margin, a
    // width of 200 measures in 180, and a measured 150 returns 170.
    return TextLayout::Measure(Shaped(), m_Format, Vector2(width, height) - m_Margin.Total()) + m_Margin.Total();
}

float Text::PreferredWidth() const {
    if (!m_PreferredWidth) {
        m_PreferredWidth = PreferredValues().x;
    }
    return *m_PreferredWidth;
}

float Text::PreferredHeight() const {
    const float width = GetRectTransform()->Size().x;
    // The cached height holds for one width only, kept in x; a resized rectangle therefore
    // measures again without any call to Reflow.
    if (!m_HeightForWidth || m_HeightForWidth->x != width) {
        m_HeightForWidth = Vector2(width, PreferredValues(width).y);
    }
    return m_HeightForWidth->y;
}

const TextLayout& Text::Layout() const {
    const Vector2 box = GetRectTransform()->Size() - m_Margin.Total();
    // Rebuilding replaces the object in place, so a reference from an earlier call must not be
    // kept across a setter or a resize.
    if (!m_Layout || m_LayoutBox != box) {
        m_Layout.emplace(Shaped(), m_Format, box);
        m_LayoutBox = box;
        // The mesh was made from the previous layout and must not outlive it.
        m_Mesh->Invalidate();
    }
    return *m_Layout;
}

Rect Text::CharacterRect(int position) const {
    return ToLocal(Layout().Characters().at(position));
}

Rect Text::CaretRect(int position) const {
    return ToLocal(Layout().CaretAt(position));
}

int Text::CaretPositionAt(Vector2 localPoint) const {
    return Layout().NearestCaret(ToLayout(localPoint));
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    const RectTransform& rect = *GetRectTransform();
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, screenPoint, RectTransformUtility::CameraOf(rect));
    // Half the font size is the allowance around a character, 12 units at size 24. A point that
    // has no local position, or is near no character, ends as -1 and yields no link.
    const int character = local ? Layout().CharacterAt(ToLayout(*local), FontSize() / 2.0f) : -1;
    const int link = character >= 0 ? Shaped().Source().StyleAt(character).Link : -1;
    return link >= 0 ? std::optional(Links()[link].Id) : std::nullopt;
}

void Text::Paint(const PaintContext& context) {
    if (!m_Text.empty()) {
        // Layout() runs as an argument, so an outdated mesh is already invalidated when its Paint
        // begins.
        m_Mesh->Paint(context, Shaped(), Layout(), TextArea(), GetColor(), m_SpriteAsset);
    }
}

const ShapedText& Text::Shaped() const {
    if (!m_Shaped) {
        // Works on a copy, so the text's own weight and styles come back when the font is cleared.
        // The font's weight replaces the own one, while its italic is only ever added.
        TextStyle style = m_Style;
        if (m_Font) {
            style.Weight = m_Font->Weight;
            style.Styles = m_Font->Italic ? style.Styles | FontStyles::Italic : style.Styles;
        }
        m_Shaped.emplace(m_Text, style);
    }
    return *m_Shaped;
}

void Text::Reshape() {
    m_Shaped.reset();
    Reflow();
}

void Text::Reflow() {
    m_Layout.reset();
    m_PreferredWidth.reset();
    m_HeightForWidth.reset();
    // The measurements are gone before the dirty marks are set, so a layout pass that follows
    // cannot read old sizes.
    SetVisualsDirty();
    SetLayoutDirty();
}

Rect Text::ToLocal(const PlacedCharacter& cell) const {
    const Rect area = TextArea();
    // Layout y runs down from the top and local y runs up, so the cell's Max.y becomes its lower
    // edge: with the area's top at 50, a cell from 10 to 30 starts at 20 and is 20 high.
    return {Vector2(area.XMin() + cell.Min.x, area.YMax() - cell.Max.y), cell.Max - cell.Min};
}

Vector2 Text::ToLayout(Vector2 localPoint) const {
    const Rect area = TextArea();
    return {localPoint.x - area.XMin(), area.YMax() - localPoint.y};
}

}  // namespace Engine
