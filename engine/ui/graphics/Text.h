#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/ILayoutElement.h"
#include "engine/ui/graphics/TextAssets.h"

namespace Engine {

class GlyphMesh;

/// Shaped, wrapped text with rich tags (see `RichText`). Every query is up to date at once: the layout is redone on
/// demand. Character positions count the UTF-16 units of the text without its tags.
class Text : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    /// With auto-sizing, the size that was chosen. Setting it sets the largest size too.
    float FontSize() const;
    void SetFontSize(float size);
    /// Shrinks the text from FontSizeMax down to FontSizeMin until it fits.
    bool AutoSize() const { return m_Format.AutoSize; }
    void SetAutoSize(bool automatic);
    float FontSizeMin() const { return m_Format.MinSize; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return m_Format.Size; }
    void SetFontSizeMax(float size) { SetFontSize(size); }

    FontWeight Weight() const { return m_Style.Weight; }
    void SetWeight(FontWeight weight);
    FontStyles FontStyle() const { return m_Style.Styles; }
    void SetFontStyle(FontStyles styles);
    /// When set, it takes the place of the weight.
    Ref<FontAsset> GetFont() const { return m_Font; }
    void SetFont(Ref<FontAsset> font);
    Ref<SpriteAsset> GetSpriteAsset() const { return m_SpriteAsset; }
    void SetSpriteAsset(Ref<SpriteAsset> sprites);
    bool IsRichText() const { return m_Style.RichText; }
    void SetRichText(bool rich);
    float LetterSpacing() const { return m_Style.LetterSpacing; }
    void SetLetterSpacing(float ems);
    float LineSpacing() const { return m_Format.LineSpacing; }
    void SetLineSpacing(float factor);

    TextAlignment Alignment() const { return m_Format.Alignment; }
    void SetAlignment(TextAlignment alignment);
    bool WordWrap() const { return m_Format.Wrap; }
    void SetWordWrap(bool wrap);
    TextOverflow Overflow() const { return m_Format.Overflow; }
    void SetOverflow(TextOverflow overflow);
    /// From 1, with the overflow Page. A number out of range shows the nearest page.
    int PageToDisplay() const { return m_Format.Page; }
    void SetPageToDisplay(int page);
    int PageCount() const { return Layout().PageCount(); }
    Insets Margin() const { return m_Margin; }
    void SetMargin(Insets margin);

    /// The room needed within the limits, margins included.
    Vector2 PreferredValues(float width = TextLayout::c_Unlimited, float height = TextLayout::c_Unlimited) const;
    /// Unwrapped.
    float PreferredWidth() const override;
    /// At the rectangle's present width.
    float PreferredHeight() const override;

    /// Measured from the top left of TextArea(), y down.
    const TextLayout& Layout() const;
    /// The rectangle less the margins, in local space.
    Rect TextArea() const { return m_Margin.Shrink(GetRectTransform()->GetRect()); }

    int CharacterCount() const { return Shaped().Length(); }
    /// A character's cell in local space. Throws std::out_of_range.
    Rect CharacterRect(int position) const;
    /// A caret in front of a character, or behind the last: in local space, a line high and without width.
    Rect CaretRect(int position) const;
    int CaretPositionAt(Vector2 localPoint) const;

    const std::vector<TextLink>& Links() const { return Shaped().Source().Links; }
    /// The id of the link under, or within a finger's slip of, a screen point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    void Paint(const PaintContext& context) override;

private:
    const ShapedText& Shaped() const;
    void Reshape();
    void Reflow();
    Rect ToLocal(const PlacedCharacter& cell) const;
    Vector2 ToLayout(Vector2 localPoint) const;

    std::string m_Text;
    TextStyle m_Style;
    TextFormat m_Format;
    Insets m_Margin;
    Ref<FontAsset> m_Font;
    Ref<SpriteAsset> m_SpriteAsset;

    mutable std::optional<ShapedText> m_Shaped;
    mutable std::optional<TextLayout> m_Layout;
    mutable Vector2 m_LayoutBox{};
    mutable std::optional<float> m_PreferredWidth;
    mutable std::optional<Vector2> m_HeightForWidth;
    std::unique_ptr<GlyphMesh> m_Mesh;
};

}  // namespace Engine
