/*
 * Writes the showtime texts from the edition's happy-hour configuration, with no state kept
 * between calls. UpdateShowtimeLabel asks IsHappyHour which of two sets of texts applies: the time
 * left in the running window, or the wait for the next one. IsHappyHour is static and needs no
 * instance, and ZRShowtimeCountdownGauge uses it for the same decision.
 */
#include "game/seasongauges/ZRShowtimeCountdown.h"

#include <string>

#include "game/seasongauges/GaugeTexts.h"
#include "game/seasons/HappyHourConfig.h"
#include "game/seasons/HappyHourServerTypeConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRShowtimeCountdown> c_ZRShowtimeCountdownType("Quorvel.ZRShowtimeCountdown");

}  // namespace

void ZRShowtimeCountdown::Describe(Engine::TypeBuilder<ZRShowtimeCountdown>& type) {
    type.Field("showtimeLabel", &ZRShowtimeCountdown::showtimeLabel);
    type.Field("showtimeDaysNumber", &ZRShowtimeCountdown::showtimeDaysNumber);
    type.Field("showtimeHoursAndMinutesNumber", &ZRShowtimeCountdown::showtimeHoursAndMinutesNumber);
    type.Field("showtimeDurationLabel", &ZRShowtimeCountdown::showtimeDurationLabel);
    type.Field("showtimeFillImage", &ZRShowtimeCountdown::showtimeFillImage);
    type.Method("UpdateShowtimeLabel", &ZRShowtimeCountdown::UpdateShowtimeLabel);
}

// A true result implies that the configuration exists, and callers rely on this when they use it
// without a further check. The clock is read once, so all windows are tested against the same
// moment.
bool ZRShowtimeCountdown::IsHappyHour(Engine::Edition edition) {
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    const auto hours = session ? session->HappyHours() : nullptr;
    if (!hours) {
        return false;
    }
    const Engine::DateTime now = hours->Now();
    for (const auto& window : hours->HappyHours) {
        // Empty entries are skipped, and one matching window is enough.
        if (window && window->IsHappyHour(now)) {
            return true;
        }
    }
    return false;
}

void ZRShowtimeCountdown::UpdateShowtimeLabel() {
    const Engine::Edition edition = GetEdition();
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    const auto hours = session ? session->HappyHours() : nullptr;
    if (IsHappyHour(edition)) {
        // `hours` needs no check here, because IsHappyHour returns false without a configuration.
        const Engine::TimeSpan left = hours->TimeRemainingInHappyHour();
        showtimeLabel.SetValue(GaugeTexts::Translate("FestStageSelection/ZRMA/ItsZRShowtime", edition));
        showtimeDaysNumber.SetValue(GaugeTexts::D2(left.Days()));
        showtimeHoursAndMinutesNumber.SetValue(GaugeTexts::HoursAndMinutes(left.Hours(), left.Minutes()));
        showtimeDurationLabel.SetValue(GaugeTexts::Translate("FestStageSelection/ZRMA/ZRShowtimeEndsIn", edition));
        return;
    }
    showtimeLabel.SetValue(GaugeTexts::Translate("FestStageSelection/ZRMA/ZRShowtime", edition));
    if (hours) {
        const Engine::TimeSpan wait = hours->TimeUntilNextHappyHour();
        // The day count is not padded in this branch: a wait of 3 days reads "3", while 3 days
        // left in a running window read "03".
        showtimeDaysNumber.SetValue(std::to_string(wait.Days()));
        showtimeHoursAndMinutesNumber.SetValue(GaugeTexts::HoursAndMinutes(wait.Hours(), wait.Minutes()));
    } else {
        // Placeholders replace the numbers, so a countdown from an earlier call does not stay on
        // show.
        showtimeDaysNumber.SetValue(std::string("0"));
        showtimeHoursAndMinutesNumber.SetValue(std::string("??:??"));
    }
    showtimeDurationLabel.SetValue(GaugeTexts::Translate("FestStageSelection/ZRMA/NextZRShowtimeIn", edition));
}

}  // namespace Quorvel
