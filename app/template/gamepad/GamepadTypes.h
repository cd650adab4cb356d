#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "engine/core/reflection/Enum.h"

namespace QBGame::Const {

enum class EGamepadButton { Left, Right, Up, Down, A, B, X, Y, Start, Select, L, R, Count };

/// Merging the readings of several sources takes the largest number.
enum class EButtonState { Released = 0, OnPress = 1, OnRelease = 2, Pressed = 3, Count = 4 };

/// Handheld is the left hand's value.
enum class EHandleType { Left = 0, Handheld = 0, Right = 1, Count = 2 };
void DescribeEnum(Engine::EnumBuilder<EHandleType>& table);

enum class EGamepadType { Generic, Keyboard, Switch, Count };

}  // namespace QBGame::Const

namespace QBGame::Inputs {

/// One motion sample: acceleration in g, angular velocity, rotation, and the game time in seconds when it was taken.
struct SixAxisDataPoint {
    SixAxisDataPoint() = default;
    SixAxisDataPoint(Engine::Vector3 acceleration, Engine::Vector3 angularVelocity, Engine::Quaternion rotation,
                     float timeStamp)
        : Acceleration(acceleration), AngularVelocity(angularVelocity), Rotation(rotation), TimeStamp(timeStamp) {}

    /// The acceleration and the angular velocity, invariant, joined by ", ".
    std::string ToString() const;

    Engine::Vector3 Acceleration{};
    Engine::Vector3 AngularVelocity{};
    Engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};  // all zeros until a sample arrives
    float TimeStamp = 0.0f;
};

}  // namespace QBGame::Inputs
