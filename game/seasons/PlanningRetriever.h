#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/Planning.h"
#include "game/seasons/WeekPlanning.h"

namespace Quorvel::MultiplayerShared {

/// Fetches the festival planning from the content server and turns it into the seven days that start at a date:
/// each date's special schedule, else its weekday's regular one. One planning per process and edition; the 2024
/// request retries a failed attempt at once until one succeeds. Main thread only, but listeners may be added and
/// removed from any thread.
class PlanningRetriever {
public:
    enum class State : std::uint8_t { None = 0, Downloading = 1, Downloaded = 2 };
    using WeekPlanning = MultiplayerShared::WeekPlanning;
    using Continuation = std::function<void(const std::string& url)>;
    using UrlModifier = std::function<void(const std::string& url, Continuation continuation)>;

    static constexpr int DAYS_AMOUNT = 7;

    static State GetState(Engine::Edition edition = Engine::CreationEdition());
    static bool Downloaded(Engine::Edition edition = Engine::CreationEdition()) {
        return GetState(edition) == State::Downloaded;
    }
    /// Raised when a week is ready.
    static Engine::Event<>& onPlanningRetrieved(Engine::Edition edition = Engine::CreationEdition());
    /// Made on first use and never replaced: cleared and filled again.
    static WeekPlanning& weekPlanning(Engine::Edition edition = Engine::CreationEdition());
    /// Rewrites the planning's address for the next request made; none by default.
    static void SetUrlModifier(UrlModifier modifier, Engine::Edition edition = Engine::CreationEdition());

    /// Asks for the week that starts at `time`. Returns at once; a week already held for that calendar date is
    /// announced inside the call, and a call while a download runs does nothing.
    static void RetrievePlanning(const Engine::DateTime& time, Engine::Edition edition = Engine::CreationEdition());
    static void Clear(Engine::Edition edition = Engine::CreationEdition());

    static bool TryGetSpecialSchedule(const SpecialSchedule::Date& date,
                                      const std::vector<std::shared_ptr<SpecialSchedule>>& specialSchedules,
                                      std::shared_ptr<SpecialSchedule>& schedule);
    static std::shared_ptr<RegularSchedule> GetNormalSchedule(
        const SpecialSchedule::Date& date, const std::vector<std::shared_ptr<RegularSchedule>>& regularSchedules);
};

}  // namespace Quorvel::MultiplayerShared
