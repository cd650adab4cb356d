#pragma once

// How the app's window is opened: SDL's hints before its video starts, the context's attributes and the window's
// flags. Data alone, so that the app bench's plain window (bench/app/window), which shares none of the app's code,
// opens its window exactly as the app does and measures against a like start.

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_video.h>

#include <array>

namespace Engine::WindowHints {

struct Hint {
    const char* Name;
    const char* Value;
};

inline constexpr std::array<Hint, 6> c_Hints{{
    {SDL_HINT_NO_SIGNAL_HANDLERS, "1"},
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},
    {SDL_HINT_MOUSE_TOUCH_EVENTS, "0"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    // The context is an OpenGL ES one, which EGL gives without the desktop library and its dispatch that GLX would
    // load first; the program links EGL already.
    {SDL_HINT_VIDEO_X11_FORCE_EGL, "1"},
}};

struct Attribute {
    SDL_GLattr Name;
    int Value;
};

inline constexpr std::array<Attribute, 8> c_ContextAttributes{{
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_STENCIL_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
}};

/// The least that either side of the window may be resized to, in pixels.
inline constexpr int c_SmallestSide = 160;

inline constexpr Uint32 c_WindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

}  // namespace Engine::WindowHints
