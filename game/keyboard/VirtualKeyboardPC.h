#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Rect.h"
#include "game/keyboard/VirtualKeyboard.h"

namespace Engine {
class Process;
}

namespace Quorvel {

/// A desktop's touch keyboard and classic on-screen keyboard, opened and closed by starting, signalling or ending
/// their programs; the on-screen one can be placed through the user's settings before it starts. The phone never
/// makes one. Programs start through the engine's launcher, without a shell. Main thread only.
class VirtualKeyboardPC : public VirtualKeyboard {
public:
    void ShowTouchKeyboard() override;
    /// Asks the touch keyboard's window to close; nothing happens when there is none.
    void HideTouchKeyboard() override;
    /// Starts one unless the one started last still runs.
    void ShowOnScreenKeyboard();
    void HideOnScreenKeyboard();
    /// Stores the place, in whole pixels, for the next start; a running keyboard stays where it is.
    void RepositionOnScreenKeyboard(const Engine::Rect& rect);

    /// Starts `filename`; `arguments` are split at spaces. Throws std::system_error when it cannot start.
    static std::shared_ptr<Engine::Process> ExternalCall(const std::string& filename, const std::string& arguments,
                                                         bool hideWindow);
    /// The on-screen keyboard started last, per process; also once it has exited.
    static std::shared_ptr<Engine::Process> OnScreenKeyboardProcess();
};

}  // namespace Quorvel
