#pragma once

#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "game/seasons/BaseEventItem.h"
#include "game/seasons/ScheduleItem.h"

namespace Quorvel::MultiplayerShared {

/// One day's plan of the festival: its slots, sorted by begin time once prepared. A query that finds nothing
/// answers false and an empty item.
class BaseSchedule : public BaseEventItem {
public:
    static void Describe(Engine::TypeBuilder<BaseSchedule>& type);

    /// Sorts the slots by begin time and numbers them. Preparing twice gives the same result.
    void Init();

    /// The first slot that contains the time of day.
    bool TryGetScheduleItem(const TimeSlot::Time& time, ScheduleItem& item) const;
    /// The first slot after `current` (of this schedule) that has a concert for the stage.
    bool TryGetNextScheduleItem(const ScheduleItem& current, StageType stage, SkuValue sku, ScheduleItem& item) const;
    /// The first slot that begins strictly after the time of day and has a concert for the stage.
    bool TryGetNextScheduleItem(const TimeSlot::Time& time, StageType stage, SkuValue sku, ScheduleItem& item) const;
    bool TryGetFirstScheduleItem(StageType stage, SkuValue sku, ScheduleItem& item) const;

    std::vector<ScheduleItem> schedule;
};

}  // namespace Quorvel::MultiplayerShared
