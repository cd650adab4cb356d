#pragma once

#include <functional>
#include <string>

#include "engine/core/math/Vector.h"

namespace Engine {

class Window;

/// The loop of every program that shows scenes. It feeds input, steps FrameLoop, draws, and keeps the frame rate that
/// Device::Profile() asks for. Tests need none of it: they call FrameLoop::Step, and nothing is drawn until they ask
/// for a picture. Main thread only.
///
///     int main(int argc, char** argv) {
///         const auto commandLine = Engine::Settings::ApplyCommandLine(argc, argv, "What the program is");
///         return commandLine.exitCode ? *commandLine.exitCode : Engine::Host::Run("Title", [] { ... });
///     }
namespace Host {

/// Opens the window unless the setting "headless" is on, calls `start`, runs frames until the program quits, and
/// resets the process state. Answers the exit code; what stops it from starting is printed as one line.
int Run(const std::string& title, const std::function<void()>& start);

/// Ends the loop after this frame.
void Quit(int exitCode = 0);
bool IsQuitting();
/// Quits, resets the process state and calls `start` as Run does, keeping the window.
void Restart(std::function<void()> start);

/// Resizes the window, or without one the screen that is drawn.
void SetResolution(Vector2Int size, bool fullScreen = false);

/// Null when headless.
Window* CurrentWindow();

}  // namespace Host

}  // namespace Engine
