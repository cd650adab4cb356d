#pragma once

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"
#include "game/seasons/BaseSchedule.h"

namespace Quorvel::MultiplayerShared {

/// The plan of one weekday, used on every date that no special schedule lists.
class RegularSchedule : public BaseSchedule {
public:
    static void Describe(Engine::TypeBuilder<RegularSchedule>& type);

    /// Against another regular schedule in a Monday-first week, against anything else by name.
    int CompareTo(const BaseEventItem& other) const override;

    Engine::DayOfWeek dayOfWeek = Engine::DayOfWeek::Monday;
};

}  // namespace Quorvel::MultiplayerShared
