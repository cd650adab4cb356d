#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "game/seasons/RegularSchedule.h"
#include "game/seasons/SpecialSchedule.h"

namespace Quorvel::MultiplayerShared {

/// The festival planning file: a schedule for each weekday and special ones for listed dates.
struct Planning {
    static void Describe(Engine::TypeBuilder<Planning>& type);

    std::vector<std::shared_ptr<RegularSchedule>> regularSchedules;
    std::vector<std::shared_ptr<SpecialSchedule>> specialSchedules;
};

}  // namespace Quorvel::MultiplayerShared
