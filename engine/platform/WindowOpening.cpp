#include "engine/platform/WindowOpening.h"

#include <SDL2/SDL_thread.h>

namespace Engine {

namespace {

/// SDL frees what it keeps for a thread (its last error, the current context) by itself only on its own threads.
struct SdlThreadEnd {
    SdlThreadEnd() = default;
    ~SdlThreadEnd() { SDL_TLSCleanup(); }
    SdlThreadEnd(const SdlThreadEnd&) = delete;
    SdlThreadEnd& operator=(const SdlThreadEnd&) = delete;
};

}  // namespace

WindowOpening::WindowOpening(const std::string& title, Vector2Int size, bool fitDesktop)
    : m_Size(Window::StartVideo(size, fitDesktop)) {
    m_Window = std::async(std::launch::async, [title, size = m_Size] {
        const SdlThreadEnd end;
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
    } catch (...) {
        // It never opened, and the loop that would have told it has ended: nothing is left to close.
    }
}

std::unique_ptr<Window> WindowOpening::Take() {
    std::unique_ptr<Window> window = m_Window.get();
    window->Adopt();
    return window;
}

}  // namespace Engine
