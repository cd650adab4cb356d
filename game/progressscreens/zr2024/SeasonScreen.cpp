/*
 * Prepares the season panel on enabling and keeps its labels current. OnEnable passes the
 * corrected UTC time to Init, which sets up the gauge, clears an unsuitable UI selection and
 * writes the title from the online session's season. Update then only asks the gauge and the
 * countdown to refresh their labels.
 */
#include "game/progressscreens/zr2024/SeasonScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasongauges/ZRMAMasteryGauge.h"
#include "game/seasongauges/ZRShowtimeCountdown.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/tabs/zr2024/TabToggle.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<SeasonScreen> c_SeasonScreenType("ZR2024.Quorvel.SeasonScreen");

}  // namespace

void SeasonScreen::Describe(Engine::TypeBuilder<SeasonScreen>& type) {
    type.Field("seasonLabel", &SeasonScreen::seasonLabel);
    type.Field("zrmaMasteryGauge", &SeasonScreen::zrmaMasteryGauge);
    type.Field("zrmaCountdown", &SeasonScreen::zrmaCountdown);
}

void SeasonScreen::OnEnable() {
    Init(MultiplayerShared::CorrectedUtcNow(Engine::Edition::ZR2024));
}

void SeasonScreen::Init(const Engine::DateTime& now) {
    // The gauge is set up before the season lookup, so it is initialised even when Init leaves
    // early for want of a season.
    if (zrmaMasteryGauge) {
        zrmaMasteryGauge->Init(now);
    }
    // A tab keeps the selection, so that the tab bar stays where the player left it.
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current()) {
        const Engine::Ref<Engine::GameObject> selected = events->CurrentSelectedGameObject();
        // Anything selected that has no TabToggle component is deselected. With nothing selected,
        // the selection is simply cleared again.
        if (!selected || !selected->GetComponent<TabToggle>()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    PlayfabInstance* session = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    const auto& seasons = session ? session->Seasons() : nullptr;
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    // A missing session, season service or current season all end here, and the placeholder
    // replaces whatever title an earlier enabling left.
    if (!season) {
        seasonLabel.SetValue(std::string(c_NotRetrieved));
        return;
    }
    // The season number is handed to the localized term as text, so season 3 passes "3".
    seasonLabel.SetValue(GaugeTexts::FormatTerm("FestStageSelection/ZRMA/ZRMASeasonWithNumber", Engine::Edition::ZR2024,
                                                std::to_string(season->SeasonNumber())));
}

void SeasonScreen::Update() {
    if (zrmaMasteryGauge) {
        zrmaMasteryGauge->UpdateSeasonLabel();
    }
    // The countdown is refreshed independently of the gauge; a panel may have either one alone.
    if (zrmaCountdown) {
        zrmaCountdown->UpdateShowtimeLabel();
    }
}

}  // namespace Quorvel::ZR2024
