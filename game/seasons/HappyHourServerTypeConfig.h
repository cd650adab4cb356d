#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/HappyHourConfig.h"
#include "game/seasons/SkuName.h"

namespace Quorvel::MultiplayerShared {

/// The weekly happy-hour windows of one catalogue SKU, and what the showtime widgets ask of them: whether one runs,
/// when it ends, when the last one ended and when the next one starts. Every answer reads the clock afresh; it is
/// the edition's corrected clock unless `GetUTCNow` is set. The windows are expected in weekday order, Sunday first.
/// Main thread only.
struct HappyHourServerTypeConfig {
    using WindowPtr = std::shared_ptr<HappyHourConfig>;

    static void Describe(Engine::TypeBuilder<HappyHourServerTypeConfig>& type);

    /// Throws std::invalid_argument when `SkuName` names no SKU.
    template <class TSkus>
    TSkus Sku() const {
        return ParseSkuName<TSkus>(SkuName);
    }

    Engine::DateTime Now() const;

    /// The first window in list order that runs now; null when none.
    WindowPtr RunningHappyHour() const;
    /// The zero date-time when no window runs.
    Engine::DateTime currentHappyHourStartDate() const;
    Engine::DateTime currentHappyHourEndDate() const;
    /// Zero when no window runs.
    Engine::TimeSpan TimeRemainingInHappyHour() const;
    Engine::TimeSpan HappyHourTotalTimeSpan() const;

    /// The zero date-time for an empty list.
    Engine::DateTime GetNextHappyHourStartDate() const;
    /// The latest end of a window at or before now; the zero date-time for an empty list.
    Engine::DateTime GetPreviousHappyHourEndDate() const;
    /// To the next start of any window; a start that passed today counts a week later. The largest span for an
    /// empty list.
    Engine::TimeSpan TimeUntilNextHappyHour() const;
    /// The span from the start of the window before the coming one to the coming one's start; the largest span
    /// when none qualifies.
    Engine::TimeSpan TotalTimeUntilNextHappyHour() const;

    std::function<Engine::DateTime()> GetUTCNow;
    std::string SkuName;
    std::vector<WindowPtr> HappyHours;
    Engine::Edition edition = Engine::CreationEdition();

private:
    /// This week's date of the window, or next week's when its weekday is behind today's.
    static Engine::DateTime NextStart(const HappyHourConfig& window, const Engine::DateTime& now);
};

}  // namespace Quorvel::MultiplayerShared

namespace Quorvel::ZR2024::MultiplayerShared {

/// The 2024 edition's name for the same record.
using HappyHourSKUConfig = Quorvel::MultiplayerShared::HappyHourServerTypeConfig;

}  // namespace Quorvel::ZR2024::MultiplayerShared
