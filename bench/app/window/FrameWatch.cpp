// Loaded into a program that the app bench starts (LD_PRELOAD), so that the bench learns from the outside of the
// program when it presented a frame: it stands in front of SDL's presentation of a window's OpenGL frame, and after
// the frame numbered COMPANION_WATCH_FRAME (1 for the first) has been presented, it writes on the descriptor
// COMPANION_WATCH_FD
//
//     presented SECONDS   (the monotonic clock)
//     pss_mb MEGABYTES    (the whole process's proportional set size then)
//
// It changes nothing else, and reads nothing of the program but its own process's files.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);

long s_Presented = 0;

double MonotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ProportionalMegabytes() {
    FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
    if (!rollup) {
        return 0.0;
    }
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof(line), rollup) && std::sscanf(line, "Pss: %ld kB", &kilobytes) != 1) {
    }
    std::fclose(rollup);
    return static_cast<double>(kilobytes) / 1024.0;
}

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : fallback;
}

void Report(double presented) {
    const long descriptor = EnvironmentNumber("COMPANION_WATCH_FD", -1);
    if (descriptor < 0) {
        return;
    }
    char text[128];
    const int length =
        std::snprintf(text, sizeof(text), "presented %.6f\npss_mb %.2f\n", presented, ProportionalMegabytes());
    if (write(static_cast<int>(descriptor), text, static_cast<std::size_t>(length)) != length) {
        std::fprintf(stderr, "The frame watch could not report\n");
    }
    close(static_cast<int>(descriptor));
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto s_Swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    s_Swap(window);
    if (++s_Presented == EnvironmentNumber("COMPANION_WATCH_FRAME", 1)) {
        Report(MonotonicSeconds());
    }
}
