#pragma once

#include <memory>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The size and rate of recorded videos. The one row of the sheet "VideoRecorder", read again after every pull. Main
/// thread only.
class VideoRecorderRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<VideoRecorderRSD>& type);

    /// Reads the sheet and registers the reading for pulls; each call registers once more.
    static void Init();
    static void FetchSettings();
    /// Null while the sheet has no row.
    static std::shared_ptr<VideoRecorderRSD> Instance();

    int Width = 0;
    int Height = 0;
    int Framerate = 0;
};

}  // namespace QBGame
