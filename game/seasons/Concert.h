#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "game/seasons/BaseEventItem.h"

namespace Quorvel::MultiplayerShared {

/// One concert of the festival planning: a name and the songs it plays.
class Concert : public BaseEventItem {
public:
    /// Which songs a concert plays. Empty lists and a decade of 0 or below allow anything; texts compare exactly.
    struct Criteria {
        static void Describe(Engine::TypeBuilder<Criteria>& type);

        bool HasGenres() const { return !genres.empty(); }
        bool IsGenreValid(std::string_view genre) const;
        bool HasThemes() const { return !themes.empty(); }
        bool IsThemeValid(std::string_view theme) const;
        bool HasDecade() const { return decade > 0; }
        bool IsYearValid(std::int32_t year) const;

        std::vector<std::string> genres;
        std::vector<std::string> themes;
        std::int32_t decade = 0;  // its first year, as 1980
        bool timeless = false;
    };

    static void Describe(Engine::TypeBuilder<Concert>& type);

    Concert() = default;

    Criteria criteria;
};

/// Small helpers of the planning.
namespace EventTools {

/// A stage has a concert in a slot exactly when this holds: one exists and has a name.
bool IsValid(const std::shared_ptr<Concert>& concert);
/// The position in a week that starts on Monday: Sunday is 6.
int DayToIndex(int dayOfWeek);
int IndexToDay(int index);

}  // namespace EventTools

}  // namespace Quorvel::MultiplayerShared
