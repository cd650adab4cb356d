#pragma once

namespace ZADidaz {

/// The kind of controller a player plays with.
enum class EController { Keyboard = 0, GamePad = 1, ArcadeStick = 2, TouchScreen = 3, Count = 4 };

}  // namespace ZADidaz
