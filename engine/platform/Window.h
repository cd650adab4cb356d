#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math/Vector.h"

struct SDL_Window;

namespace Engine {

class InputTranslator;

/// Its message is one line that can be shown to the user as it is.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Lets only WindowOpening, and Window itself, open a window whose video has started before.
class WindowOpeningKey {
    friend class Window;
    friend class WindowOpening;
    WindowOpeningKey() = default;
};

/// The program's one resizable window, with its OpenGL ES 3 context. Main thread only, but for WindowOpening's
/// opening of it.
class Window {
public:
    /// Opens at that size, or smaller in the same proportions if `fitDesktop` and the desktop is too low.
    /// Throws WindowError.
    Window(const std::string& title, Vector2Int size, bool fitDesktop);
    /// For WindowOpening: opens at that size once StartVideo has, and leaves the context current on this thread.
    Window(WindowOpeningKey key, const std::string& title, Vector2Int size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what the user did to InputFeed and brings the flags below up to date.
    void PollEvents();
    /// True once for each request to close the window.
    bool TakeCloseRequest();
    bool HasFocus() const { return m_HasFocus; }
    bool IsHidden() const { return m_IsHidden; }

    Vector2Int PixelSize() const;
    int RefreshRate() const;
    void Resize(Vector2Int size, bool fullScreen);
    void SetVerticalSync(bool on);
    void SetKeepsScreenAwake(bool awake);
    void Present();

    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    /// SDL's video for a window of that size: answers the size to open, fitted to the desktop if `fitDesktop`.
    /// Throws WindowError when there is no display.
    static Vector2Int StartVideo(Vector2Int size, bool fitDesktop);
    /// Lets the context go on the thread that opened the window, for Adopt on another.
    void ReleaseContext();
    /// Makes the context current on this thread, which draws from now on. Throws WindowError.
    void Adopt();

private:
    void Open(const std::string& title, Vector2Int size);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::unique_ptr<InputTranslator> m_Input;
    bool m_CloseRequested = false;
    bool m_HasFocus = true;
    bool m_IsHidden = false;
    bool m_VerticalSync = false;
    bool m_Adopted = false;
};

}  // namespace Engine
