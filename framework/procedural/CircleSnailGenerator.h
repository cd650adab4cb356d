#pragma once

#include "framework/procedural/SnailGenerator.h"

namespace ZADidaz::ProceduralGeneration {

/// An Archimedean spiral whose radius grows by one unit a turn, from the unit circle in the start direction, with
/// points about `Spacing` apart along the curve.
class CircleSnailGenerator : public SnailGenerator {
public:
    Engine::Vector2 GenerateSnailPos() override;

    float Spacing() const { return m_Spacing; }
    /// At or below 0 the walk still advances, by a thousandth.
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    EDirection Direction() const { return m_Direction; }
    /// Outside the four directions, each point is measured from the one before.
    void SetDirection(EDirection direction) { m_Direction = direction; }

private:
    static constexpr float c_MinStep = 0.001f;

    float m_Spacing = 1.0f;
    EDirection m_Direction = EDirection::North;
    float m_CurrentRotation = -1.0f;  // radians walked; negative before the first point
    float m_CrownCoef = 1.0f;         // the current radius
};

}  // namespace ZADidaz::ProceduralGeneration
