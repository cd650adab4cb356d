#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Culture;
}

namespace QBGame::UI::Utils {

/// Formats numbers in the display culture of the current language, and shortens large counts with a unit of a power
/// of a thousand: 1.5k, 2M, 1aa. The culture is looked up once and again after every language load. Main thread only.
class DisplayHelper {
public:
    static const Engine::Culture& CurrentCultureInfo();
    /// That of the current language; the invariant culture for a language that is none the platform knows.
    static const Engine::Culture& GetCurrentCultureInfo();

    static std::string DisplayWithThousandsSeparator(int64_t value, std::string_view format);
    static std::string DisplayWithThousandsSeparator(double value, std::string_view format);

    /// Negative values, and those below 1000, get no unit. `intFormat` serves where the scaled value is whole.
    static std::string DisplayWithUnit(double value, std::string_view format, std::string_view intFormat,
                                       std::string_view unitSeparator);
    static std::string DisplayWithUnit(int64_t value);
    static std::string DisplayWithUnit(float value);

private:
    static void OnLoadLanguage();

    static constexpr std::array<std::string_view, 5> s_UnitNames{"", "k", "M", "B", "T"};
};

}  // namespace QBGame::UI::Utils
