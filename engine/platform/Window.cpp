/*
 * Opens an SDL window with an OpenGL ES context, turns SDL's events into input and state flags,
 * and presents frames. Opening has three steps that must keep their order: StartVideo sets the
 * hints and starts SDL's video, Open makes the window and context, and Adopt makes the context
 * current for drawing and creates the input translator. The public constructor runs all three on
 * one thread; with the key, the last can follow on another thread after ReleaseContext. PollEvents
 * and Present use the translator, so they need an adopted window.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/graphics/gpu/Gpu.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/WindowHints.h"

namespace Engine {

namespace {

// Used when SDL cannot tell the display's rate.
constexpr int c_UsualRefreshRate = 60;
constexpr float c_UsableDesktopShare = 0.92f;  // leaves room for the title bar

// Without a display SDL falls back on a driver that shows nothing; only someone who asked for that wants it.
bool FellBackOnInvisibleDriver() {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A variable that is set but empty counts as no wish.
    return (wanted == nullptr || *wanted == '\0') && (driver == "offscreen" || driver == "dummy");
}

// Only the height decides, and the width follows in proportion. With 1000 usable pixels of height,
// 1600x1200 is scaled by 1000 * 0.92 / 1200 to about 1227x920, while 1600x900 stays as it is. The
// size also stays when the bounds cannot be read.
Vector2Int FitToDesktop(Vector2Int size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h ||
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        return size;
    }
    return Vector2Int(Vector2(size) * (desktop.h * c_UsableDesktopShare / size.y));
}

}  // namespace

// StartVideo runs first, as an argument of the other constructor. Once that constructor is done
// the object counts as built, so if Adopt throws, the destructor still closes everything.
Window::Window(const std::string& title, Vector2Int size, bool fitDesktop)
    : Window(WindowOpeningKey(), title, StartVideo(size, fitDesktop)) {
    Adopt();
}

Window::Window(WindowOpeningKey /*key*/, const std::string& title, Vector2Int size) {
    try {
        Open(title, size);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so a half-opened
        // window and SDL's video are closed here.
        Close();
        throw;
    }
}

Vector2Int Window::StartVideo(Vector2Int size, bool fitDesktop) {
    // Hints come before the video starts, since some, such as the choice of driver, are read only
    // then.
    for (const WindowHints::Hint& hint : WindowHints::c_Hints) {
        SDL_SetHint(hint.Name, hint.Value);
    }
    // Wayland's client library would print a line of its own when it has nowhere to look.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw WindowError("No display found: set DISPLAY, or use xvfb-run or --headless.");
    }
    // Without a Wayland display only X11 can serve, and asking the others would only add their complaints.
    const bool onlyX11 = !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY");
    if (onlyX11) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (onlyX11) {
            throw WindowError("No display found: the one named in DISPLAY does not answer.");
        }
        throw WindowError(fmt::format("No display found ({}).", SDL_GetError()));
    }
    if (FellBackOnInvisibleDriver()) {
        // No Window exists yet whose Close would balance the start of the video.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("No display found: the one named in DISPLAY does not answer.");
    }
    return fitDesktop ? FitToDesktop(size) : size;
}

Window::~Window() {
    // Has to come before Close, while the context still exists. A window that was never adopted
    // has told Gpu nothing.
    if (m_Adopted) {
        Gpu::ForgetContext();
    }
    Close();
}

void Window::Open(const std::string& title, Vector2Int size) {
    // SDL reads these when it creates the window and the context, so setting them later would have
    // no effect on this one.
    for (const WindowHints::Attribute& attribute : WindowHints::c_ContextAttributes) {
        SDL_GL_SetAttribute(attribute.Name, attribute.Value);
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                WindowHints::c_WindowFlags);
    // A missing window leaves the context null too, so one check covers both failures.
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        throw WindowError(fmt::format("Cannot open a window with OpenGL ES 3 ({}).", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(m_Window, WindowHints::c_SmallestSide, WindowHints::c_SmallestSide);
}

void Window::ReleaseContext() {
    // A context can be current on only one thread at a time, so Adopt on another thread would fail
    // without this.
    SDL_GL_MakeCurrent(m_Window, nullptr);
}

void Window::Adopt() {
    // On the thread that opened the window the context is current already and the call is skipped;
    // after ReleaseContext it is made current here.
    if (SDL_GL_GetCurrentContext() != m_Context && SDL_GL_MakeCurrent(m_Window, m_Context) != 0) {
        throw WindowError(fmt::format("Cannot open a window with OpenGL ES 3 ({}).", SDL_GetError()));
    }
    // Matches the initial m_VerticalSync of false, since SetVerticalSync calls SDL only on a
    // change.
    SDL_GL_SetSwapInterval(0);
    Gpu::AdoptCurrentContext();
    m_Adopted = true;
    m_Input = std::make_unique<InputTranslator>(*m_Window);
}

// Also serves a window that opened only in part, hence the null checks. The translator was built
// on the window and goes first, then the context, then the window; the last line balances the
// start in StartVideo.
void Window::Close() {
    m_Input.reset();
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            m_CloseRequested = true;
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
            m_IsHidden = event.type == SDL_APP_WILLENTERBACKGROUND;
        } else if (event.type != SDL_WINDOWEVENT) {
            // What is neither a request to quit, a change between background and foreground nor a
            // window event goes to the translator.
            m_Input->Translate(event);
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            InputFeed::MouseLeave();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            m_HasFocus = true;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_HasFocus = false;
            // Keys let go while another window has the focus are not reported here, so they would
            // otherwise seem held down.
            InputFeed::ReleaseAll();
        } else {
            // Reads the state from the window instead of the event, so minimizing and restoring
            // are both covered by one line.
            m_IsHidden = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
        }
    }
}

bool Window::TakeCloseRequest() {
    // Several requests between two calls are answered as one.
    return std::exchange(m_CloseRequested, false);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size{};
    // On a high-density display this can be larger than the window's size, which SDL counts in its
    // own units.
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode);
    // The mode starts zeroed, so a failed query also ends in the usual rate.
    return mode.refresh_rate > 0 ? mode.refresh_rate : c_UsualRefreshRate;
}

void Window::Resize(Vector2Int size, bool fullScreen) {
    // This kind of full screen covers the desktop at its own resolution, whatever `size` says.
    SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowSize(m_Window, size.x, size.y);
}

void Window::SetVerticalSync(bool on) {
    if (std::exchange(m_VerticalSync, on) != on) {
        SDL_GL_SetSwapInterval(on ? 1 : 0);
    }
}

void Window::SetKeepsScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
    // After the first frame, which they would only hold back.
    m_Input->OpenDevices();
}

std::string Window::ClipboardText() const {
    // SDL allocates the text and leaves it to the caller, so the pointer frees it with SDL_free
    // once the string is copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
