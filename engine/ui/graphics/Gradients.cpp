#include "engine/ui/graphics/Gradients.h"

#include "engine/graphics/draw/DrawList.h"

namespace Engine {
namespace {

const Registered<LinearGradient> c_LinearGradientType;
const Registered<CornerGradient> c_CornerGradientType;

void DescribeCorner(TypeBuilder<CornerGradient>& type, const char* name, CornerGradient::Corner corner) {
    type.Property(
        name, [corner](CornerGradient& gradient) { return gradient.GetColor(corner); },
        [corner](CornerGradient& gradient, Color color) { gradient.SetColor(corner, color); });
}

}  // namespace

void LinearGradient::Describe(TypeBuilder<LinearGradient>& type) {
    type.Property("from", &LinearGradient::From, &LinearGradient::SetFrom);
    type.Property("to", &LinearGradient::To, &LinearGradient::SetTo);
    type.Property("direction", &LinearGradient::GetDirection, &LinearGradient::SetDirection);
}

CornerColors LinearGradient::Corners() const {
    const Color middle = Color::Lerp(m_From, m_To, 0.5f);
    switch (m_Direction) {
        case Direction::Right:
            return {m_From, m_To, m_From, m_To};
        case Direction::Up:
            return {m_From, m_From, m_To, m_To};
        case Direction::Left:
            return {m_To, m_From, m_To, m_From};
        case Direction::DownRight:
            return {middle, m_To, m_From, middle};
        case Direction::UpRight:
            return {m_From, middle, middle, m_To};
        default:
            return {m_To, m_To, m_From, m_From};
    }
}

void CornerGradient::Describe(TypeBuilder<CornerGradient>& type) {
    DescribeCorner(type, "color1", Corner::TopLeft);
    DescribeCorner(type, "color2", Corner::TopRight);
    DescribeCorner(type, "color3", Corner::BottomLeft);
    DescribeCorner(type, "color4", Corner::BottomRight);
}

CornerColors CornerGradient::Corners() const {
    return {GetColor(Corner::BottomLeft), GetColor(Corner::BottomRight), GetColor(Corner::TopLeft),
            GetColor(Corner::TopRight)};
}

}  // namespace Engine
