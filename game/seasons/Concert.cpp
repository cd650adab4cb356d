/*
 * Checks songs against a concert's criteria and holds the planning's small helpers for concerts
 * and weekdays. The criteria checks are independent of each other, so a caller combines them
 * itself.
 */
#include "game/seasons/Concert.h"

#include <algorithm>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {
namespace {

bool AllowsText(const std::vector<std::string>& allowed, std::string_view text) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), text) != allowed.end();
}

}  // namespace

void Concert::Criteria::Describe(Engine::TypeBuilder<Criteria>& type) {
    type.Field("genres", &Criteria::genres);
    type.Field("themes", &Criteria::themes);
    type.Field("decade", &Criteria::decade);
    type.Field("timeless", &Criteria::timeless);
}

bool Concert::Criteria::IsGenreValid(std::string_view genre) const {
    return AllowsText(genres, genre);
}

bool Concert::Criteria::IsThemeValid(std::string_view theme) const {
    return AllowsText(themes, theme);
}

bool Concert::Criteria::IsYearValid(std::int32_t year) const {
    // Integer division cuts the year to its decade: 1987 / 10 * 10 gives 1980. A decade such as
    // 1985 would therefore match no year.
    return decade < 1 || decade == year / 10 * 10;
}

void Concert::Describe(Engine::TypeBuilder<Concert>& type) {
    type.Field("criteria", &Concert::criteria);
}

namespace EventTools {

bool IsValid(const std::shared_ptr<Concert>& concert) {
    return concert != nullptr && !concert->name.empty();
}

// Moves Sunday from 0 to 6 and the other days down by one, so Monday 1 becomes 0; IndexToDay
// reverses it. Neither checks its range.
int DayToIndex(int dayOfWeek) {
    return dayOfWeek == 0 ? 6 : dayOfWeek - 1;
}

int IndexToDay(int index) {
    return index == 6 ? 0 : index + 1;
}

}  // namespace EventTools

}  // namespace Quorvel::MultiplayerShared
