#pragma once

#include "framework/input/EController.h"

namespace ZADidaz {

/// The buttons that every kind of controller binds.
enum class EButton { Left = 0, Right = 1, Up = 2, Down = 3, A = 4, B = 5, Start = 6, Count = 7 };

/// The input axes of a pad, as the title names them in the engine's input settings.
enum class EAxis {
    L_XAxis = 0,
    L_YAxis = 1,
    R_XAxis = 2,
    R_YAxis = 3,
    DPad_XAxis = 4,
    DPad_YAxis = 5,
    LS = 6,
    RS = 7,
    A = 8,
    B = 9,
    X = 10,
    Y = 11,
    LB = 12,
    RB = 13,
    TriggersL = 14,
    TriggersR = 15,
    Back = 16,
    Start = 17,
    Count = 18,
};

/// How a human controller reads the touch screen: through continuous gestures, or through its own checks.
enum class ETouchStyle { ContinuousGesture = 0, Custom = 1 };

}  // namespace ZADidaz
