/*
 * Registers the weekday field and orders schedules by weekday, so a list of regular schedules can
 * be sorted.
 */
#include "game/seasons/RegularSchedule.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void RegularSchedule::Describe(Engine::TypeBuilder<RegularSchedule>& type) {
    type.Field("dayOfWeek", &RegularSchedule::dayOfWeek);
}

int RegularSchedule::CompareTo(const BaseEventItem& other) const {
    // The order depends on the other item's dynamic type: anything that fails this cast is
    // compared by the base class.
    if (const auto* regular = dynamic_cast<const RegularSchedule*>(&other)) {
        const int mine = EventTools::DayToIndex(static_cast<int>(dayOfWeek));
        const int theirs = EventTools::DayToIndex(static_cast<int>(regular->dayOfWeek));
        return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
    }
    return BaseEventItem::CompareTo(other);
}

}  // namespace Quorvel::MultiplayerShared
