/*
 * Maps each of the four directions to its unit step, with y growing to the north, so that a
 * generator can add or rotate it.
 */
#include "framework/procedural/SnailGenerator.h"

namespace ZADidaz::ProceduralGeneration {

Engine::Vector2 DirectionVector(EDirection direction) {
    switch (direction) {
        case EDirection::North:
            return {0.0f, 1.0f};
        case EDirection::East:
            return {1.0f, 0.0f};
        case EDirection::South:
            return {0.0f, -1.0f};
        case EDirection::West:
            return {-1.0f, 0.0f};
        default:
            return {0.0f, 0.0f};
    }
}

}  // namespace ZADidaz::ProceduralGeneration
