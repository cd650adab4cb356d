#pragma once

#include <memory>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// Thresholds and switches of the game. The one row of the sheet "Settings", read again after every pull. Main thread
/// only.
class SettingsRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<SettingsRSD>& type);

    /// Reads the sheet and registers the reading for pulls; each call registers once more.
    static void Init();
    static void FetchSettings();
    /// Null while the sheet has no row.
    static std::shared_ptr<SettingsRSD> Instance();

    bool ReloadScene = false;
    float IONameOffset = 0.0f;
    int StartLoopLevelIndex = 0;
    float WinFirstStarRatio = 0.0f;
    float WinSecondStarRatio = 0.0f;
    float WinThirdStarRatio = 0.0f;
    int PingThreshold = 0;
    int PingCountForAverage = 1;
};

}  // namespace QBGame
