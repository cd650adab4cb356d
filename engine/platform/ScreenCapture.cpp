/*
 * Encodes a frame captured from the graphics as PNG and writes it to a file, at once through Save
 * or at the end of the frame through a list of wanted paths. CaptureScreenshot only adds to that
 * list in the process state; a frame hook empties it and passes each path to Save.
 */
#include "engine/platform/ScreenCapture.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/rendering/Graphics.h"

namespace Engine::ScreenCapture {

namespace {

struct WantedScreenshots {
    std::vector<std::filesystem::path> Files;
};

void SaveWantedScreenshots() {
    // The list is swapped for an empty one before anything is saved, so each request is tried
    // once, whether or not it succeeds.
    for (const std::filesystem::path& file : std::exchange(ProcessState<WantedScreenshots>().Files, {})) {
        Save(file);
    }
}

const FrameHook c_ScreenshotHook(FramePhase::End, &SaveWantedScreenshots);

}  // namespace

bool Save(const std::filesystem::path& file) {
    try {
        const Bytes png = Graphics::CaptureFrame().EncodePng();
        if (const std::error_code error = Files::WriteAtomically(std::filesystem::absolute(file), ByteView(png))) {
            // Thrown so that a failed write takes the same way to the log as a failed capture.
            throw std::system_error(error);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Cannot save the screenshot {}: {}", file.string(), error.what()));
        return false;
    }
}

void CaptureScreenshot(const std::filesystem::path& file) {
    // An absolute path replaces the folder when joined by this operator, so it is kept as given.
    ProcessState<WantedScreenshots>().Files.push_back(DataFolders::Persistent() / file);
}

}  // namespace Engine::ScreenCapture
