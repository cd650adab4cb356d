/*
 * Reviews the screen as it stands and returns its faults in words: nothing of its own to see,
 * texts that overlap, leave their parent's box or lie under a control, and texts whose ink is
 * missing or too faint. `ScreenReview::Of` first collects the shown texts with their extents on
 * screen, which the later checks share. Places and covers are judged from rectangles alone. Ink
 * needs pixels, so the frame is captured with the texts and again with them transparent, and their
 * colours are put back before the two are compared.
 */
#include "tests/support/shell/ScreenReview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/device/Device.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Ref;
using Engine::Text;
using Engine::Transform;
using Engine::Vector2;

constexpr float c_Slack = 2.0f;            // pixels by which a box may reach past another
constexpr int c_InkDifference = 40;        // of 255, in the channel that differs most
constexpr std::size_t c_LeastInk = 4;      // pixels
constexpr float c_BackgroundShare = 0.9f;  // of the screen, above which a picture is a background

/// A text under review, with the part of the screen that its lines take.
struct ShownText {
    Ref<Text> Label;
    Rect Extent;  // in screen pixels, cut to the masks above it
    bool IsMasked = false;
};

std::string Describe(const Text& text) {
    return fmt::format("{} \"{}\"", text.GetGameObject()->Path(), text.GetText());
}

// Rectangles that only touch share nothing: 0 to 10 and 10 to 20 give none, so a result has a
// width and a height above zero.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.Min(), b.Min());
    const Vector2 high = glm::min(a.Max(), b.Max());
    if (low.x >= high.x || low.y >= high.y) {
        return std::nullopt;
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

// A negative `by` shrinks the box, which is how the overlap checks apply the slack.
Rect Grown(const Rect& area, float by) {
    return Rect::MinMax(area.x - by, area.y - by, area.XMax() + by, area.YMax() + by);
}

// Lets `inner` reach past each edge by the slack: in an outer box from 0 to 100, one from -2 to
// 102 is held and one from 0 to 103 is not.
bool Holds(const Rect& outer, const Rect& inner) {
    const Rect room = Grown(outer, c_Slack);
    return inner.x >= room.x && inner.y >= room.y && inner.XMax() <= room.XMax() && inner.YMax() <= room.YMax();
}

/// A rectangle in a transform's local space, on the screen.
Rect OnScreen(const RectTransform& space, const Rect& local) {
    const Engine::Camera* camera = Engine::RectTransformUtility::CameraOf(space);
    // The box starts inside out, so the first corner sets both ends. All four corners are needed,
    // since two opposite ones do not bound a rectangle that is turned on the screen.
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (const Vector2 corner :
         {local.Min(), local.Max(), Vector2(local.x, local.YMax()), Vector2(local.XMax(), local.y)}) {
        const Engine::Vector4 world = space.LocalToWorld() * Engine::Vector4(corner, 0.0f, 1.0f);
        const Vector2 point = Engine::RectTransformUtility::WorldToScreenPoint(camera, Engine::Vector3(world));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

/// The box around the characters that the text shows, in its local space; none for a text that shows none. Blanks
/// have no ink: the space at which a line breaks may hang past the text's box, as it does in print.
std::optional<Rect> LinesOf(const Text& text) {
    const std::vector<Engine::PlacedCharacter>& cells = text.Layout().Characters();
    Engine::TextStyle style;
    style.RichText = text.IsRichText();
    // Cells and characters are matched by index, so the markup has to be parsed away first. A cell
    // past the end of the characters does not count as blank.
    const std::u16string characters = Engine::RichText::Parse(text.GetText(), style).Characters;
    std::optional<Rect> lines;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const bool isBlank = index < static_cast<int>(characters.size()) &&
                             (characters[index] == u' ' || characters[index] == u'\n' || characters[index] == u'\t');
        if (!cells[index].IsShown || isBlank) {
            continue;
        }
        const Rect cell = text.CharacterRect(index);
        lines = lines ? Rect::MinMax(std::min(lines->x, cell.x), std::min(lines->y, cell.y),
                                     std::max(lines->XMax(), cell.XMax()), std::max(lines->YMax(), cell.YMax()))
                      : cell;
    }
    return lines;
}

/// The screen area that the masks above a transform leave, or none when they leave nothing.
std::optional<Rect> MaskedArea(const Transform& transform, Rect area, bool& isMasked) {
    // The walk starts at the parent, so a mask on the transform's own object does not cut it. Each
    // window cuts what the ones below it left: 0 to 100 under a window of 20 to 80, then under one
    // of 50 to 200, leaves 50 to 80.
    for (const Transform* node = transform.ParentOrNull(); node; node = node->ParentOrNull()) {
        const RectTransform* rect = RectTransform::Of(node->GetGameObject());
        if (!rect) {
            continue;
        }
        const Ref<Engine::RectMask2D> clip = node->GetGameObject()->GetComponent<Engine::RectMask2D>();
        const Ref<Engine::Mask> stencil = node->GetGameObject()->GetComponent<Engine::Mask>();
        std::optional<Rect> window;
        // Where an object has both kinds enabled, the `RectMask2D` decides. For a `Mask` the
        // object's whole rectangle counts, whatever shape its picture has.
        if (clip && clip->Enabled()) {
            window = OnScreen(*rect, clip->Area());
        } else if (stencil && stencil->Enabled()) {
            window = OnScreen(*rect, rect->GetRect());
        }
        if (window) {
            // Tells that an enabled mask stands above, not that it cut anything off.
            isMasked = true;
            const std::optional<Rect> left = Intersection(area, *window);
            if (!left) {
                return std::nullopt;
            }
            area = *left;
        }
    }
    return area;
}

// Gathers the active texts that `Sight` finds shown and that keep some of their lines inside the
// masks. A text scrolled wholly out of its window is dropped here, so the checks that follow do
// not report it as overlapping or as lacking ink.
std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const Ref<Text>& text : Engine::FindObjectsOfType<Text>()) {
        // An empty text counts as blank too, since the search finds nothing in it.
        const bool isBlank = text->GetText().find_first_not_of(" \t\n") == std::string::npos;
        if (!text->IsActiveAndEnabled() || isBlank || !Sight::IsShown(*text->GetGameObject())) {
            continue;
        }
        const std::optional<Rect> lines = LinesOf(*text);
        if (!lines) {
            continue;
        }
        ShownText shown{text, OnScreen(*text->GetRectTransform(), *lines)};
        if (const std::optional<Rect> left = MaskedArea(*text->GetTransform(), shown.Extent, shown.IsMasked)) {
            shown.Extent = *left;
            texts.push_back(shown);
        }
    }
    return texts;
}

/// The object named in the frame that holds the transform, or null.
const Transform* FrameAbove(const Transform& transform, const std::vector<std::string>& frame) {
    // The transform itself may be the frame object, and the nearest match upwards wins.
    for (const Transform* node = &transform; node; node = node->ParentOrNull()) {
        if (std::ranges::find(frame, node->GetGameObject()->Name()) != frame.end()) {
            return node;
        }
    }
    return nullptr;
}

/// What a person sees beside the texts: a picture that is neither the background nor the face of a control (a screen
/// with nothing but its menu button is blank), and no part of the frame.
bool ShowsAPicture(const std::vector<std::string>& frame) {
    const Vector2 screen = Engine::Device::Profile().ScreenSize;
    for (const Ref<Engine::Graphic>& graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
        const bool isPicture = graphic.As<Engine::Image>() || graphic.As<Engine::RawImage>();
        const bool isAControl = graphic->GetGameObject()->GetComponent<Engine::Selectable>() != nullptr;
        if (!isPicture || isAControl || !graphic->IsActiveAndEnabled() || !Sight::IsShown(*graphic->GetGameObject()) ||
            FrameAbove(*graphic->GetTransform(), frame)) {
            continue;
        }
        const Rect area = Engine::RectTransformUtility::ScreenRect(*graphic->GetRectTransform());
        // One picture under the limit is enough: on a screen of 1000 by 2000 pixels, one that
        // takes less than 1,800,000 square pixels.
        if (area.width * area.height < c_BackgroundShare * screen.x * screen.y) {
            return true;
        }
    }
    return false;
}

void ReviewPlaces(const std::vector<ShownText>& texts, std::vector<std::string>& faults) {
    for (std::size_t first = 0; first < texts.size(); ++first) {
        for (std::size_t second = first + 1; second < texts.size(); ++second) {
            // Both extents shrink by the slack, so two texts must overlap by more than 4 pixels in
            // both directions: 0 to 50 and 46 to 90 pass, while 0 to 50 and 45 to 90 are reported
            // if they also overlap vertically.
            const std::optional<Rect> shared =
                Intersection(Grown(texts[first].Extent, -c_Slack), Grown(texts[second].Extent, -c_Slack));
            if (shared) {
                faults.push_back(
                    fmt::format("{} overlaps {}", Describe(*texts[first].Label), Describe(*texts[second].Label)));
            }
        }
    }
    for (const ShownText& text : texts) {
        const Transform* parent = text.Label->GetTransform()->ParentOrNull();
        // Only the direct parent is the room for a text. Without a `RectTransform` there, the text
        // goes unmeasured.
        const RectTransform* box = parent ? RectTransform::Of(parent->GetGameObject()) : nullptr;
        if (!box) {
            continue;
        }
        const Rect room = Engine::RectTransformUtility::ScreenRect(*box);
        // The extent is already cut to the masks, so a line that a window hides does not count as
        // running past the box.
        if (!Holds(room, text.Extent)) {
            faults.push_back(
                fmt::format("{} runs past {} (its ink from {:.0f},{:.0f} to {:.0f},{:.0f}; the parent "
                            "from {:.0f},{:.0f} to {:.0f},{:.0f})",
                            Describe(*text.Label), parent->GetGameObject()->Path(), text.Extent.x, text.Extent.y,
                            text.Extent.XMax(), text.Extent.YMax(), room.x, room.y, room.XMax(), room.YMax()));
        }
    }
}

/// A control that is drawn over a text and takes part of it from sight.
void ReviewCovers(const std::vector<ShownText>& texts, std::vector<std::string>& faults) {
    for (const Ref<Engine::Selectable>& control : Engine::FindObjectsOfType<Engine::Selectable>()) {
        const Ref<Engine::Graphic> face = control->TargetGraphic();
        // A control without an active face, or with one too faint to be seen, takes nothing from
        // sight.
        if (!control->IsActiveAndEnabled() || !face || !face->IsActiveAndEnabled() ||
            Sight::EffectiveAlpha(*face->GetGameObject()) < Sight::c_ShownAlpha) {
            continue;
        }
        const Transform& controlPlace = *control->GetTransform();
        // What a list scrolls out of its window covers nothing.
        bool isMasked = false;
        const std::optional<Rect> area = MaskedArea(
            *face->GetTransform(), Engine::RectTransformUtility::ScreenRect(*face->GetRectTransform()), isMasked);
        if (!area) {
            continue;
        }
        for (const ShownText& text : texts) {
            const Transform& textPlace = *text.Label->GetTransform();
            // A control's own label belongs to it, and a text that the face is not drawn over
            // stays readable, so neither counts as covered.
            if (textPlace.IsChildOf(&controlPlace) || !Sight::IsDrawnOver(*face->GetTransform(), textPlace)) {
                continue;
            }
            // Here only the control's area shrinks, so it must reach more than 2 pixels into the
            // text.
            if (Intersection(Grown(*area, -c_Slack), text.Extent)) {
                faults.push_back(fmt::format("{} lies under the control {}", Describe(*text.Label),
                                             control->GetGameObject()->Path()));
            }
        }
    }
}

// Relative luminance of an sRGB pixel, from 0 for black to 1 for white. The channels are made
// linear first, because the weights hold for light and not for the stored bytes. Alpha is not
// read.
double Luminance(const uint8_t* pixel) {
    const auto linear = [](uint8_t value) {
        const double channel = value / 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

/// Compares the screen with and without its texts: the pixels that they change are their ink.
void ReviewInk(const std::vector<ShownText>& texts, const Engine::Bitmap& drawn, const Engine::Bitmap& behind,
               std::vector<std::string>& faults) {
    // Extents are in screen pixels, while the capture may have another resolution. With a capture
    // 2000 wide for a screen of 1000 the scale is 2, and an extent from 10.2 to 20.2 covers the
    // columns 20 to 40. The one scale serves both axes.
    const float scale = drawn.Width / Engine::Device::Profile().ScreenSize.x;
    for (const ShownText& text : texts) {
        struct Ink {
            int Difference;
            double Contrast;
        };
        std::vector<Ink> ink;
        // Rounding outwards keeps the pixels that the extent covers in part, and the clamps keep
        // the reads inside the bitmap.
        const int left = std::max(0, static_cast<int>(std::floor(text.Extent.x * scale)));
        const int right = std::min(drawn.Width, static_cast<int>(std::ceil(text.Extent.XMax() * scale)));
        const int bottom = std::max(0, static_cast<int>(std::floor(text.Extent.y * scale)));
        const int top = std::min(drawn.Height, static_cast<int>(std::ceil(text.Extent.YMax() * scale)));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const std::size_t at = 4 * (static_cast<std::size_t>(y) * drawn.Width + x);
                const uint8_t* with = &drawn.Bytes[at];
                // The offset is worked out from `drawn`, so both captures must have the same size.
                const uint8_t* without = &behind.Bytes[at];
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    difference = std::max(difference, std::abs(with[channel] - without[channel]));
                }
                if (difference > c_InkDifference) {
                    // The contrast ratio as WCAG defines it, with the lighter of the two on top,
                    // so it does not matter whether text or background is brighter. Black on white
                    // gives 1.05 / 0.05 = 21, equal luminance 1.
                    const double a = Luminance(with) + 0.05;
                    const double b = Luminance(without) + 0.05;
                    ink.push_back({difference, std::max(a, b) / std::min(a, b)});
                }
            }
        }
        // A text in nearly the colour of its background changes no pixel by more than 40 and ends
        // here, before a contrast is taken from too few pixels.
        if (ink.size() < c_LeastInk) {
            faults.push_back(fmt::format("{} shows no ink", Describe(*text.Label)));
            continue;
        }
        // The cores of the strokes, where the ink covers the pixel whole.
        std::ranges::sort(ink, std::greater{}, &Ink::Difference);
        // The greatest differences come first, so this keeps the strongest quarter: 400 pixels
        // leave 100, and the least allowed, 4, leave 1. The blended edges of the strokes would
        // otherwise pull the contrast down. The median of what is left decides, so that a few odd
        // pixels do not.
        ink.resize(std::max<std::size_t>(1, ink.size() / 4));
        std::ranges::sort(ink, {}, &Ink::Contrast);
        const double contrast = ink[ink.size() / 2].Contrast;
        if (contrast < ScreenReview::c_LeastContrast) {
            faults.push_back(fmt::format("{} stands out from what lies behind it by {:.1f}:1 only",
                                         Describe(*text.Label), contrast));
        }
    }
}

}  // namespace

std::vector<std::string> ScreenReview::Of(const std::filesystem::path& picture, const std::vector<std::string>& frame) {
    // Has to come before the texts are collected, as their extents are read from the layout.
    Engine::Canvases::ForceUpdate();
    std::vector<std::string> faults;
    const std::vector<ShownText> texts = ShownTexts();
    const auto framed = std::ranges::find_if(
        texts, [&frame](const ShownText& text) { return FrameAbove(*text.Label->GetTransform(), frame) != nullptr; });
    const bool hasOwnText = std::ranges::any_of(
        texts, [&frame](const ShownText& text) { return FrameAbove(*text.Label->GetTransform(), frame) == nullptr; });
    // One text or picture outside the frame is enough. Failing that, the message tells an empty
    // screen from one that shows only its frame, and names the frame object above the first such
    // text.
    if (!hasOwnText && !ShowsAPicture(frame)) {
        faults.push_back(framed == texts.end()
                             ? std::string("The screen shows no text and no picture")
                             : fmt::format("The screen shows nothing of its own, only {}",
                                           FrameAbove(*framed->Label->GetTransform(), frame)->GetGameObject()->Path()));
    }
    ReviewPlaces(texts, faults);
    ReviewCovers(texts, faults);

    // The picture is taken while the texts still have their colours.
    Driver::Shot(picture);
    const Engine::Bitmap drawn = Engine::Graphics::CaptureFrame();
    std::vector<Engine::Color> colours;
    for (const ShownText& text : texts) {
        // Colours are kept in the order of `texts`, by which the loop below gives them back. The
        // whole colour is kept, since its alpha need not have been 1.
        colours.push_back(text.Label->GetColor());
        text.Label->SetColor(colours.back().WithAlpha(0.0f));
    }
    const Engine::Bitmap behind = Engine::Graphics::CaptureFrame();
    // Puts the screen back as it was before the pixels are judged, so the caller can go on using
    // it.
    for (std::size_t index = 0; index < texts.size(); ++index) {
        texts[index].Label->SetColor(colours[index]);
    }
    ReviewInk(texts, drawn, behind, faults);
    return faults;
}

}  // namespace Testing
