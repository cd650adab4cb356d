// The app bench's baseline: the least that a program of SDL and OpenGL ES does to show a window such as the app's. It
// opens a window of the app's size exactly as the app opens its own, with the app's window hints, context attributes
// and window flags (engine/platform/WindowHints.h, a list of values and no code), clears it to one colour, presents
// that frame once and ends. The bench's watch (FrameWatch.cpp) notes when the frame was presented.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/WindowHints.h"

namespace {

constexpr int c_Width = 540;  // the app's window on a desktop as high as the bench's display
constexpr int c_Height = 1170;

}  // namespace

int main() {
    namespace Hints = Engine::WindowHints;
    for (const Hints::Hint& hint : Hints::c_Hints) {
        SDL_SetHint(hint.Name, hint.Value);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    for (const Hints::Attribute& attribute : Hints::c_ContextAttributes) {
        SDL_GL_SetAttribute(attribute.Name, attribute.Value);
    }
    SDL_Window* window = SDL_CreateWindow("Window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c_Width, c_Height,
                                          Hints::c_WindowFlags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "No OpenGL ES 3 context: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetWindowMinimumSize(window, Hints::c_SmallestSide, Hints::c_SmallestSide);
    SDL_GL_SetSwapInterval(0);
    glViewport(0, 0, c_Width, c_Height);
    glClearColor(0.1f, 0.05f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
