/*
 * Sets up a pooled tile for one step entirely through Init, since the pool callbacks do nothing.
 * Whatever Init skips, such as an unset reference, keeps its state from the previous use.
 */
#include "game/seasongauges/ZRMARewardTile.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMARewardTile> c_ZRMARewardTileType("Quorvel.ZRMARewardTile");

// Lets a layout leave out any of the marker objects.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void ZRMARewardTile::Describe(Engine::TypeBuilder<ZRMARewardTile>& type) {
    type.Field("checkMark", &ZRMARewardTile::checkMark);
    type.Field("lockObject", &ZRMARewardTile::lockObject);
    type.Field("lastUnlockedImage", &ZRMARewardTile::lastUnlockedImage);
    type.Field("giftIcon", &ZRMARewardTile::giftIcon);
    type.Field("progressBar", &ZRMARewardTile::progressBar);
    type.Field("rewardName", &ZRMARewardTile::rewardName);
    type.Field("isTopReward", &ZRMARewardTile::isTopReward);
}

void ZRMARewardTile::Init(bool unlocked, bool lastUnlocked, float valueNeeded, float previousStepValueNeeded,
                          float currentValue, Engine::Transform* parent, const std::optional<std::string>& name,
                          Engine::Sprite* image) {
    const bool edition2025 = GetEdition() != Engine::Edition::ZR2024;
    if (parent != nullptr) {
        GetTransform()->SetParent(parent, false);
    }
    Show(checkMark, unlocked);
    Show(lockObject, !unlocked);
    if (edition2025) {
        Show(lastUnlockedImage, lastUnlocked);
    }
    if (rewardName) {
        // A missing name writes empty text, so a reused tile does not keep an older one.
        rewardName->SetText(name.value_or(""));
    }
    if (giftIcon) {
        giftIcon->SetSprite(image);
        if (edition2025) {
            // Written in both cases, so a tile dimmed earlier turns opaque again once unlocked.
            giftIcon->SetAlpha(unlocked || isTopReward ? 1.0f : 0.5f);
        }
    }
    if (!progressBar) {
        return;
    }
    // Equal needs, such as a first step at 0, would divide by zero; the step counts as full.
    if (valueNeeded == previousStepValueNeeded) {
        progressBar->SetFillAmount(1.0f);
        return;
    }
    // 250 between 200 and 300 gives 0.5; 150 gives -0.5, as the ratio is not clamped here.
    progressBar->SetFillAmount((currentValue - previousStepValueNeeded) / (valueNeeded - previousStepValueNeeded));
}

}  // namespace Quorvel
