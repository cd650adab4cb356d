#pragma once

#include "framework/procedural/SnailGenerator.h"

namespace ZADidaz::ProceduralGeneration {

/// The square spiral of whole grid cells: legs of 1, 1, 2, 2, 3, 3, ... cells, the first one going north.
class SquareSnailGenerator : public SnailGenerator {
public:
    Engine::Vector2 GenerateSnailPos() override;

    /// Kept for content; the walk always starts north.
    EDirection Direction() const { return m_StartDirection; }
    void SetDirection(EDirection direction) { m_StartDirection = direction; }

private:
    EDirection m_Direction = EDirection::North;
    int m_TurnCount = 0;          // turns made at the current leg length
    int m_ReminingMoveCount = 0;  // moves left on the current leg
    EDirection m_StartDirection = EDirection::North;
};

}  // namespace ZADidaz::ProceduralGeneration
