#pragma once

#include <filesystem>

/// Pictures of the screen as PNG files, with or without a window. Main thread only.
namespace Engine::ScreenCapture {

/// Draws the scene as it is now and writes it. A failure is logged and answered with false.
bool Save(const std::filesystem::path& file);

/// The same at the end of this frame. A relative name lies in the persistent folder.
void CaptureScreenshot(const std::filesystem::path& file);

}  // namespace Engine::ScreenCapture
