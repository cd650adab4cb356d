/*
 * Shows one showtime phase at a time, running or waiting, as a bar and a single number with its
 * unit. UpdateShowtimeLabel takes the phase from ZRShowtimeCountdown::IsHappyHour and uses it to
 * choose the two ends of the bar, the span to print and the captions. The helpers Share and
 * Remaining return nothing when there is no sensible value, and the widget concerned then keeps
 * its last state. The editions differ in which labels they fill and which terms they use.
 */
#include "game/seasongauges/ZRShowtimeCountdownGauge.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/seasongauges/GaugeTexts.h"
#include "game/seasongauges/GaugeUnits.h"
#include "game/seasongauges/ZRShowtimeCountdown.h"
#include "game/seasons/HappyHourServerTypeConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRShowtimeCountdownGauge> c_ZRShowtimeCountdownGaugeType("Quorvel.ZRShowtimeCountdownGauge");

/// The share of the way from `from` to `to` that lies behind `now`; none for an empty way.
std::optional<float> Share(const Engine::DateTime& now, const Engine::DateTime& from, const Engine::DateTime& to) {
    const double length = static_cast<double>((to - from).Ticks());
    // Also catches ends in reverse order. For a way from 18:00 to 20:00, a `now` of 18:30 gives
    // 0.25; a `now` outside the two ends gives a share below 0 or above 1.
    if (length <= 0.0) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>((now - from).Ticks()) / length);
}

/// The number and the translated unit of the largest whole unit of the span; none for a negative span.
std::optional<std::string> Remaining(const Engine::TimeSpan& span, Engine::Edition edition) {
    if (span.Ticks() < 0) {
        return std::nullopt;
    }
    const GaugeUnits units = GaugeUnits::Of(edition);
    // Lower units are dropped, not rounded: 1 day and 23 hours shows 1 day. Days are written
    // unpadded, while 5 hours shows as "05".
    if (span.Days() >= 1) {
        return std::to_string(span.Days()) + " " + GaugeTexts::Translate(units.Days, edition);
    }
    if (span.Hours() >= 1) {
        return GaugeTexts::D2(span.Hours()) + " " + GaugeTexts::Translate(units.Hours, edition);
    }
    if (span.Minutes() >= 1) {
        return GaugeTexts::D2(span.Minutes()) + " " + GaugeTexts::Translate(units.Minutes, edition);
    }
    // Reached below one minute, so a span of zero shows "00" seconds.
    return GaugeTexts::D2(span.Seconds()) + " " + GaugeTexts::Translate(units.Seconds, edition);
}

}  // namespace

void ZRShowtimeCountdownGauge::Describe(Engine::TypeBuilder<ZRShowtimeCountdownGauge>& type) {
    type.Field("showtimeIcon", &ZRShowtimeCountdownGauge::showtimeIcon);
    type.Field("showtimeStatusLabel", &ZRShowtimeCountdownGauge::showtimeStatusLabel);
    type.Field("showtimeTimeRemainingLabel", &ZRShowtimeCountdownGauge::showtimeTimeRemainingLabel);
    type.Field("showtimeNextorRemainingLabel", &ZRShowtimeCountdownGauge::showtimeNextorRemainingLabel);
    type.Field("showtimeTimeRemaingLabel", &ZRShowtimeCountdownGauge::showtimeTimeRemaingLabel);
    type.Field("showtimeDurationLabel", &ZRShowtimeCountdownGauge::showtimeDurationLabel);
    type.Field("fillBar", &ZRShowtimeCountdownGauge::fillBar);
    type.Method("UpdateShowtimeLabel", &ZRShowtimeCountdownGauge::UpdateShowtimeLabel);
}

void ZRShowtimeCountdownGauge::UpdateShowtimeLabel() {
    const Engine::Edition edition = GetEdition();
    const bool edition2024 = edition == Engine::Edition::ZR2024;
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    const auto hours = session ? session->HappyHours() : nullptr;
    const bool running = ZRShowtimeCountdown::IsHappyHour(edition);
    // A running showtime implies a configuration, so past this check `hours` is set in both
    // phases.
    if (!running && !hours) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const Engine::DateTime now = hours->Now();
    // While running, the bar covers the current window; while waiting, it covers the gap from the
    // previous window's end to the next one's start. It therefore fills up in both phases and
    // starts over at each change.
    const std::optional<float> share =
        running ? Share(now, hours->currentHappyHourStartDate(), hours->currentHappyHourEndDate())
                : Share(now, hours->GetPreviousHappyHourEndDate(), hours->GetNextHappyHourStartDate());
    if (fillBar && share) {
        fillBar->SetFillAmount(*share);
    }
    // The span must follow the same phase as the bar and the captions, hence the shared `running`
    // value.
    const std::optional<std::string> remaining =
        Remaining(running ? hours->TimeRemainingInHappyHour() : hours->TimeUntilNextHappyHour(), edition);
    // The two editions use different fields whose names differ by one letter; swapping them would
    // write to the other edition's label.
    if (remaining) {
        (edition2024 ? showtimeTimeRemaingLabel : showtimeTimeRemainingLabel).SetValue(*remaining);
    }
    // The 2024 line has a single caption and ends here; the next and status labels below belong to
    // the other edition.
    if (edition2024) {
        showtimeDurationLabel.SetValue(GaugeTexts::Translate(
            running ? "FestStageSelection/ZRMA/ZRShowtimeEndsIn" : "FestStageSelection/ZRMA/NextZRShowtimeIn",
            edition));
        return;
    }
    showtimeNextorRemainingLabel.SetValue(
        GaugeTexts::Translate(running ? "Common/ZRShowtimeEndsIn" : "Common/NextZRShowtimeIn", edition));
    // The status text is translated and written only when the label's count is above zero.
    if (showtimeStatusLabel.Count() > 0) {
        showtimeStatusLabel.SetValue(
            GaugeTexts::Translate(running ? "MainMenu/ZRFest_Showtime" : "Common/ComingSoon", edition));
    }
}

}  // namespace Quorvel
