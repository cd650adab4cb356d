#pragma once

#include <memory>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The time-outs and intervals, in seconds. The one row of the sheet "Time", read again after every pull. Main thread
/// only.
class TimeRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<TimeRSD>& type);

    /// Reads the sheet and registers the reading for pulls; each call registers once more.
    static void Init();
    static void FetchTime();
    /// Null while the sheet has no row.
    static std::shared_ptr<TimeRSD> Instance();

    float SmoothValue = 0.0f;
    float TimePressureStrength = 0.0f;
    float GameEndTime_Lose = 0.0f;
    float GameEndTime_Win = 0.0f;
    float NotificationDisplayTime = 0.0f;
    float DelayBetweenTwoNotifications = 0.0f;
    float PairingTimeout = 0.0f;
    float ConnectionWaitingTime = 0.0f;
    float PlayfabConnectionCheckInterval = 0.0f;
    float PingInterval = 0.0f;
};

}  // namespace QBGame
