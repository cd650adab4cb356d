#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

class Accessory;
class AccessoriesDatabase;
class AvatarModel;
class CustomizationAssetsDatabase;
class GameConfig;
class ICustoAssetsSubDatabase;
enum class AccessoryType : std::uint8_t;

/// Draws random looks into an `AvatarModel`: a blend shape per blend-shape type, an accessory per accessory type with
/// its colours or chroma, and a title, using only items the player may wear and that are not blacklisted, weighted
/// by the game configuration's chances, and never two incompatible accessories (unless a draw falls back). Every
/// draw comes from the engine's shared random source, so a fixed seed gives the same looks. A run only adds or
/// replaces what it draws; where it draws colours for a type it drops that type's chroma, so that an earlier run's
/// chroma does not hide them. Player controllers and the random screen use it. Main thread only.
class AvatarRandomizer {
public:
    AvatarRandomizer(CustomizationAssetsDatabase& catalogue, const GameConfig* config);

    /// Each drawn accessory is taken from the catalogue on the spot.
    void Randomize(AvatarModel& model);
    /// Loads each drawn accessory before its colours are drawn; ends early when the catalogue goes.
    static Engine::Routine RandomizeAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                          std::shared_ptr<AvatarModel> model);

    void RandomizeBlendshapes(AvatarModel& model) const;
    /// `Skin` first, then the other types in a shuffled order, each with its colours or chroma.
    void RandomizeAccessories(AvatarModel& model);
    /// The same, loading each drawn accessory before its colours or chroma are drawn.
    static Engine::Routine RandomizeAccessoriesAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                                     std::shared_ptr<AvatarModel> model);
    static Engine::Routine RandomizeColorsAndChromasAsync(Engine::Ref<CustomizationAssetsDatabase> catalogue,
                                                          std::shared_ptr<AvatarModel> model, std::int32_t accessoryID);
    void RandomizeTitle(AvatarModel& model) const;
    /// The accessory types after `Skin`, shuffled.
    std::vector<AccessoryType> ShuffledAccessoryTypes() const;
    /// Stores the drawn accessory and adds it to `selectedIDs`; false when the type has nothing to offer.
    /// `forceEmpty` tells that the empty chance chose the type's empty asset.
    bool TryRandomizeAccessory(AvatarModel& model, AccessoryType type, std::vector<std::int32_t>& selectedIDs,
                               bool& forceEmpty) const;
    /// With `alwaysDrawColors`, as the synchronous form does, colours are drawn where no chroma is, even for an
    /// accessory without a free colour; the routine draws them only for one that has one.
    void RandomizeColorsAndChromas(AvatarModel& model, const Accessory& accessory, bool alwaysDrawColors) const;
    void RandomizeChroma(AvatarModel& model, const Accessory& accessory) const;
    /// Drops the type's chroma, then draws one colour per palette of the type.
    void RandomizeColors(AvatarModel& model, AccessoryType type) const;

private:
    bool IsEligible(std::int32_t id) const;
    /// Whether `id` cannot be worn with one of the accessories drawn so far.
    bool ContainsIncompatible(const std::vector<std::int32_t>& selectedIDs, std::int32_t id) const;
    AccessoriesDatabase* AccessoriesOf(AccessoryType type) const;

    CustomizationAssetsDatabase& m_Catalogue;
    const GameConfig* m_Config = nullptr;
};

}  // namespace Quorvel
