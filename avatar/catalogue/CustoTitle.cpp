/*
 * Makes a title granted by a mastery answer icon requests with that mastery's icon, fetched from
 * the reward manager. Other titles fall through to the base class and its icon references. The
 * getters, loaders and loaded tests branch on the same condition, so they must change together.
 */
#include "avatar/catalogue/CustoTitle.h"

#include "avatar/catalogue/ICustoRewards.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Sprite.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoTitleVariable> c_CustoTitleVariableType("Quorvel.CustoTitleVariable");

}  // namespace

void CustoTitle::Describe(Engine::TypeBuilder<CustoTitle>& type) {
    type.Field("Term", &CustoTitle::Term);
    type.Field("MasteryID", &CustoTitle::MasteryID);
    type.Field("IsFromCareer", &CustoTitle::IsFromCareer);
}

Engine::Ref<Engine::Sprite> CustoTitle::GetCustoIcon() {
    return HasMastery() ? GetMasteryIcon() : CustomizationAsset::GetCustoIcon();
}

Engine::Ref<Engine::Sprite> CustoTitle::GetRewardIcon() {
    return HasMastery() ? GetMasteryIcon() : CustomizationAsset::GetRewardIcon();
}

// For a mastery title the callback runs before this returns; otherwise the base class decides when
// to answer.
void CustoTitle::LoadCustoIcon(LoadIconEvent callback) {
    if (HasMastery()) {
        AnswerWithMasteryIcon(callback);
        return;
    }
    CustomizationAsset::LoadCustoIcon(std::move(callback));
}

void CustoTitle::LoadRewardIcon(LoadIconEvent callback) {
    if (HasMastery()) {
        AnswerWithMasteryIcon(callback);
        return;
    }
    CustomizationAsset::LoadRewardIcon(std::move(callback));
}

// A mastery title counts as loaded because its icon needs no load, even when the icon turns out to
// be null.
bool CustoTitle::IsCustoIconLoaded() const {
    return HasMastery() || CustomizationAsset::IsCustoIconLoaded();
}

bool CustoTitle::IsRewardIconLoaded() const {
    return HasMastery() || CustomizationAsset::IsRewardIconLoaded();
}

Engine::Ref<Engine::Sprite> CustoTitle::GetMasteryIcon() const {
    const std::shared_ptr<ICustoRewards> rewards = ICustoRewards::Instance();
    if (!HasMastery() || !rewards) {
        return nullptr;
    }
    return rewards->MasteryIconForCusto(MasteryID, CustoID);
}

// The status is Succeeded even when no icon is found, so receivers must test the sprite itself.
void CustoTitle::AnswerWithMasteryIcon(const LoadIconEvent& callback) {
    if (callback) {
        callback(*this, {Engine::AssetStatus::Succeeded, GetMasteryIcon()});
    }
}

}  // namespace Quorvel
