/*
 * Turns resolution-independent settings into the pixel values the immediate-mode UI takes.
 * `Anchors2D::Rect` and `DebugStyle::FontSize` both start from the device's current screen size,
 * but the rectangle is cached while the font size is worked out on each call. `Style` gathers the
 * results in one member that it hands out by reference.
 */
#include "game/debug/DebugStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device/Device.h"

namespace Quorvel {
namespace {

const Engine::Registered<DebugStyle> c_DebugStyleType;

Engine::Vector2 ScreenSize() {
    const Engine::Vector2Int size = Engine::Device::Profile().ScreenSize;
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// Rounds down after clamping: 0.25 of 1921 is 480.25 and gives 480.
float Whole(float fraction, float length) {
    return std::floor(std::clamp(fraction, 0.0f, 1.0f) * length);
}

}  // namespace

void DebugStyle::Anchors2D::Describe(Engine::TypeBuilder<Anchors2D>& type) {
    type.Field("MinX", &Anchors2D::MinX);
    type.Field("MaxX", &Anchors2D::MaxX);
    type.Field("MinY", &Anchors2D::MinY);
    type.Field("MaxY", &Anchors2D::MaxY);
}

const Engine::Rect& DebugStyle::Anchors2D::Rect() {
    const Engine::Vector2 screen = ScreenSize();
    // The screen size alone is the cache key. It starts at -1 by -1, which no real screen matches,
    // so the first call computes the rectangle.
    if (screen == m_LastResolution) {
        return m_Rect;
    }
    m_Rect = {Whole(MinX, screen.x), Whole(MinY, screen.y), Whole(MaxX - MinX, screen.x), Whole(MaxY - MinY, screen.y)};
    m_LastResolution = screen;
    return m_Rect;
}

void DebugStyle::Describe(Engine::TypeBuilder<DebugStyle>& type) {
    type.Field("Align", &DebugStyle::Align);
    type.Field("Clipping", &DebugStyle::Clipping);
    type.Field("fontSize", &DebugStyle::fontSize);
    type.Field("FontColor", &DebugStyle::FontColor);
    type.Field("Anchors", &DebugStyle::Anchors);
    type.Field("StringFormat", &DebugStyle::StringFormat);
}

int DebugStyle::FontSize() const {
    // On a 1920 by 1080 screen 0.02 gives 21.6, so 21. Exactly 1 means the whole shorter side,
    // while 1.5 is already a pixel size and gives 1.
    if (fontSize > 0.0f && fontSize <= 1.0f) {
        const Engine::Vector2 screen = ScreenSize();
        return static_cast<int>(std::floor(fontSize * std::min(screen.x, screen.y)));
    }
    return static_cast<int>(std::floor(fontSize));
}

const Engine::GuiStyle& DebugStyle::Style() {
    m_Style.FontSize = FontSize();
    m_Style.Normal.TextColor = FontColor;
    m_Style.Alignment = Align;
    m_Style.Clipping = Clipping;
    return m_Style;
}

}  // namespace Quorvel
