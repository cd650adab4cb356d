#include "engine/platform/WindowOpening.h"

namespace Engine {

WindowOpening::WindowOpening(const std::string& title, Vector2Int size, bool fitDesktop)
    : m_Size(Window::StartVideo(size, fitDesktop)) {
    m_Window = std::async(std::launch::async, [title, size = m_Size] {
        auto window = std::make_unique<Window>(WindowOpeningKey(), title, size);
        window->ReleaseContext();
        return window;
    });
}

WindowOpening::~WindowOpening() {
    if (!m_Window.valid()) {
        return;
    }
    // Closed here, where SDL's video started, rather than on the opening thread.
    try {
        m_Window.get().reset();
    } catch (const WindowError&) {
        // It never opened: nothing is left to close.
    }
}

std::unique_ptr<Window> WindowOpening::Take() {
    std::unique_ptr<Window> window = m_Window.get();
    window->Adopt();
    return window;
}

}  // namespace Engine
