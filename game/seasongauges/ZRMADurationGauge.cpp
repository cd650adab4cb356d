/*
 * Recomputes the whole gauge from the edition's season configuration on each call and keeps no
 * state of its own between calls. UpdateSeasonLabel first settles whether there is a season to
 * show, then fills the number, bar and caption for a running or a coming season. Both branches
 * leave a time span behind, which the last part turns into one number and one translated unit.
 */
#include "game/seasongauges/ZRMADurationGauge.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasongauges/GaugeUnits.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMADurationGauge> c_ZRMADurationGaugeType("Quorvel.ZRMADurationGauge");

// Cuts toward zero instead of rounding, so 2.9 days reads "2" and a unit is not shown before it is
// whole.
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

void ZRMADurationGauge::Describe(Engine::TypeBuilder<ZRMADurationGauge>& type) {
    type.Field("seasonNumber", &ZRMADurationGauge::seasonNumber);
    type.Field("remainingTimeLabel", &ZRMADurationGauge::remainingTimeLabel);
    type.Field("eventDurationText", &ZRMADurationGauge::eventDurationText);
    type.Field("fillBar", &ZRMADurationGauge::fillBar);
    type.Method("UpdateSeasonLabel", &ZRMADurationGauge::UpdateSeasonLabel);
}

void ZRMADurationGauge::UpdateSeasonLabel() {
    const Engine::Edition edition = GetEdition();
    const bool edition2024 = edition == Engine::Edition::ZR2024;
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    const auto seasons = session ? session->Seasons() : nullptr;
    const auto season = seasons ? seasons->CurrentSeason() : nullptr;
    // A season can only come from a configuration, so past this check `seasons` is set in both
    // branches.
    if (!season && (!seasons || !seasons->NextSeason())) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const Engine::DateTime now = seasons->GetUTCNowOrDefault();
    Engine::TimeSpan span;
    if (season) {
        const std::string number = std::to_string(season->SeasonNumber());
        seasonNumber.SetValue(
            edition2024 ? "S" + number : GaugeTexts::FormatTerm("Common/AbbreviatedSeasonWithNumber", edition, number));
        const double length = static_cast<double>((season->End() - season->Start()).Ticks());
        // Twelve days into a 30-day season gives 0.4; a season without length would divide by
        // zero, so the bar then keeps its fill.
        if (fillBar && length > 0.0) {
            fillBar->SetFillAmount(static_cast<float>(static_cast<double>((now - season->Start()).Ticks()) / length));
        }
        span = seasons->TimeRemainingInSeason();
        eventDurationText.SetValue(GaugeTexts::Translate(
            edition2024 ? "FestStageSelection/ZRMA/ZRMASeasonEndsIn" : "Common/SeasonEndsIn", edition));
    } else {
        // Clears the number of a season that has ended; the bar is not touched in this branch.
        seasonNumber.SetValue(std::string());
        span = seasons->TimeUntilNextSeason();
        eventDurationText.SetValue(GaugeTexts::Translate(
            edition2024 ? "FestStageSelection/ZRMA/NextZRMASeasonIn" : "Common/NextSeasonIn", edition));
    }
    const GaugeUnits units = GaugeUnits::Of(edition);
    std::string number;
    std::string unit;
    // In a 30-day month, 29.9 days still reads as 29 days and 30.0 switches to months, whose count
    // comes from the configuration and not from the span.
    if (span.TotalDays() >= GaugeTexts::DaysInMonthOf(now)) {
        number = std::to_string(season ? seasons->MonthRemainingInSeason() : seasons->MonthUntilNextSeason());
        unit = units.Months;
    } else if (span.TotalDays() >= 1.0) {
        number = Whole(span.TotalDays());
        unit = units.Days;
    } else if (span.TotalHours() >= 1.0) {
        number = Whole(span.TotalHours());
        unit = units.Hours;
    } else if (span.TotalMinutes() >= 1.0) {
        number = Whole(span.TotalMinutes());
        unit = units.Minutes;
    } else {
        // A negative span fails every test above and lands here too, so -5 seconds reads "-5".
        number = Whole(span.TotalSeconds());
        unit = units.Seconds;
    }
    remainingTimeLabel.SetValue(number + " " + GaugeTexts::Translate(unit, edition));
}

}  // namespace Quorvel
