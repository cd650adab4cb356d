#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "avatar/model/CustoTypes.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/TypeInfo.h"
#include "game/enums/GameEnums.h"
#include "game/enums/SortType.h"
#include "game/songs/Difficulty.h"
#include "game/songs/Genre.h"
#include "game/songs/Theme.h"

namespace Quorvel {

/// Counts, parses, splits and localises enumeration values. The texts come from the current language; a key without
/// a translation shows as "#" and the key. Stateless; main thread only.
class EnumUtils {
public:
    template <class E>
    static int EnumCount() {
        return static_cast<int>(Engine::EnumValues<E>().size());
    }

    /// The number of declared values of an enumeration type; throws for another kind of type.
    static int EnumCount(const Engine::TypeInfo& type);

    /// A name in any case, or a number; anything else throws.
    template <class E>
    static E ToEnum(std::string_view text) {
        if (const std::optional<E> value = Engine::ParseEnum<E>(text, true)) {
            return *value;
        }
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    }

    /// The declared values without a bit outside the mask, lowest first as unsigned numbers; a zero value is always
    /// among them.
    template <class E>
    static std::vector<E> GetFlags(E mask) {
        if constexpr (!std::is_enum_v<E>) {
            throw std::invalid_argument("Type should be an enum");
        } else {
            const auto bits = static_cast<std::uint64_t>(mask);
            std::vector<E> flags;
            for (const E value : Engine::EnumValues<E>()) {
                if ((static_cast<std::uint64_t>(value) & ~bits) == 0) {
                    flags.push_back(value);
                }
            }
            std::stable_sort(flags.begin(), flags.end(), [](E left, E right) {
                return static_cast<std::uint64_t>(left) < static_cast<std::uint64_t>(right);
            });
            return flags;
        }
    }

    static GameModes ReplaceAny(GameModes mode, GameModes replaceWith) {
        return mode == GameModes::Any ? replaceWith : mode;
    }

    /// The exact name or a number; else "Sad" gives Deep and "Festive" Party, the names of older catalogues. Any
    /// other text gives Love and false.
    static bool TryParseTheme(std::string_view text, Theme& theme);

    static std::string Localized(Genre genre);
    /// A theme without a term shows its name and "_NO_LOC", untranslated.
    static std::string Localized(Theme theme);
    static std::string Localized(SortType sortType);
    static std::string Localized(Difficulty difficulty);
    /// Empty for Count and any value without a term.
    static std::string Localized(AccessoryType type);

protected:
    static std::string Translate(const std::string& key);
};

}  // namespace Quorvel
