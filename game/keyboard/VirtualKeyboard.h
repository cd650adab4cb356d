#pragma once

namespace Quorvel {

/// A platform's own text-entry keyboard, for the places where the game's on-screen keyboard is not used.
class VirtualKeyboard {
public:
    virtual ~VirtualKeyboard() = default;

    virtual void Init() {}
    virtual void ShowTouchKeyboard() = 0;
    virtual void HideTouchKeyboard() = 0;
};

}  // namespace Quorvel
