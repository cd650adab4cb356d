/*
 * Turns numbers and term keys into display strings through stateless helpers, with FormatTerm
 * building on Translate and HoursAndMinutes on D2.
 */
#include "game/seasongauges/GaugeTexts.h"

#include <fmt/format.h>

#include "engine/core/text/Culture.h"
#include "game/terms/Term.h"

namespace Quorvel {

std::string GaugeTexts::Translate(const std::string& term, Engine::Edition edition) {
    return Term(term, edition).Localized();
}

std::string GaugeTexts::FormatTerm(const std::string& term, Engine::Edition edition, const std::string& value) {
    const std::string format = Translate(term, edition);
    try {
        return Engine::Culture::Invariant().FormatComposite(format, value);
    } catch (const Engine::FormatError&) {
        return format;
    }
}

// The sign is written apart because the width of two would count it: -5 gives "-05" here, where a
// plain {:02d} gives "-5".
std::string GaugeTexts::D2(int value) {
    if (value < 0) {
        return fmt::format("-{:02d}", -value);
    }
    return fmt::format("{:02d}", value);
}

std::string GaugeTexts::HoursAndMinutes(int hours, int minutes) {
    return D2(hours) + ":" + D2(minutes);
}

int GaugeTexts::DaysInMonthOf(const Engine::DateTime& time) {
    return Engine::DateTime::DaysInMonth(time.Year(), time.Month());
}

}  // namespace Quorvel
