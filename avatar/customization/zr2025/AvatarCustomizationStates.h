#pragma once

#include <cstdint>

namespace Quorvel {

/// The six pages of the 2025 customisation screen.
enum class AvatarCustomizationState : std::uint8_t {
    Categories = 0,
    SubCategories = 1,
    Assets = 2,
    ColorsAndChromas = 3,
    Random = 4,
    ConfirmQuit = 5,
};

/// One value per allowed page change, each with its own transition timeline in the layout. The entries into
/// `Random` and `ConfirmQuit` are requested by a host that offers those controls.
enum class AvatarCustomizationTransition : std::uint8_t {
    CategoriesToSubCategories = 0,
    CategoriesToAssets = 1,
    CategoriesToRandom = 2,
    CategoriesToConfirmQuit = 3,
    SubCategoriesToCategories = 4,
    SubCategoriesToAssets = 5,
    SubCategoriesToColors = 6,
    SubCategoriesToRandom = 7,
    AssetsToCategories = 8,
    AssetsToSubCategories = 9,
    AssetsToColors = 10,
    AssetsToRandom = 11,
    ColorsToAssets = 12,
    ColorsToSubCategories = 13,
    ColorsToRandom = 14,
    RandomToCategories = 15,
    ConfirmQuitToCategories = 16,
    None = 17,
};

}  // namespace Quorvel
