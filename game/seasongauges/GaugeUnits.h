#pragma once

#include <string>

#include "engine/core/object/Edition.h"

namespace Quorvel {

/// The terms of the time units that the season and showtime gauges write after a number; the 2024 line names them
/// differently.
struct GaugeUnits {
    static GaugeUnits Of(Engine::Edition edition);

    std::string Months;
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::string Seconds;
};

}  // namespace Quorvel
