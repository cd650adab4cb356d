/*
 * Walks a leg cell by cell, turns at its end, and lengthens the legs after every second turn.
 */
#include "framework/procedural/SquareSnailGenerator.h"

namespace ZADidaz::ProceduralGeneration {
namespace {

constexpr int c_DirectionCount = static_cast<int>(EDirection::Count);

}  // namespace

Engine::Vector2 SquareSnailGenerator::GenerateSnailPos() {
    m_CurrentPos += DirectionVector(m_Direction);
    --m_ReminingMoveCount;
    if (m_ReminingMoveCount <= 0) {
        ++m_TurnCount;
        if (m_TurnCount == 2) {
            ++m_CrownIndex;
            m_TurnCount = 0;
        }
        m_ReminingMoveCount = m_CrownIndex;
        // A left turn adds 3 modulo 4, which steps back by one without a negative operand: North
        // (0) becomes West (3).
        const int turn = RotateClockwise() ? 1 : c_DirectionCount - 1;
        m_Direction = static_cast<EDirection>((static_cast<int>(m_Direction) + turn) % c_DirectionCount);
    }
    return m_CurrentPos;
}

}  // namespace ZADidaz::ProceduralGeneration
