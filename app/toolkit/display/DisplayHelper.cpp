/*
 * Turns numbers into text in the culture of the current language, with an optional short unit. The
 * formatting methods go through CurrentCultureInfo, which caches a culture pointer in process
 * state and refreshes it on each language load. DisplayWithUnit divides the value by a power of
 * 1000, formats the rest and appends the matching unit.
 */
#include "app/toolkit/display/DisplayHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Culture.h"
#include "framework/localization/Localization.h"

namespace QBGame::UI::Utils {
namespace {

struct CultureCache {
    const Engine::Culture* culture = nullptr;
};

CultureCache& Cache() {
    return Engine::ProcessState<CultureCache>();
}

/// The thousand-power of a value, at least 0: negative values, zero and infinities have none.
int ThousandsExponent(double value) {
    // For 1500 the quotient is about 1.06, which floors to 1. For 0.5 it is about -0.1, which
    // floors to -1 and is raised to 0 below.
    const double exponent = std::floor(std::log(value) / std::log(1000.0));
    // The logarithm of a negative value is NaN and that of zero is minus infinity; converting
    // either to int would be undefined.
    if (!std::isfinite(exponent)) {
        return 0;
    }
    return std::max(0, static_cast<int>(exponent));
}

}  // namespace

const Engine::Culture& DisplayHelper::CurrentCultureInfo() {
    // The null pointer also marks that the language event has no subscription yet, so the handler
    // is added once, on first use.
    if (Cache().culture == nullptr) {
        OnLoadLanguage();
        ZADidaz::Localization::OnLoadLanguage().Subscribe(&DisplayHelper::OnLoadLanguage);
    }
    return *Cache().culture;
}

const Engine::Culture& DisplayHelper::GetCurrentCultureInfo() {
    return Engine::Culture::ForLanguage(ZADidaz::Localization::GetLanguageAsSystemLanguage());
}

void DisplayHelper::OnLoadLanguage() {
    // Keeps a pointer to the culture, so the referenced object must outlive the cache entry.
    Cache().culture = &GetCurrentCultureInfo();
}

std::string DisplayHelper::DisplayWithThousandsSeparator(int64_t value, std::string_view format) {
    return CurrentCultureInfo().Format(value, format);
}

std::string DisplayHelper::DisplayWithThousandsSeparator(double value, std::string_view format) {
    return CurrentCultureInfo().Format(value, format);
}

std::string DisplayHelper::DisplayWithUnit(double value, std::string_view format, std::string_view intFormat,
                                           std::string_view unitSeparator) {
    const int exponent = ThousandsExponent(value);
    const double scaled = value / std::pow(1000.0, exponent);
    // 2,000,000 scales to exactly 2 and takes intFormat, while 1,500 scales to 1.5 and takes
    // format.
    const std::string_view chosen = std::floor(scaled) == scaled ? intFormat : format;
    std::string text = CurrentCultureInfo().Format(scaled, chosen);
    text += unitSeparator;
    if (exponent < static_cast<int>(s_UnitNames.size())) {
        text += s_UnitNames[exponent];
        return text;
    }
    // Past the named units come two letters, counted in base 26. 2.5e15 has exponent 5, so index 0
    // and "aa"; exponent 6 gives "ab" and exponent 31, index 26, gives "ba".
    const int index = exponent - static_cast<int>(s_UnitNames.size());
    text += static_cast<char>('a' + index / 26);
    text += static_cast<char>('a' + index % 26);
    return text;
}

std::string DisplayHelper::DisplayWithUnit(int64_t value) {
    return DisplayWithUnit(static_cast<double>(value), "F1", "", "");
}

std::string DisplayHelper::DisplayWithUnit(float value) {
    return DisplayWithUnit(static_cast<double>(value), "F1", "", "");
}

}  // namespace QBGame::UI::Utils
