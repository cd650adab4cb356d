/*
 * Shows the wait for the next season and, once at start, looks up whether a planned event is
 * running. Init checks the session, subscribes to the planning's announcement, requests the
 * planning and reads the week at once. The announcement's handler merely ends the subscription, so
 * `isLive` keeps the value found by Init. UpdateSeasonLabel works apart from all this and reads
 * the season configuration afresh on each call.
 */
#include "game/seasongauges/ZRMAGauge.h"

#include "engine/scene/GameObject.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/PlanningRetriever.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMAGauge> c_ZRMAGaugeType("Quorvel.ZRMAGauge");

using Retriever = MultiplayerShared::PlanningRetriever;

}  // namespace

void ZRMAGauge::Describe(Engine::TypeBuilder<ZRMAGauge>& type) {
    type.Field("seasonLabel", &ZRMAGauge::seasonLabel);
    type.Field("eventLabel", &ZRMAGauge::eventLabel);
    type.Field("timeLabel", &ZRMAGauge::timeLabel);
    type.Field("fillBar", &ZRMAGauge::fillBar);
    type.Field("isLive", &ZRMAGauge::isLive);
    type.Method("UpdateSeasonLabel", &ZRMAGauge::UpdateSeasonLabel);
}

void ZRMAGauge::Init() {
    const Engine::Edition edition = GetEdition();
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    // Returning here leaves the gauge without a subscription and without a planning request.
    if (session == nullptr || !HasFlag(session->RetrievedInfosStatus(), RetrievedInfosStatusEnum::ServerInfos)) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The flag keeps a repeated Init from subscribing twice. Subscribing comes before the request
    // so that an announcement raised during that call still reaches the handler.
    if (!m_Subscribed) {
        Retriever::onPlanningRetrieved(edition).Subscribe(this, &ZRMAGauge::OnPlanningRetrieved);
        m_Subscribed = true;
    }
    // One reading of the clock serves both the request and the lookup, so they cannot fall on
    // different sides of an event's edge.
    const Engine::DateTime now = MultiplayerShared::CorrectedUtcNow(edition);
    Retriever::RetrievePlanning(now, edition);
    // The week held right after the request: a planning still on its way counts only at the next start.
    MultiplayerShared::ScheduleItem item;
    isLive = Retriever::weekPlanning(edition).TryGetScheduleItemByDateTime(now, item);
}

void ZRMAGauge::OnPlanningRetrieved() {
    if (m_Subscribed) {
        Retriever::onPlanningRetrieved(GetEdition()).Unsubscribe(this, &ZRMAGauge::OnPlanningRetrieved);
        m_Subscribed = false;
    }
}

void ZRMAGauge::UpdateSeasonLabel() {
    PlayfabInstance* session = PlayfabInstance::Instance(GetEdition());
    const std::shared_ptr<MultiplayerShared::SeasonSkuConfig> seasons = session ? session->Seasons() : nullptr;
    if (!seasons) {
        return;
    }
    const Engine::TimeSpan wait = seasons->TimeUntilNextSeason();
    // Compares whole days and strictly: in a 30-day month a wait of 30 days reads "30 DAYS", and
    // months begin at 31.
    if (wait.Days() > GaugeTexts::DaysInMonthOf(seasons->GetUTCNowOrDefault())) {
        timeLabel.SetValue(std::to_string(seasons->MonthUntilNextSeason()) + " MONTHS");
    } else if (wait.Days() >= 1) {
        timeLabel.SetValue(GaugeTexts::D2(wait.Days()) + " DAYS");
    } else if (wait.Hours() >= 1) {
        timeLabel.SetValue(GaugeTexts::D2(wait.Hours()) + " HOURS");
    } else {
        // Under a minute this reads "00 MINUTES", as there is no step for seconds.
        timeLabel.SetValue(GaugeTexts::D2(wait.Minutes()) + " MINUTES");
    }
    // Between seasons there is no length to measure the wait against, so the bar stays as it was.
    const auto season = seasons->CurrentSeason();
    // The share shrinks as the next season nears: 15 days of waiting against a 60-day season gives
    // 0.25. The zero check guards the division.
    if (fillBar && season && season->DurationDays != 0) {
        fillBar->SetValue(static_cast<float>(wait.TotalDays() / season->DurationDays));
    }
}

}  // namespace Quorvel
