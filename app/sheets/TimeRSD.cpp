/*
 * Holds the first row of the sheet "Time" in per-process state, loads it on first use and swaps it
 * for a new row after a pull.
 */
#include "app/sheets/TimeRSD.h"

#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<TimeRSD> c_TimeRSDType("QBGame.TimeRSD");

struct TimeRSDStatics {
    std::shared_ptr<TimeRSD> instance;
};

std::shared_ptr<TimeRSD>& TimeRSDInstance() {
    return Engine::ProcessState<TimeRSDStatics>().instance;
}

}  // namespace

void TimeRSD::Describe(Engine::TypeBuilder<TimeRSD>& type) {
    type.Field("SmoothValue", &TimeRSD::SmoothValue);
    type.Field("TimePressureStrength", &TimeRSD::TimePressureStrength);
    type.Field("GameEndTime_Lose", &TimeRSD::GameEndTime_Lose);
    type.Field("GameEndTime_Win", &TimeRSD::GameEndTime_Win);
    type.Field("NotificationDisplayTime", &TimeRSD::NotificationDisplayTime);
    type.Field("DelayBetweenTwoNotifications", &TimeRSD::DelayBetweenTwoNotifications);
    type.Field("PairingTimeout", &TimeRSD::PairingTimeout);
    type.Field("ConnectionWaitingTime", &TimeRSD::ConnectionWaitingTime);
    type.Field("PlayfabConnectionCheckInterval", &TimeRSD::PlayfabConnectionCheckInterval);
    type.Field("PingInterval", &TimeRSD::PingInterval);
}

// Reads once directly, so that callers need not wait for a pull to get the values; the
// registration covers the later changes.
void TimeRSD::Init() {
    FetchTime();
    ZADidaz::RSD::RegisterOnPullSuccess(&TimeRSD::FetchTime, true);
}

void TimeRSD::FetchTime() {
    const auto rows = ZADidaz::RSD::GetSheet<TimeRSD>("Time");
    // Without rows the instance is not touched, so time-outs read earlier stay in force. Ask
    // Instance() again after a pull, because a pointer kept from before still leads to the old
    // row.
    if (!rows.empty()) {
        TimeRSDInstance() = rows.front();
    }
}

std::shared_ptr<TimeRSD> TimeRSD::Instance() {
    if (!TimeRSDInstance()) {
        Init();
    }
    return TimeRSDInstance();
}

}  // namespace QBGame
