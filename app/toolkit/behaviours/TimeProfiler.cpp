/*
 * Measures the real time between successive marks of a named reference and logs it. The marks live
 * in one process-wide table that does not exist until activation, and its presence doubles as the
 * active flag, so MarkTime returns at once before that.
 */
#include "app/toolkit/behaviours/TimeProfiler.h"

#include <fmt/format.h>
#include <map>
#include <optional>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

struct ProfilerStatics {
    std::optional<std::map<std::string, TimeProfiler::CTimeProfile>> s_ReferenceToStartTime;
};

auto& Table() {
    return Engine::ProcessState<ProfilerStatics>().s_ReferenceToStartTime;
}

}  // namespace

void TimeProfiler::ActivateTimProfiler() {
    // A second activation keeps the marks already in the table.
    if (!Table()) {
        Table().emplace();
    }
}

bool TimeProfiler::IsActive() {
    return Table().has_value();
}

void TimeProfiler::MarkTime(const std::string& reference, bool removeReference) {
    if (!Table()) {
        return;
    }
    const float now = Engine::Time::Real();
    const auto known = Table()->find(reference);
    if (known == Table()->end()) {
        // An unknown reference marked for removal is neither stored nor logged.
        if (!removeReference) {
            Table()->emplace(reference, CTimeProfile{0, now});
        }
        return;
    }
    CTimeProfile& profile = known->second;
    ++profile.Step;
    // Marks at 10.0, 12.5 and 13.0 log nothing, then step 1 with 2.5, then step 2 with 0.5. The
    // log must come before the erase, which would leave profile dangling.
    ZADidaz::QBLog::Log(
        c_Tag, fmt::format("TimeProfiler.MarkTime('{}') -> '{}' - {}", reference, profile.Step, now - profile.Time));
    if (removeReference) {
        Table()->erase(known);
    } else {
        profile.Time = now;
    }
}

}  // namespace QBGame
