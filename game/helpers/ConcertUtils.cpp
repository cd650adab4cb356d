/*
 * Picks a concert's display text by trying its genre list, then its theme list, then its own name,
 * so a lone genre wins over a lone theme.
 */
#include "game/helpers/ConcertUtils.h"

#include "engine/core/reflection/Enum.h"
#include "game/helpers/EnumUtils.h"

namespace Quorvel {

std::string ConcertUtils::GetLocalizedName(const std::string& name, const std::vector<std::string>& genres,
                                           const std::vector<std::string>& themes) {
    // A comma would let the parser merge several genres into one value.
    if (genres.size() == 1 && genres.front().find(',') == std::string::npos) {
        if (const std::optional<Genre> genre = Engine::ParseEnum<Genre>(genres.front())) {
            return EnumUtils::Localized(*genre);
        }
    }
    Theme theme = Theme::Love;
    if (themes.size() == 1 && EnumUtils::TryParseTheme(themes.front(), theme)) {
        return EnumUtils::Localized(theme);
    }
    return name;
}

}  // namespace Quorvel
