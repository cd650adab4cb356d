#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/graphics/gpu/Gpu.h"
#include "engine/input/Input.h"
#include "tests/support/base/EnvironmentOverride.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr Vector2Int c_PhoneSize{540, 1170};

/// The real window on SDL's offscreen driver, which draws with Mesa through EGL and needs no display.
class WindowTest : public Testing::EngineFixture {
protected:
    // The context that pictures use keeps Mesa's driver loaded to the end of the process, as in the other tests,
    // where the leak checker can name the tables that the driver keeps. The window's own is unloaded with its end.
    void SetUp() override { Gpu::Require(); }

    static void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    static void PushWindowEvent(SDL_WindowEventID change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&event);
    }

    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    /// The colour of the drawn picture's lower left pixel.
    static std::array<GLubyte, 4> FirstPixel() {
        std::array<GLubyte, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    Testing::EnvironmentOverride m_Driver{"SDL_VIDEODRIVER", "offscreen"};
    Testing::EnvironmentOverride m_Display{"DISPLAY", nullptr};
    Testing::EnvironmentOverride m_Wayland{"WAYLAND_DISPLAY", nullptr};
};

TEST_F(WindowTest, OpensAtItsSizeWithAnOpenGlEs3ContextThatDrawsAndClosesCleanly) {
    const std::uint32_t windowless = Gpu::Generation();
    std::optional<Window> window;
    window.emplace("Test", c_PhoneSize, true);
    // The offscreen desktop is lower than the window, which keeps its size all the same: a picture is asked for.
    EXPECT_EQ(window->PixelSize(), c_PhoneSize);
    EXPECT_EQ(window->RefreshRate(), 60);
    EXPECT_NE(Gpu::Generation(), 0u);
    EXPECT_NE(Gpu::Generation(), windowless);
    ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), StartsWith("OpenGL ES 3"));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], c_PhoneSize.x);
    EXPECT_EQ(viewport[3], c_PhoneSize.y);

    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(FirstPixel(), (std::array<GLubyte, 4>{255, 0, 0, 255}));
    window->SetVerticalSync(true);
    window->Present();
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 1);
    window->SetVerticalSync(false);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);

    window.reset();
    EXPECT_EQ(Gpu::Generation(), 0u);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR), 0u);

    // A second window in the same process gets a context of its own.
    window.emplace("Again", c_PhoneSize, false);
    EXPECT_NE(Gpu::Generation(), 0u);
    EXPECT_EQ(window->PixelSize(), c_PhoneSize);
}

TEST_F(WindowTest, ResizesWithinItsSmallestSizeAndFillsTheDesktopInFullScreen) {
    Window window("Test", c_PhoneSize, false);
    window.Resize({300, 400}, false);
    EXPECT_EQ(window.PixelSize(), Vector2Int(300, 400));
    window.Resize({50, 1000}, false);
    EXPECT_EQ(window.PixelSize(), Vector2Int(160, 1000));

    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    window.Resize(c_PhoneSize, true);
    EXPECT_EQ(window.PixelSize(), Vector2Int(desktop.w, desktop.h));
    window.Resize(c_PhoneSize, false);
    EXPECT_EQ(window.PixelSize(), c_PhoneSize);
}

TEST_F(WindowTest, HandsInputOnAndKeepsTheCloseRequestTheFocusAndTheBackground) {
    Window window("Test", c_PhoneSize, false);
    EXPECT_TRUE(window.HasFocus());
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    window.PollEvents();
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // Keys held when the focus goes are let go.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window.PollEvents();
    Step();
    EXPECT_FALSE(window.HasFocus());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.PollEvents();
    EXPECT_TRUE(window.HasFocus());

    Push(SDL_APP_WILLENTERBACKGROUND);
    window.PollEvents();
    EXPECT_TRUE(window.IsHidden());
    Push(SDL_APP_DIDENTERFOREGROUND);
    window.PollEvents();
    EXPECT_FALSE(window.IsHidden());

    EXPECT_FALSE(window.TakeCloseRequest());
    Push(SDL_QUIT);
    window.PollEvents();
    EXPECT_TRUE(window.TakeCloseRequest());
    EXPECT_FALSE(window.TakeCloseRequest());

    window.SetClipboardText("Ada Lovelace");
    EXPECT_EQ(window.ClipboardText(), "Ada Lovelace");
}

TEST_F(WindowTest, ADriverThatCannotDrawGivesOneLineAndLeavesNothingOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"dummy", "Cannot open a window with OpenGL ES 3 ("},
        {"nowhere", "No display found ("},
    };
    for (const auto& [driver, message] : cases) {
        SCOPED_TRACE(driver);
        const Testing::EnvironmentOverride video("SDL_VIDEODRIVER", driver);
        try {
            Window window("Test", c_PhoneSize, false);
            ADD_FAILURE() << "the window opened";
        } catch (const WindowError& error) {
            EXPECT_THAT(error.what(), StartsWith(message));
            EXPECT_THAT(error.what(), testing::Not(HasSubstr("\n")));
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
}

}  // namespace
}  // namespace Engine
