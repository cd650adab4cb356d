#include "engine/platform/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/RenderPass.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowOpening.h"
#include "engine/scene/FrameLoop.h"

namespace Engine::Host {

namespace {

using HostClock = std::chrono::steady_clock;

constexpr Vector2Int c_UsualWindowSize{540, 1170};
constexpr int c_UsualFrameRate = 60;

const Setting<bool> c_Headless{"headless", false, "Run without a window"};
const Setting<int> c_WindowWidth{"window.width", c_UsualWindowSize.x, "Width of the window"};
const Setting<int> c_WindowHeight{"window.height", c_UsualWindowSize.y, "Height of the window"};
const Setting<int> c_FrameLimit{"frames", 0, "Quit after this many frames; 0 runs on"};
const Setting<std::string> c_LastPicture{"screenshot", "", "Write a PNG file of the last frame"};

class MainLoop;

struct HostState {
    MainLoop* Loop = nullptr;
    std::optional<int> ExitCode;
    std::function<void()> NextStart;
};

volatile std::sig_atomic_t s_EndSignalled = 0;

/// One run of the loop, with or without a window. The first one starts while its window is still opening: the start
/// and the first frame run until the frame is drawn, or something asks for the window or the context, and only then
/// wait for it.
class MainLoop {
public:
    MainLoop(std::unique_ptr<Window>& window, std::optional<WindowOpening>& opening)
        : m_Window(window), m_Opening(opening), m_Phone(Device::Profile()) {
        ProcessState<HostState>().Loop = this;
        const bool windowed = m_Window || m_Opening;
        RenderPass::SetScreenIsWindow(windowed);
        if (windowed) {
            Frame::On(FramePhase::Render).Subscribe(nullptr, [this] { Draw(); });
        }
        if (m_Window) {
            FollowWindowSize();
        } else if (m_Opening) {
            FollowScreenSize(m_Opening->Size());
            Gpu::SetContextOnItsWay([this] { Arrive(); });
        }
    }

    ~MainLoop() {
        Gpu::SetContextOnItsWay(nullptr);
        // While the context still exists.
        ResetProcessState();
        RenderPass::SetScreenIsWindow(false);
    }

    /// The window, once it has opened; it waits for an opening window.
    Window* Arrive() {
        if (m_Opening) {
            Gpu::SetContextOnItsWay(nullptr);
            // Told once the frame is over: what asked may be in the middle of a phase, whose errors are logged.
            try {
                m_Window = m_Opening->Take();
            } catch (...) {
                m_OpeningFailure = std::current_exception();
            }
            m_Opening.reset();
        }
        return m_Window.get();
    }

    int Run() {
        const int frameLimit = c_FrameLimit.Get();
        // The first frame stands for a frame's length of time, as each later one does, rather than for the moment
        // between this line and its own start: a fade that begins with the loop lets its first step of light through
        // in the first frame instead of waiting for the second.
        m_NextFrame = HostClock::now();
        m_FrameStart = m_NextFrame - FrameLength();
        for (int frame = 1; !IsQuitting(); ++frame) {
            RunFrame();
            if (frame == frameLimit || s_EndSignalled) {
                Quit();
            }
        }
        int exitCode = *ProcessState<HostState>().ExitCode;
        if (const std::string file = c_LastPicture.Get(); !file.empty() && !ScreenCapture::Save(file)) {
            exitCode = EXIT_FAILURE;
        }
        FrameLoop::SendQuit();
        return exitCode;
    }

private:
    void RunFrame() {
        if (m_Window) {
            FollowWindow();
        }
        const HostClock::time_point now = HostClock::now();
        const std::chrono::duration<double> passed = now - std::exchange(m_FrameStart, now);
        FrameLoop::Step(passed.count());
        // A frame that did not draw (its window paused, or the program quitting) still ends the opening.
        Arrive();
        if (m_OpeningFailure) {
            std::rethrow_exception(m_OpeningFailure);
        }
        if (m_Window && !m_Paused) {
            m_Window->Present();
        }
        // A late frame is not made up for by hurrying the next ones.
        m_NextFrame = std::max(m_NextFrame + FrameLength(), HostClock::now());
        std::this_thread::sleep_until(m_NextFrame);
    }

    void Draw() {
        if (!m_Paused && Arrive()) {
            Graphics::RenderFrame();
        }
    }

    void FollowWindow() {
        m_Window->PollEvents();
        if (m_Window->TakeCloseRequest()) {
            Quit();
        }
        FollowWindowSize();
        m_Window->SetVerticalSync(Device::Profile().VSyncCount > 0);
        m_Window->SetKeepsScreenAwake(Device::Profile().SleepTimeout == SleepTimeout::NeverSleep);
        if (m_Focused != m_Window->HasFocus()) {
            m_Focused = !m_Focused;
            FrameLoop::SendFocus(m_Focused);
        }
        if (m_Paused != m_Window->IsHidden()) {
            m_Paused = !m_Paused;
            FrameLoop::SendPause(m_Paused);
        }
    }

    void FollowWindowSize() const { FollowScreenSize(m_Window->PixelSize()); }

    /// The window stands for the phone's screen at another scale, so density and notch scale with it.
    void FollowScreenSize(Vector2Int pixels) const {
        DeviceProfile& device = Device::Profile();
        const Vector2Int size = glm::max(pixels, 1);
        if (size == device.ScreenSize) {
            return;
        }
        const float scale = static_cast<float>(size.y) / m_Phone.ScreenSize.y;
        const ScreenInsets& insets = m_Phone.Insets;
        device.ScreenSize = size;
        device.Dpi = m_Phone.Dpi * scale;
        device.Insets = {insets.Left * scale, insets.Bottom * scale, insets.Right * scale, insets.Top * scale};
    }

    HostClock::duration FrameLength() const {
        const DeviceProfile& device = Device::Profile();
        double rate = m_Window ? m_Window->RefreshRate() : c_UsualFrameRate;
        rate /= std::max(device.VSyncCount, 1);
        if (device.TargetFrameRate > 0) {
            rate = device.VSyncCount > 0 ? std::min<double>(rate, device.TargetFrameRate) : device.TargetFrameRate;
        }
        return std::chrono::duration_cast<HostClock::duration>(std::chrono::duration<double>(1.0 / rate));
    }

    std::unique_ptr<Window>& m_Window;
    std::optional<WindowOpening>& m_Opening;
    std::exception_ptr m_OpeningFailure;
    const DeviceProfile m_Phone;
    HostClock::time_point m_FrameStart;
    HostClock::time_point m_NextFrame;
    bool m_Focused = true;
    bool m_Paused = false;
};

}  // namespace

int Run(const std::string& title, const std::function<void()>& start) {
    // The first signal ends the program in good order, a second one at once.
    s_EndSignalled = 0;
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            s_EndSignalled = 1;
            std::signal(received, SIG_DFL);
        });
    }
    try {
        // The opening's thread ends before the window; a failure to open ends the loop as it comes out of it.
        std::unique_ptr<Window> window;
        std::optional<WindowOpening> opening;
        if (!c_Headless.Get()) {
            const Vector2Int size(c_WindowWidth.Get(), c_WindowHeight.Get());
            opening.emplace(title, size, size == c_UsualWindowSize);
        }
        int exitCode = EXIT_SUCCESS;
        for (std::function<void()> next = start; next && !s_EndSignalled;) {
            MainLoop loop(window, opening);
            next();
            exitCode = loop.Run();
            next = ProcessState<HostState>().NextStart;
        }
        return exitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

void Quit(int exitCode) {
    std::optional<int>& code = ProcessState<HostState>().ExitCode;
    code = code.value_or(exitCode);
}

void Restart(std::function<void()> start) {
    ProcessState<HostState>().NextStart = std::move(start);
    Quit();
}

bool IsQuitting() {
    return ProcessState<HostState>().ExitCode.has_value();
}

void SetResolution(Vector2Int size, bool fullScreen) {
    size = glm::clamp(size, 1, Gpu::c_MaxTextureSize);
    if (Window* window = CurrentWindow()) {
        window->Resize(size, fullScreen);
    } else {
        Device::Profile().ScreenSize = size;
    }
}

Window* CurrentWindow() {
    MainLoop* loop = ProcessState<HostState>().Loop;
    return loop ? loop->Arrive() : nullptr;
}

}  // namespace Engine::Host
