#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::ProceduralGeneration {

enum class EDirection { North, East, South, West, Count };
enum class ESnailShape { Circle, Square, Count };

/// The unit vector of a direction; zero for any other value.
Engine::Vector2 DirectionVector(EDirection direction);

/// Walks a spiral outward from the origin and hands out one 2D position a call, to lay items out around a centre.
/// It keeps its walk; a new walk takes a new generator.
class SnailGenerator : public QBObject {
public:
    virtual Engine::Vector2 GenerateSnailPos() = 0;

    Engine::Vector2 CurrentPosition() const { return m_CurrentPos; }
    /// The number of the turn the walk is on, from 1.
    int CrownIndex() const { return m_CrownIndex; }
    bool RotateClockwise() const { return m_RotateClockwise; }
    void SetRotateClockwise(bool clockwise) { m_RotateClockwise = clockwise; }

protected:
    int m_CrownIndex = 1;
    Engine::Vector2 m_CurrentPos{0.0f};

private:
    bool m_RotateClockwise = false;
};

}  // namespace ZADidaz::ProceduralGeneration
