#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/math/Vector.h"
#include "engine/platform/Window.h"

namespace Engine {

/// Opens the window while the calling thread goes on with other work, such as the first scene. SDL's video starts
/// on the calling thread, so that a missing display throws here as Window's constructor does; the window and its
/// context, most of the time that a window takes (the graphics driver is loaded then), are made on a thread of their
/// own, which touches nothing else. The calling thread must not use SDL's video or OpenGL until it has taken the
/// window.
class WindowOpening {
public:
    /// Throws WindowError when there is no display.
    WindowOpening(const std::string& title, Vector2Int size, bool fitDesktop);
    /// Waits for the opening, and closes a window that was not taken.
    ~WindowOpening();
    WindowOpening(const WindowOpening&) = delete;
    WindowOpening& operator=(const WindowOpening&) = delete;

    /// The size that the window is opened at, fitted to the desktop: its size in pixels unless the desktop changes it.
    Vector2Int Size() const { return m_Size; }
    /// Waits until the window is open and makes its context current on this thread. Once only; throws WindowError
    /// as Window's constructor would.
    std::unique_ptr<Window> Take();

private:
    Vector2Int m_Size;
    std::future<std::unique_ptr<Window>> m_Window;
};

}  // namespace Engine
