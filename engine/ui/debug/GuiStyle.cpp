/*
 * Turns a style into the format that text layout takes, measures text with it and fills in the
 * default skin. Drawing and measuring share Format, so a size from CalcSize or CalcHeight fits
 * what Gui paints with the same style, padding included.
 */
#include "engine/ui/debug/GuiStyle.h"

#include <algorithm>

#include "engine/core/device/Device.h"
#include "engine/text/TextLayout.h"

namespace Engine {

TextFormat GuiStyle::Format() const {
    constexpr float c_ShareOfScreen = 1.0f / 40.0f;
    const Vector2 screen = Device::Profile().ScreenSize;
    // Without a font size of its own, text scales with the shorter side of the screen: 1920 by
    // 1080 gives 27.
    return {.Size = FontSize > 0 ? FontSize : std::min(screen.x, screen.y) * c_ShareOfScreen,
            .Wrap = WordWrap,
            .Alignment = Alignment,
            .Overflow = Clipping == TextClipping::Clip ? TextOverflow::Truncate : TextOverflow::Overflow};
}

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    return TextLayout::Measure(ShapedText(text, {.Styles = FontStyle}), Format()) + 2.0f * Padding;
}

float GuiStyle::CalcHeight(std::string_view text, float width) const {
    // Padding comes off the width on both sides before the text is wrapped, and goes back onto the
    // height. A width of 200 with a padding of 4 leaves 192 for the lines.
    const Vector2 limits(width - 2.0f * Padding, TextLayout::c_Unlimited);
    return TextLayout::Measure(ShapedText(text, {.Styles = FontStyle}), Format(), limits).y + 2.0f * Padding;
}

GuiSkin::GuiSkin() {
    constexpr float c_Padding = 4.0f;
    // A grey plate, slightly see-through unless another alpha is given.
    const auto plate = [](float grey, float alpha = 0.92f) { return GuiStyleState{{Color(grey, grey, grey, alpha)}}; };

    Label = {.Clipping = TextClipping::Clip, .WordWrap = true};
    Box = {.Normal = plate(0.08f, 0.8f), .Alignment = TextAlignment::Top, .WordWrap = true, .Padding = c_Padding};
    // HorizontalSlider borrows two of these looks, Active for its groove and OnActive for its
    // knob, so changing them changes sliders too.
    Button = {.Normal = plate(0.34f),
              .Active = plate(0.22f),
              .OnNormal = plate(0.46f),
              .OnActive = plate(0.52f),
              .Alignment = TextAlignment::Center,
              .Clipping = TextClipping::Clip,
              .WordWrap = true,
              .Padding = c_Padding};
    // The field being edited is drawn with OnNormal, whose lighter plate sets it apart from the
    // others.
    TextField = {.Normal = plate(0.12f),
                 .Active = plate(0.12f),
                 .OnNormal = plate(0.2f),
                 .OnActive = plate(0.2f),
                 .Alignment = TextAlignment::Left,
                 .Clipping = TextClipping::Clip,
                 .Padding = c_Padding};
    Toggle = {.Alignment = TextAlignment::Left, .Clipping = TextClipping::Clip, .Padding = c_Padding};
}

}  // namespace Engine
