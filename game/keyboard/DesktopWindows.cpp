/*
 * Forwards window lookups and messages to the System held in the process state, so the functions
 * behind them can be swapped at run time. Where a function is not set, finding yields 0 and
 * posting yields false.
 */
#include "game/keyboard/DesktopWindows.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct DesktopWindowsState {
    DesktopWindows::System system;
};

DesktopWindows::System& Installed() {
    return Engine::ProcessState<DesktopWindowsState>().system;
}

}  // namespace

DesktopWindows::WindowHandle DesktopWindows::FindWindow(const std::string& className,
                                                        const std::optional<std::string>& title) {
    const System& system = Installed();
    return system.Find ? system.Find(className, title) : 0;
}

bool DesktopWindows::PostMessage(WindowHandle window, unsigned message, int wParam, int lParam) {
    const System& system = Installed();
    // A zero handle is refused here, so the result of a failed FindWindow can be passed straight
    // on.
    return window != 0 && system.Post ? system.Post(window, message, wParam, lParam) : false;
}

void DesktopWindows::SetSystem(System system) {
    Installed() = std::move(system);
}

}  // namespace Quorvel
