// What a screen of 300 controls costs the main thread: the frame loop, the layout and the recording of geometry, but
// not the graphics card's work. All of the controls are in view.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace {

constexpr int c_Controls = 300;
constexpr int c_Frames = 2000;

// Counted per thread: Measure sees only what its own thread allocates, and the counter needs no
// locking.
thread_local size_t s_Allocations = 0;

struct Cost {
    double Milliseconds = 0.0;  // at the 99th percentile
    // The total over all c_Frames measured frames, not a figure per frame.
    size_t Allocations = 0;
};

// The thread's own clock, so that other programs do not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Engine::Ref<Engine::GameObject> Make(const char* path, Engine::Transform* parent = nullptr) {
    return Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>(path), parent);
}

// Six columns make 50 rows of the 300 controls; at 140 units each they take 7000 of the 7150 units
// of reference height that main sets, before any spacing.
void AddControls(Engine::GameObject& grid) {
    constexpr std::array c_Kinds{"Kit/PrimaryButton", "Kit/SecondaryButton", "Kit/Switch",
                                 "Kit/Checkbox",      "Kit/Slider",          "Kit/InputField"};
    const Engine::Ref<Engine::GridLayoutGroup> layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout->SetColumns(6);
    layout->SetCellSize({0.0f, 140.0f});
    for (int i = 0; i < c_Controls; ++i) {
        // The remainder cycles through the six kinds, so each appears 50 times.
        const Engine::Ref<Engine::GameObject> control = Make(c_Kinds[i % c_Kinds.size()], grid.GetTransform());
        if (const Engine::Ref<Engine::Text> label = control->GetComponentInChildren<Engine::Text>()) {
            label->SetText(fmt::format("Control {}", i));
        }
    }
}

// Runs `change`, a step of the frame loop and a refresh of the canvas's picture in each frame, and
// times the three together. The frame number passed to `change` starts at -60, and those warm-up
// frames are dropped from the result.
Cost Measure(Engine::Canvas& canvas, const std::function<void(int frame)>& change) {
    constexpr int c_WarmUp = 60;
    std::vector<double> times;
    // Reserved up front so that storing a time never allocates and adds to the count; clear()
    // keeps the capacity.
    times.reserve(c_Frames);
    for (int frame = -c_WarmUp; frame < c_Frames; ++frame) {
        if (frame == 0) {
            // Frame 0 is the first that counts, so the times and allocations of the warm-up are
            // discarded before its clock starts.
            times.clear();
            s_Allocations = 0;
        }
        const double start = ThreadMilliseconds();
        change(frame);
        Engine::FrameLoop::Step();
        canvas.Picture().Refresh();
        times.push_back(ThreadMilliseconds() - start);
    }
    const size_t allocations = s_Allocations;
    std::ranges::sort(times);
    // With 2000 sorted times the index is 2000 * 99 / 100 = 1980, which leaves 19 slower frames
    // above it.
    return {times[times.size() * 99 / 100], allocations};
}

}  // namespace

// Replaces the global operator for the whole program, so allocations inside the engine and the
// standard library count as well. The default array form calls this one.
void* operator new(size_t size) {
    ++s_Allocations;
    // malloc may return null for a size of zero, which would be mistaken for a failure, so at
    // least one byte is asked for.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

// Memory from the replaced operator new comes from malloc, so both forms of delete must hand it to
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main() {
    Make("Kit/EventSystem");
    const Engine::Ref<Engine::GameObject> screen = Make("Kit/Screen");
    screen->GetComponent<Engine::CanvasScaler>()->SetReferenceResolution({3300.0f, 7150.0f});
    const Engine::Ref<Engine::GameObject> grid = Engine::GameObject::Create("Grid", screen->GetTransform());
    Engine::RectTransform& rect = *Engine::RectTransform::Of(grid.Get());
    rect.SetAnchorPreset("stretch");
    AddControls(*grid);

    Engine::Canvas& canvas = *screen->GetComponent<Engine::Canvas>();
    // Nothing changes between these frames, so this is the cost of a screen at rest.
    const Cost idle = Measure(canvas, [](int) {});
    const Cost scrolling = Measure(canvas, [&](int frame) {
        // Moves the whole grid up to 50 units either way; one swing takes about 126 frames (2 * pi
        // * 20), so the measured run covers nearly 16.
        rect.SetAnchoredPosition({0.0f, 50.0f * std::sin(static_cast<float>(frame) / 20.0f)});
    });

    fmt::print("gallery_frame_ms_p99 {:.3f}\n", scrolling.Milliseconds);
    fmt::print("gallery_idle_frame_ms_p99 {:.3f}\n", idle.Milliseconds);
    fmt::print("gallery_idle_allocations {}\n", idle.Allocations);
    fmt::print("gallery_scrolling_allocations {}\n", scrolling.Allocations);
    Engine::ResetProcessState();
}
