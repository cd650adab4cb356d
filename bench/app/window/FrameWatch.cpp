// Loaded into a program that the app bench starts (LD_PRELOAD), so that the bench learns from the outside of the
// program when it presented a frame: it stands in front of SDL's presentation of a window's OpenGL frame, and once
// the frame that the bench waits for has been presented, it writes on the descriptor COMPANION_WATCH_FD
//
//     presented SECONDS   (the monotonic clock)
//     pss_mb MEGABYTES    (the whole process's proportional set size then)
//     private_mb MEGABYTES (the anonymous pages that it has written itself, and swap, then)
//     frame NUMBER        (the number of that frame, the first being 1)
//
// The frame that it waits for is the first in which any pixel is not black, or with COMPANION_WATCH_FRAME the frame
// of that number. To see a frame's pixels it reads the window's back buffer just before the frame is presented, with
// the program's own OpenGL functions, looked up when first needed, and leaves the reading state as it found it. It
// reads every frame until the one it waits for (which costs the program that time), and nothing of the program but
// its own process's files and that buffer.

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);
using DrawableSize = void (*)(SDL_Window*, int*, int*);
using GetInteger = void (*)(GLenum, GLint*);
using BindFramebuffer = void (*)(GLenum, GLuint);
using BindBuffer = void (*)(GLenum, GLuint);
using PixelStore = void (*)(GLenum, GLint);
using ReadBuffer = void (*)(GLenum);
using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

long s_Presented = 0;
bool s_Reported = false;

template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

double MonotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

struct Memory {
    double Proportional = 0.0;
    double Private = 0.0;
};

Memory MemoryNow() {
    Memory memory;
    FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
    if (!rollup) {
        return memory;
    }
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof(line), rollup)) {
        if (std::sscanf(line, "Pss: %ld kB", &kilobytes) == 1) {
            memory.Proportional = static_cast<double>(kilobytes) / 1024.0;
        } else if (std::sscanf(line, "Anonymous: %ld kB", &kilobytes) == 1 ||
                   std::sscanf(line, "Swap: %ld kB", &kilobytes) == 1) {
            memory.Private += static_cast<double>(kilobytes) / 1024.0;
        }
    }
    std::fclose(rollup);
    return memory;
}

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

/// Whether any pixel of the frame about to be presented in the window is not black.
bool IsLit(SDL_Window* window) {
    static const auto s_Size = Find<DrawableSize>("SDL_GL_GetDrawableSize");
    static const auto s_GetInteger = Find<GetInteger>("glGetIntegerv");
    static const auto s_BindFramebuffer = Find<BindFramebuffer>("glBindFramebuffer");
    static const auto s_BindBuffer = Find<BindBuffer>("glBindBuffer");
    static const auto s_PixelStore = Find<PixelStore>("glPixelStorei");
    static const auto s_ReadBuffer = Find<ReadBuffer>("glReadBuffer");
    static const auto s_ReadPixels = Find<ReadPixels>("glReadPixels");
    if (!s_Size || !s_GetInteger || !s_BindFramebuffer || !s_BindBuffer || !s_PixelStore || !s_ReadBuffer ||
        !s_ReadPixels) {
        std::fprintf(stderr, "The frame watch cannot read the frame's pixels\n");
        return true;
    }
    int width = 0;
    int height = 0;
    s_Size(window, &width, &height);
    GLint framebuffer = 0;
    GLint packBuffer = 0;
    GLint alignment = 4;
    GLint readBuffer = GL_BACK;
    s_GetInteger(GL_READ_FRAMEBUFFER_BINDING, &framebuffer);
    s_GetInteger(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    s_GetInteger(GL_PACK_ALIGNMENT, &alignment);
    s_BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    s_GetInteger(GL_READ_BUFFER, &readBuffer);
    s_BindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    s_PixelStore(GL_PACK_ALIGNMENT, 1);
    s_ReadBuffer(GL_BACK);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    s_ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    s_ReadBuffer(static_cast<GLenum>(readBuffer));
    s_PixelStore(GL_PACK_ALIGNMENT, alignment);
    s_BindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
    s_BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        if (pixels[pixel] != 0 || pixels[pixel + 1] != 0 || pixels[pixel + 2] != 0) {
            return true;
        }
    }
    return false;
}

void Report(double presented) {
    const long descriptor = EnvironmentNumber("COMPANION_WATCH_FD", -1);
    if (descriptor < 0) {
        return;
    }
    const Memory memory = MemoryNow();
    char text[200];
    const int length = std::snprintf(text, sizeof(text), "presented %.6f\npss_mb %.2f\nprivate_mb %.2f\nframe %ld\n",
                                     presented, memory.Proportional, memory.Private, s_Presented);
    if (write(static_cast<int>(descriptor), text, static_cast<std::size_t>(length)) != length) {
        std::fprintf(stderr, "The frame watch could not report\n");
    }
    close(static_cast<int>(descriptor));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto s_Swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const long s_Frame = EnvironmentNumber("COMPANION_WATCH_FRAME", 0);
    const bool awaited = !s_Reported && (s_Frame > 0 ? s_Presented + 1 == s_Frame : IsLit(window));
    s_Swap(window);
    ++s_Presented;
    if (awaited) {
        s_Reported = true;
        Report(MonotonicSeconds());
    }
}
