/*
 * Fixes the numbers behind the shared enumerations, written out so that reordering the lines
 * changes nothing.
 */
#pragma once

#include <cstdint>

namespace Quorvel {

// The enumerations that the game's screens share, with the same values in both editions.

enum class GameModes : std::int32_t { Any = -1, Career = 0, Classic = 1, Feat = 2, Fest = 3 };

// `Count` equals the number of real medals, 0 to 4. `Any` lies beyond it, so a loop up to `Count`
// skips it and an array of that size has no slot for it.
enum class Medal : std::int32_t { Bronze = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, Count = 5, Any = 6 };

// Grades rise with their value, so a plain comparison ranks them; `None` compares above `S` and
// must be tested separately.
enum class NoteScore : std::int32_t { D = 0, C = 1, B = 2, A = 3, S = 4, Count = 5, None = 6 };

enum class MicrophoneType : std::int32_t { Microphone = 0, Mobile = 1, Fake = 2, None = 3 };

enum class InputId : std::int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Validate = 4,
    Square = 5,
    Triangle = 6,
    Back = 7,
    Options = 8,
    L1 = 9,
    R1 = 10,
    L2 = 11,
    R2 = 12,
    LeftR = 13,
    RightR = 14,
    UpR = 15,
    DownR = 16,
    P = 17,
    U = 18,
};

/// 2025 only.
enum class HelperId : std::int32_t {
    Back = 0,
    Navigate = 1,
    Validate = 2,
    Random = 3,
    RotateAvatar = 4,
    Scroll = 5,
    MoveCursor = 6,
    Favorite = 7,
    Search = 8,
    Avatar = 9,
    Reset = 10,
    Calibration = 11,
    Start = 12,
    Continue = 13,
    Loge = 14,
    Erase = 15,
    Save = 16,
    Skip = 17,
    CareerChat = 18,
};

/// The gamepad glyphs; 2025 only.
enum class ControllerIcon : std::int32_t {
    // These numbers differ from `InputId`: `L1` is 8 here and 9 there, so convert by name, not by
    // cast.
    Back = 0,
    Navigate = 1,
    Validate = 2,
    Square = 3,
    Triangle = 4,
    Options = 5,
    Select = 6,
    R_Stick = 7,
    L1 = 8,
    R1 = 9,
    L2 = 10,
    R2 = 11,
};

}  // namespace Quorvel
