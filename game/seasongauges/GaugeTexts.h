#pragma once

#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/time/DateTime.h"

namespace Quorvel {

/// The texts that the season and showtime displays write: translations, a translated format with one number, the
/// two-digit form, and the length of the month that a span is measured against. Main thread only.
struct GaugeTexts {
    /// The term's text in the current language.
    static std::string Translate(const std::string& term, Engine::Edition edition);
    /// The term's text used as a format whose {0} is `value`; a broken translation shows as it stands.
    static std::string FormatTerm(const std::string& term, Engine::Edition edition, const std::string& value);
    /// At least two digits: 5 gives "05", 123 gives "123".
    static std::string D2(int value);
    /// "05:07" for 5 hours and 7 minutes.
    static std::string HoursAndMinutes(int hours, int minutes);
    static int DaysInMonthOf(const Engine::DateTime& time);
};

}  // namespace Quorvel
