/*
 * Implements what avatar items of every kind share: icons, names and ids, and their unlocked and
 * new states. Icons load through asset references, with callbacks that do not keep the item alive.
 * The state queries work on bare ids, so the item need not be loaded: locking is asked of the
 * reward manager, and the list of new items lives in the current save. IsValid, IsNew and SetNew
 * all build on IsLocked, so a change there reaches them too.
 */
#include "avatar/catalogue/CustomizationAsset.h"

#include <fmt/format.h>

#include <algorithm>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoRewards.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {
namespace {

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Returns the save's own list by reference, so adding or erasing through it changes the save data
// directly.
std::vector<std::int32_t>& NewItems() {
    return CurrentSave().saveSharedReadable.newPersonalizations;
}

}  // namespace

void CustomizationAsset::Describe(Engine::TypeBuilder<CustomizationAsset>& type) {
    type.Field("Name", &CustomizationAsset::Name);
    type.Field("CustoID", &CustomizationAsset::CustoID);
    type.Field("IsEmpty", &CustomizationAsset::IsEmpty);
    type.Field("custoIcon", &CustomizationAsset::custoIcon);
    type.Field("rewardIcon", &CustomizationAsset::rewardIcon);
}

// Looks the item up by its Name, so renaming an item also changes which translation it finds.
std::optional<std::string> CustomizationAsset::Localized() const {
    return Engine::Terms::TryTranslate("AvatarCustomization/Items/" + Name);
}

Engine::Ref<Engine::Sprite> CustomizationAsset::GetCustoIcon() {
    return AssetLoads::GetAsset<Engine::Sprite>(custoIcon);
}

// Goes through the same choice of reference as LoadRewardIcon, so both forms give the same icon.
Engine::Ref<Engine::Sprite> CustomizationAsset::GetRewardIcon() {
    return AssetLoads::GetAsset<Engine::Sprite>(RewardIconOrFallback());
}

void CustomizationAsset::LoadCustoIcon(LoadIconEvent callback) {
    LoadIcon(custoIcon, std::move(callback));
}

void CustomizationAsset::LoadRewardIcon(LoadIconEvent callback) {
    LoadIcon(RewardIconOrFallback(), std::move(callback));
}

void CustomizationAsset::LoadIcon(Engine::AssetReference& reference, LoadIconEvent callback) {
    // An asset without an icon is not broken: there is nothing to load, and the answer says so without an error.
    if (!reference.IsSet()) {
        if (callback) {
            callback(*this, {Engine::AssetStatus::None, nullptr});
        }
        return;
    }
    // Without a callback the load is still started, which lets callers fetch an icon ahead of its
    // use.
    if (!callback) {
        AssetLoads::LoadAssetAsync<Engine::Sprite>(reference, nullptr);
        return;
    }
    // The callback receives the item by reference, so it is dropped when the item is gone by the
    // time the load completes. Holding the item weakly keeps a pending load from extending its
    // life.
    AssetLoads::LoadAssetAsync<Engine::Sprite>(
        reference,
        [self = weak_from_this(), callback](const AsyncOperationResult<Engine::Ref<Engine::Sprite>>& result) {
            if (const std::shared_ptr<CustomizationAsset> asset = self.lock()) {
                callback(*asset, result);
            }
        });
}

void CustomizationAsset::OnRelease() {
    ReleaseCustoIcon();
    ReleaseRewardIcon();
}

// Releases only the item's own reward icon, not the fallback that may have been shown in its
// place.
void CustomizationAsset::ReleaseRewardIcon() {
    if (rewardIcon.IsSet()) {
        AssetLoads::ReleaseAssetRef(rewardIcon);
    }
}

// The id is derived from the name, so both are set together; writing Name alone would make
// IsNameValid fail.
void CustomizationAsset::SetName(std::string name) {
    Name = std::move(name);
    CustoID = CustomizationAssetsDatabase::GetIdForName(Name);
}

// Checks the stored id as well as the name, which catches an id that no longer matches its name.
bool CustomizationAsset::IsNameValid(std::string_view name) const {
    return Name == name && CustoID == CustomizationAssetsDatabase::GetIdForName(name);
}

bool CustomizationAsset::IsInDatabase(std::int32_t id) {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return catalogue && catalogue->ContainsID(id);
}

// An item is locked only when a reward source claims it and has not granted it yet. The mastery is
// asked first and its answer is final, so career packages count only for items without a mastery.
// With no reward manager, or no source for the id, the item is unlocked.
bool CustomizationAsset::IsLocked(std::int32_t id) {
    const std::shared_ptr<ICustoRewards> rewards = ICustoRewards::Instance();
    if (!rewards) {
        return false;
    }
    if (const auto grant = rewards->TryGetMasteryForCusto(id)) {
        return !rewards->HasUnlockedPersonalization(grant->masteryId, grant->packageId);
    }
    if (rewards->IsInCareerPackage(id)) {
        return !rewards->IsCareerCustomizationUnlocked(id);
    }
    return false;
}

// Tells whether an item may be offered, which is not the same as owning it. Unlocked items pass at
// once; a locked one fails only when its mastery belongs to another season. Items locked by a
// career package have no mastery grant here and therefore pass.
bool CustomizationAsset::IsValid(std::int32_t id) {
    if (!IsLocked(id)) {
        return true;
    }
    const std::shared_ptr<ICustoRewards> rewards = ICustoRewards::Instance();
    const auto grant = rewards ? rewards->TryGetMasteryForCusto(id) : std::nullopt;
    return !grant || rewards->IsForCurrentSeason(grant->masteryId);
}

bool CustomizationAsset::IsCareerSpecific(std::int32_t id) {
    const std::shared_ptr<ICustoRewards> rewards = ICustoRewards::Instance();
    return rewards && rewards->IsInCareerPackage(id);
}

bool CustomizationAsset::IsZRMAReward(std::int32_t id) {
    const std::shared_ptr<ICustoRewards> rewards = ICustoRewards::Instance();
    // False both without a reward manager and without packages, so the single test below also
    // guards the use of rewards.
    const bool hasPackages = rewards && rewards->HasMasteriesPackages();
    Engine::Log::Info(fmt::format("QB_IsZRMAReward - rewardManager null? {}, masteriesPackages null? {}",
                                  TrueOrFalse(!rewards), TrueOrFalse(!hasPackages)));
    if (!hasPackages) {
        return false;
    }
    const auto grant = rewards->TryGetMasteryForCusto(id);
    return grant && grant->category == MasteryCategory::ZRMA;
}

// A locked item is not reported as new even if the save lists it; the mark shows once the item is
// unlocked.
bool CustomizationAsset::IsNew(std::int32_t id) {
    if (IsLocked(id)) {
        return false;
    }
    const std::vector<std::int32_t>& items = NewItems();
    return std::find(items.begin(), items.end(), id) != items.end();
}

void CustomizationAsset::SetNew(std::int32_t id, bool value) {
    const bool isNew = IsNew(id);
    std::vector<std::int32_t>& items = NewItems();
    if (value && !isNew) {
        items.push_back(id);
    } else if (!value && isNew) {
        // The search cannot miss here, because isNew is true only when the id is in this list;
        // erasing the end iterator would be undefined.
        items.erase(std::find(items.begin(), items.end(), id));
    }
}

// Pupils, eyelashes and nails are the types without a model; a type added later counts as having
// one unless it is excluded here.
bool CustomizationAsset::HasModelType(AccessoryType type) {
    return type != AccessoryType::Pupils && type != AccessoryType::Eyelashes && type != AccessoryType::Nails;
}

}  // namespace Quorvel
