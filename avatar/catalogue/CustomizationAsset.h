#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "avatar/catalogue/AssetLoads.h"
#include "avatar/model/CustoTypes.h"
#include "engine/content/AssetReference.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel {

/// Anything a player can put on a 2025 avatar: a face shape, an accessory, a chroma or a title. Each lives in a data
/// asset of its own, set with the content, and the catalogue loads it on demand; the program never changes one. The
/// static rules say, by id, whether an item is locked, offered or new for the current player. Its data asset holds it
/// by `shared_ptr`; a load that ends after the asset is gone calls nobody back. Main thread only.
class CustomizationAsset : public std::enable_shared_from_this<CustomizationAsset> {
public:
    enum class Type : std::int32_t { None = -1, Blendshape = 0, Accessory = 1, Chroma = 2, Title = 4 };

    /// The asset and how its icon load went.
    using LoadIconEvent =
        std::function<void(CustomizationAsset&, const AsyncOperationResult<Engine::Ref<Engine::Sprite>>&)>;

    static void Describe(Engine::TypeBuilder<CustomizationAsset>& type);

    virtual ~CustomizationAsset() = default;

    virtual Type CustoType() const = 0;
    /// The name a player reads: the term "AvatarCustomization/Items/" + `Name`; none when the terms lack it.
    virtual std::optional<std::string> Localized() const;
    /// Null while a started load is in flight; an unstarted one is finished on the spot.
    virtual Engine::Ref<Engine::Sprite> GetCustoIcon();
    /// The reward icon when one is set, else the item's icon.
    virtual Engine::Ref<Engine::Sprite> GetRewardIcon();
    /// Calls back when the icon is loaded; at once, with the status None and no sprite, when the asset has none.
    virtual void LoadCustoIcon(LoadIconEvent callback);
    virtual void LoadRewardIcon(LoadIconEvent callback);
    virtual bool IsCustoIconLoaded() const { return custoIcon.Operation() != nullptr; }
    /// Only the reward icon itself counts, not the icon it falls back on.
    virtual bool IsRewardIconLoaded() const { return rewardIcon.Operation() != nullptr; }
    /// The catalogue releases the asset: its icons go too.
    virtual void OnRelease();

    void ReleaseCustoIcon() { AssetLoads::ReleaseAssetRef(custoIcon); }
    void ReleaseRewardIcon();

    /// For authoring content: the name and the id that goes with it.
    void SetName(std::string name);
    bool IsNameValid(std::string_view name) const;

    static bool IsInDatabase(std::int32_t id);
    static bool IsLocked(std::int32_t id);
    /// Offered at all: locked items are, except rewards of a seasonal mastery outside its season.
    static bool IsValid(std::int32_t id);
    static bool IsValidAndUnlocked(std::int32_t id) { return IsValid(id) && !IsLocked(id); }
    static bool IsCareerSpecific(std::int32_t id);
    static bool IsZRMAReward(std::int32_t id);
    /// Unlocked and listed among the player's new items.
    static bool IsNew(std::int32_t id);
    static void SetNew(std::int32_t id, bool value);
    /// False for the types drawn by textures alone, which have no props.
    static bool HasModelType(AccessoryType type);

    std::string Name;
    std::int32_t CustoID = 0;
    bool IsEmpty = false;
    Engine::AssetReference custoIcon;
    Engine::AssetReference rewardIcon;

private:
    Engine::AssetReference& RewardIconOrFallback() { return rewardIcon.IsSet() ? rewardIcon : custoIcon; }
    void LoadIcon(Engine::AssetReference& reference, LoadIconEvent callback);
};

}  // namespace Quorvel
