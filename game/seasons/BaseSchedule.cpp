/*
 * Prepares one day's slots and answers lookups over them by scanning from the front. Init must run
 * before the queries and again after the list changes: the first match is the earliest one only in
 * sorted order, and the search after a given slot relies on the numbers Init hands out.
 */
#include "game/seasons/BaseSchedule.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

// Copies the first match into `item`, or resets it to an empty one. The write comes after the
// scan, so a caller may pass the same object as `current` and `item`.
template <class Test>
bool FindItem(const std::vector<ScheduleItem>& items, ScheduleItem& item, Test test) {
    const auto found = std::find_if(items.begin(), items.end(), test);
    item = found == items.end() ? ScheduleItem() : *found;
    return found != items.end();
}

}  // namespace

void BaseSchedule::Describe(Engine::TypeBuilder<BaseSchedule>& type) {
    type.Field("schedule", &BaseSchedule::schedule);
}

void BaseSchedule::Init() {
    // The stable sort keeps slots that compare equal in their file order, so their numbers do not
    // depend on the sort.
    std::stable_sort(schedule.begin(), schedule.end(),
                     [](const ScheduleItem& a, const ScheduleItem& b) { return a.CompareTo(b) < 0; });
    for (std::size_t index = 0; index < schedule.size(); ++index) {
        schedule[index].Init(static_cast<std::int32_t>(index));
    }
}

bool BaseSchedule::TryGetScheduleItem(const TimeSlot::Time& time, ScheduleItem& item) const {
    return FindItem(schedule, item, [&time](const ScheduleItem& each) { return each.slot.Contains(time); });
}

bool BaseSchedule::TryGetNextScheduleItem(const ScheduleItem& current, StageType stage, SkuValue sku,
                                          ScheduleItem& item) const {
    return FindItem(schedule, item, [&](const ScheduleItem& each) {
        // Slots without a concert are passed over: after slot 2, with none in slot 3, slot 4 is
        // the answer.
        return each.Index > current.Index && each.HasConcertFor(stage, sku);
    });
}

bool BaseSchedule::TryGetNextScheduleItem(const TimeSlot::Time& time, StageType stage, SkuValue sku,
                                          ScheduleItem& item) const {
    return FindItem(schedule, item, [&](const ScheduleItem& each) {
        return each.slot.beginTime > time && each.HasConcertFor(stage, sku);
    });
}

bool BaseSchedule::TryGetFirstScheduleItem(StageType stage, SkuValue sku, ScheduleItem& item) const {
    return FindItem(schedule, item, [&](const ScheduleItem& each) { return each.HasConcertFor(stage, sku); });
}

}  // namespace Quorvel::MultiplayerShared
