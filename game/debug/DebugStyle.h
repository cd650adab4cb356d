#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/ui/debug/GuiStyle.h"

namespace Quorvel {

/// The look of one kind of line of the debug overlay: colour, alignment, clipping, a font size that may be a share
/// of the screen, the screen area it may use and the format of its lines. Main thread only.
class DebugStyle {
public:
    /// A screen area as fractions of the screen, kept in whole pixels until the screen changes size.
    class Anchors2D {
    public:
        static void Describe(Engine::TypeBuilder<Anchors2D>& type);

        /// Each fraction clamped to [0, 1]; a negative span gives 0.
        const Engine::Rect& Rect();

        float MinX = 0.0f;
        float MaxX = 1.0f;
        float MinY = 0.0f;
        float MaxY = 1.0f;

    private:
        Engine::Vector2 m_LastResolution{-1.0f, -1.0f};
        Engine::Rect m_Rect;
    };

    static void Describe(Engine::TypeBuilder<DebugStyle>& type);

    DebugStyle() = default;
    DebugStyle(Engine::Color color, Engine::TextAlignment align, std::string format, float size = 15.0f)
        : Align(align), fontSize(size), FontColor(color), StringFormat(std::move(format)) {}

    /// A size in (0, 1] is that share of the screen's shorter side; rounded down.
    int FontSize() const;
    /// The prepared immediate-mode style.
    const Engine::GuiStyle& Style();

    Engine::TextAlignment Align = Engine::TextAlignment::TopLeft;
    Engine::TextClipping Clipping = Engine::TextClipping::Overflow;
    float fontSize = 15.0f;
    Engine::Color FontColor = Engine::Color::White();
    Anchors2D Anchors;
    std::string StringFormat = "{0}";

private:
    Engine::GuiStyle m_Style;
};

}  // namespace Quorvel
