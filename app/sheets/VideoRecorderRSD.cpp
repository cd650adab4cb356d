/*
 * Holds the first row of the sheet "VideoRecorder" in per-process state, loads it on first use and
 * swaps it for a new row after a pull.
 */
#include "app/sheets/VideoRecorderRSD.h"

#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<VideoRecorderRSD> c_VideoRecorderRSDType("QBGame.VideoRecorderRSD");

struct VideoRecorderRSDStatics {
    std::shared_ptr<VideoRecorderRSD> instance;
};

std::shared_ptr<VideoRecorderRSD>& VideoRecorderRSDInstance() {
    return Engine::ProcessState<VideoRecorderRSDStatics>().instance;
}

}  // namespace

void VideoRecorderRSD::Describe(Engine::TypeBuilder<VideoRecorderRSD>& type) {
    type.Field("Width", &VideoRecorderRSD::Width);
    type.Field("Height", &VideoRecorderRSD::Height);
    type.Field("Framerate", &VideoRecorderRSD::Framerate);
}

// Fetching first makes the size and rate available at once, not only after the next pull.
void VideoRecorderRSD::Init() {
    FetchSettings();
    ZADidaz::RSD::RegisterOnPullSuccess(&VideoRecorderRSD::FetchSettings, true);
}

void VideoRecorderRSD::FetchSettings() {
    const auto rows = ZADidaz::RSD::GetSheet<VideoRecorderRSD>("VideoRecorder");
    // A sheet without rows keeps the previous size and rate. Each fetch swaps the whole row, so
    // the three values change together.
    if (!rows.empty()) {
        VideoRecorderRSDInstance() = rows.front();
    }
}

std::shared_ptr<VideoRecorderRSD> VideoRecorderRSD::Instance() {
    if (!VideoRecorderRSDInstance()) {
        Init();
    }
    return VideoRecorderRSDInstance();
}

}  // namespace QBGame
