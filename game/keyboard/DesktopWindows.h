#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorvel {

/// Finding a top-level window by class and posting it a message, as a desktop's window system offers. This platform
/// has no such windows, so by default nothing is found; a test or a desktop port installs its own. Main thread only.
class DesktopWindows {
public:
    using WindowHandle = std::uintptr_t;

    struct System {
        /// 0 when there is none. An absent title matches any.
        std::function<WindowHandle(const std::string& className, const std::optional<std::string>& title)> Find;
        std::function<bool(WindowHandle window, unsigned message, int wParam, int lParam)> Post;
    };

    static WindowHandle FindWindow(const std::string& className, const std::optional<std::string>& title);
    static bool PostMessage(WindowHandle window, unsigned message, int wParam, int lParam);
    /// Until the process state is reset; an empty system goes back to the default.
    static void SetSystem(System system);
};

}  // namespace Quorvel
