#pragma once

#include <optional>
#include <string>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "game/enums/SortType.h"
#include "game/helpers/EnumUtils.h"
#include "game/songs/zr2024/Theme.h"

namespace Quorvel::ZR2024 {

/// The 2024 enumeration helpers: counting, parsing, splitting and the any-mode rule as in 2025; their own texts,
/// which are empty where a key has no translation; and the mapping between dance animations and genres.
class EnumUtils {
public:
    template <class E>
    static int EnumCount() {
        return Quorvel::EnumUtils::EnumCount<E>();
    }
    static int EnumCount(const Engine::TypeInfo& type) { return Quorvel::EnumUtils::EnumCount(type); }

    template <class E>
    static E ToEnum(std::string_view text) {
        return Quorvel::EnumUtils::ToEnum<E>(text);
    }

    template <class E>
    static std::vector<E> GetFlags(E mask) {
        return Quorvel::EnumUtils::GetFlags(mask);
    }

    static GameModes ReplaceAny(GameModes mode, GameModes replaceWith) {
        return Quorvel::EnumUtils::ReplaceAny(mode, replaceWith);
    }

    template <class E>
    static E RandomEnum();

    static std::string Localized(SortType sortType);
    static std::string Localized(Genre genre);
    static std::string Localized(Difficulty difficulty);
    /// Whether "Common/Theme/<name>" has a translation, which goes to `localized`.
    static bool TryLocalize(Theme theme, std::string& localized);

    static Genre AnimationTypeToGenre(PersonalizableAnimationType type);
    static PersonalizableAnimationType GenreToAnimationType(Genre genre);
};

}  // namespace Quorvel::ZR2024

#include "game/helpers/RandomUtils.h"

namespace Quorvel::ZR2024 {

template <class E>
E EnumUtils::RandomEnum() {
    return RandomUtils::RandomEnumValue<E>();
}

}  // namespace Quorvel::ZR2024
