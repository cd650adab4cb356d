#pragma once

#include <array>

#include "engine/ui/canvas/Graphic.h"

namespace Engine {

/// Blends the graphic beside it from one colour to another.
class LinearGradient : public GraphicShade {
public:
    enum class Direction { Down, Right, Up, Left, DownRight, UpRight };

    static void Describe(TypeBuilder<LinearGradient>& type);

    Color From() const { return m_From; }
    void SetFrom(Color color) { Change(m_From, color); }
    Color To() const { return m_To; }
    void SetTo(Color color) { Change(m_To, color); }
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { Change(m_Direction, direction); }

    CornerColors Corners() const override;

private:
    Color m_From = Color::White();
    Color m_To = Color::White();
    Direction m_Direction = Direction::Down;
};

/// Gives each corner of the graphic beside it a colour. Content calls them color1 to color4.
class CornerGradient : public GraphicShade {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(TypeBuilder<CornerGradient>& type);

    Color GetColor(Corner corner) const { return m_Colors.at(static_cast<size_t>(corner)); }
    void SetColor(Corner corner, Color color) { Change(m_Colors.at(static_cast<size_t>(corner)), color); }

    CornerColors Corners() const override;

private:
    std::array<Color, 4> m_Colors{Color::White(), Color::White(), Color::White(), Color::White()};
};

}  // namespace Engine
