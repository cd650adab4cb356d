/*
 * Each call advances the walked angle and places the next point at that angle from the start
 * direction, at a radius that follows from the same angle.
 */
#include "framework/procedural/CircleSnailGenerator.h"

#include <algorithm>

#include "framework/extensions/VectorExtensions.h"

namespace ZADidaz::ProceduralGeneration {
namespace {

constexpr float c_TwoPi = 6.2831855f;

}  // namespace

Engine::Vector2 CircleSnailGenerator::GenerateSnailPos() {
    if (m_Direction >= EDirection::North && m_Direction < EDirection::Count) {
        m_CurrentPos = DirectionVector(m_Direction);
    }
    if (m_CurrentRotation < 0.0f) {
        m_CurrentRotation = 0.0f;
    } else {
        // Arc length over radius gives the angle: a spacing of 1 at radius 2 adds 0.5 radians, so
        // outer turns get more points.
        m_CurrentRotation += std::max(m_Spacing, c_MinStep) / std::max(m_CrownCoef, c_MinStep);
        m_CrownCoef = m_CurrentRotation / c_TwoPi + 1.0f;
        m_CrownIndex = static_cast<int>(m_CrownCoef);
    }
    const float start = EngineExtensions::ToRad(m_CurrentPos);
    const float angle = RotateClockwise() ? start - m_CurrentRotation : start + m_CurrentRotation;
    m_CurrentPos = EngineExtensions::ToRadVector2(angle) * m_CrownCoef;
    return m_CurrentPos;
}

}  // namespace ZADidaz::ProceduralGeneration
