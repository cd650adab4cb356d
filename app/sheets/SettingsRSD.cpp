/*
 * Holds the first row of the sheet "Settings" in per-process state, loads it on first use and
 * swaps it for a new row after a pull.
 */
#include "app/sheets/SettingsRSD.h"

#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<SettingsRSD> c_SettingsRSDType("QBGame.SettingsRSD");

struct SettingsRSDStatics {
    std::shared_ptr<SettingsRSD> instance;
};

std::shared_ptr<SettingsRSD>& SettingsRSDInstance() {
    return Engine::ProcessState<SettingsRSDStatics>().instance;
}

}  // namespace

void SettingsRSD::Describe(Engine::TypeBuilder<SettingsRSD>& type) {
    type.Field("ReloadScene", &SettingsRSD::ReloadScene);
    type.Field("IONameOffset", &SettingsRSD::IONameOffset);
    type.Field("StartLoopLevelIndex", &SettingsRSD::StartLoopLevelIndex);
    type.Field("WinFirstStarRatio", &SettingsRSD::WinFirstStarRatio);
    type.Field("WinSecondStarRatio", &SettingsRSD::WinSecondStarRatio);
    type.Field("WinThirdStarRatio", &SettingsRSD::WinThirdStarRatio);
    type.Field("PingThreshold", &SettingsRSD::PingThreshold);
    type.Field("PingCountForAverage", &SettingsRSD::PingCountForAverage);
}

// The fetch comes before the registration, so a row already in the sheet is available when Init
// returns, without waiting for a pull.
void SettingsRSD::Init() {
    FetchSettings();
    ZADidaz::RSD::RegisterOnPullSuccess(&SettingsRSD::FetchSettings, true);
}

void SettingsRSD::FetchSettings() {
    const auto rows = ZADidaz::RSD::GetSheet<SettingsRSD>("Settings");
    // An empty sheet leaves the row already held in place. A caller that kept the pointer from
    // before a pull still reads the old row's values.
    if (!rows.empty()) {
        SettingsRSDInstance() = rows.front();
    }
}

std::shared_ptr<SettingsRSD> SettingsRSD::Instance() {
    if (!SettingsRSDInstance()) {
        Init();
    }
    return SettingsRSDInstance();
}

}  // namespace QBGame
