/*
 * Fills the 2024 festival tab when it is selected and keeps its widgets current each frame. Awake
 * ties the toggle's selection event to OnTabSelected, which reads the corrected clock and hands
 * that moment to Init for the gauge, the navigation and the season title. Update then refreshes
 * the gauge and the countdown and turns Up and Down into changes of the event system's selection.
 * The gauge, countdown and toggle references may each be unset; the parts that need them are then
 * skipped.
 */
#include "game/seasongauges/zr2024/ZRMATab.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/helpers/InputUtils.h"
#include "game/input/InputManager.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasongauges/ZRMAMasteryGauge.h"
#include "game/seasongauges/ZRShowtimeCountdown.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/tabs/zr2024/TabToggle.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ZRMATab> c_ZRMATab2024Type("ZR2024.ZRMATab");

}  // namespace

void ZRMATab::Describe(Engine::TypeBuilder<ZRMATab>& type) {
    type.Field("zrmaTabToggle", &ZRMATab::zrmaTabToggle);
    type.Field("seasonLabel", &ZRMATab::seasonLabel);
    type.Field("zrmaMasteryGauge", &ZRMATab::zrmaMasteryGauge);
    type.Field("zrmaCountdown", &ZRMATab::zrmaCountdown);
    type.Method("OnTabSelected", &ZRMATab::OnTabSelected);
}

void ZRMATab::Awake() {
    if (zrmaTabToggle) {
        zrmaTabToggle->onToggleSelection.Subscribe(this, &ZRMATab::OnTabSelected);
    }
}

// Deselecting changes nothing, so the last title stays in place; selecting again runs Init anew
// with a fresh time.
void ZRMATab::OnTabSelected(bool selected) {
    if (selected) {
        Init(MultiplayerShared::CorrectedUtcNow(Engine::Edition::ZR2024));
    }
}

void ZRMATab::Init(const Engine::DateTime& now) {
    if (zrmaMasteryGauge) {
        zrmaMasteryGauge->Init(now);
    }
    if (zrmaTabToggle) {
        zrmaTabToggle->InitNavigation(false);
    }
    // Drops a selection left on an object that is no tab toggle. A selected toggle, this tab's or
    // another's, keeps the selection.
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current()) {
        const Engine::Ref<Engine::GameObject> selected = events->CurrentSelectedGameObject();
        if (!selected || !selected->GetComponent<TabToggle>()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    // Session, seasons and current season are checked in turn, and a missing one leaves the
    // placeholder in the title. Update never sets the title, so a season that arrives later shows
    // only after another Init.
    PlayfabInstance* session = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    const auto seasons = session ? session->Seasons() : nullptr;
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    if (!season) {
        seasonLabel.SetValue(std::string(c_NotRetrieved));
        return;
    }
    seasonLabel.SetValue(GaugeTexts::FormatTerm("FestStageSelection/ZRMA/ZRMASeasonWithNumber", Engine::Edition::ZR2024,
                                                std::to_string(season->SeasonNumber())));
}

void ZRMATab::Update() {
    if (zrmaMasteryGauge) {
        zrmaMasteryGauge->UpdateSeasonLabel();
    }
    if (zrmaCountdown) {
        zrmaCountdown->UpdateShowtimeLabel();
    }
    // The widgets above refresh even without input; only the navigation below needs all three
    // objects.
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    if (!input || !events || !zrmaTabToggle) {
        return;
    }
    const Engine::Ref<Engine::Toggle> toggle = zrmaTabToggle->GetToggle();
    const Engine::Ref<Engine::GameObject> selected = events->CurrentSelectedGameObject();
    const bool onToggle = toggle && selected.Get() == toggle->GetGameObject();
    // Up acts only while the toggle is not selected, and it is tested first: with both pressed off
    // the toggle, Up wins.
    if (!onToggle && input->IsPressed(InputId::Up)) {
        InputUtils::SelectIfValid(toggle.Get(), Engine::Edition::ZR2024);
    } else if (input->IsPressed(InputId::Down)) {
        events->SetSelectedGameObject(nullptr);
    }
}

}  // namespace Quorvel::ZR2024
