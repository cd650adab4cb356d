/*
 * Downloads the festival planning and lays it out as a week, with separate state for each edition.
 * RetrievePlanning records the wanted date, marks the download as running and sends the request;
 * the answer picks a schedule for each date, prepares it, files it by weekday and raises the
 * event. The state decides what a further call does: it is ignored while downloading, answered at
 * once for the date already loaded, and otherwise starts a new download.
 */
#include "game/seasons/PlanningRetriever.h"

#include <stdexcept>

#include "engine/core/object/ProcessState.h"
#include "game/seasons/URLs.h"
#include "online/downloads/JsonDownloadRequest.h"

namespace Quorvel::MultiplayerShared {
namespace {

// The downloader is kept after its first use and sent again for later downloads. `dateTime` is the
// first day of the week being filled: RetrievePlanning writes it, and the answer reads it.
struct RetrieverState {
    std::shared_ptr<PlayfabOnline::DownloadRequest> planningDownloader;
    PlanningRetriever::State state = PlanningRetriever::State::None;
    WeekPlanning weekPlanning;
    Engine::DateTime dateTime;
    Engine::Event<> onPlanningRetrieved;
    PlanningRetriever::UrlModifier urlModifier;
};

RetrieverState& StateOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<RetrieverState>>()[edition];
}

/// Fills the week from `_dateTime` on; a date without any schedule fails the download.
void OnPlanningDownloaded(Engine::Edition edition, Engine::WebResult result,
                          const std::shared_ptr<Planning>& planning) {
    RetrieverState& retriever = StateOf(edition);
    // A failure returns the state to None, so the next RetrievePlanning sends again. The event is
    // not raised, and listeners hear nothing of the failure.
    if (result != Engine::WebResult::Success || !planning) {
        retriever.state = PlanningRetriever::State::None;
        return;
    }
    retriever.state = PlanningRetriever::State::Downloaded;
    for (int day = 0; day < PlanningRetriever::DAYS_AMOUNT; ++day) {
        const Engine::DateTime date = retriever.dateTime.Date().AddDays(day);
        const SpecialSchedule::Date calendarDate = SpecialSchedule::Date::FromDateTime(date);
        std::shared_ptr<SpecialSchedule> special;
        std::shared_ptr<BaseSchedule> schedule;
        // A special schedule for the date takes precedence; the weekday's regular one is only the
        // fallback.
        if (PlanningRetriever::TryGetSpecialSchedule(calendarDate, planning->specialSchedules, special)) {
            schedule = special;
        } else {
            schedule = PlanningRetriever::GetNormalSchedule(calendarDate, planning->regularSchedules);
        }
        if (!schedule) {
            throw std::runtime_error("The planning has no schedule for " + date.ToString("dd/MM/yyyy"));
        }
        // Sorts and numbers the slots before anyone queries them. One special schedule may serve
        // several dates and pass here more than once, which does not change the result.
        schedule->Init();
        // The slot is the weekday, not the distance from the first day: a week that begins on
        // Friday fills 5, then 6, then 0.
        retriever.weekPlanning.Set(static_cast<int>(date.DayOfWeek()), schedule);
    }
    retriever.onPlanningRetrieved.Raise();
}

}  // namespace

PlanningRetriever::State PlanningRetriever::GetState(Engine::Edition edition) {
    return StateOf(edition).state;
}

Engine::Event<>& PlanningRetriever::onPlanningRetrieved(Engine::Edition edition) {
    return StateOf(edition).onPlanningRetrieved;
}

PlanningRetriever::WeekPlanning& PlanningRetriever::weekPlanning(Engine::Edition edition) {
    return StateOf(edition).weekPlanning;
}

void PlanningRetriever::SetUrlModifier(UrlModifier modifier, Engine::Edition edition) {
    StateOf(edition).urlModifier = std::move(modifier);
}

void PlanningRetriever::RetrievePlanning(const Engine::DateTime& time, Engine::Edition edition) {
    RetrieverState& retriever = StateOf(edition);
    // Also keeps `dateTime` fixed while an answer is pending. A call for another date is dropped
    // here, not queued, so its caller must ask again later.
    if (retriever.state == State::Downloading) {
        return;
    }
    // Only the dates are compared, so calls at 09:00 and 21:00 of one day share a download. The
    // event is raised inside this call, so listeners must subscribe before it.
    if (retriever.state == State::Downloaded && time.Date() == retriever.dateTime.Date()) {
        retriever.onPlanningRetrieved.Raise();
        return;
    }
    retriever.weekPlanning.Clear();
    retriever.dateTime = time;
    // Set before sending: an answer may come inside the call.
    retriever.state = State::Downloading;
    if (retriever.planningDownloader) {
        retriever.planningDownloader->SendRequest();
        return;
    }
    // The 2024 request tries again at once after a failure, until one attempt succeeds.
    const bool retry = edition == Engine::Edition::ZR2024;
    // The URL modifier is handed over only here, when the request is first created, so it has to
    // be set before the edition's first RetrievePlanning. The callback captures the edition and
    // looks the state up again when the answer arrives.
    retriever.planningDownloader = PlayfabOnline::JsonDownloadRequest<Planning>::Send(
        URLs::GetPlanningURL(),
        [edition](Engine::WebResult result, std::shared_ptr<Planning> planning, const std::string&) {
            OnPlanningDownloaded(edition, result, planning);
        },
        retry, std::nullopt, retriever.urlModifier);
}

void PlanningRetriever::Clear(Engine::Edition edition) {
    StateOf(edition).weekPlanning.Clear();
}

// The first schedule valid for the date wins, so the file's order settles overlaps. Without a
// match, `schedule` is reset to null.
bool PlanningRetriever::TryGetSpecialSchedule(const SpecialSchedule::Date& date,
                                              const std::vector<std::shared_ptr<SpecialSchedule>>& specialSchedules,
                                              std::shared_ptr<SpecialSchedule>& schedule) {
    for (const std::shared_ptr<SpecialSchedule>& special : specialSchedules) {
        if (special && special->IsDateValid(date)) {
            schedule = special;
            return true;
        }
    }
    schedule = nullptr;
    return false;
}

// Only the weekday of the date matters here. Null means the file has no plan for that weekday,
// which the download handler treats as an error.
std::shared_ptr<RegularSchedule> PlanningRetriever::GetNormalSchedule(
    const SpecialSchedule::Date& date, const std::vector<std::shared_ptr<RegularSchedule>>& regularSchedules) {
    const Engine::DayOfWeek weekday = date.DayOfWeek();
    for (const std::shared_ptr<RegularSchedule>& regular : regularSchedules) {
        if (regular && regular->dayOfWeek == weekday) {
            return regular;
        }
    }
    return nullptr;
}

}  // namespace Quorvel::MultiplayerShared
