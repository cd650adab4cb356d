#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/pools/IPoolable.h"

namespace Quorvel {

/// One level step of the season mastery on the season gauge: ticked or locked, the last reached step marked, and a
/// bar for the progress from the step before. A locked step's icon is half transparent unless it is the top reward;
/// the 2024 tile has no mark and leaves the icon's alpha alone. Pooled by `ZRMAMasteryGauge`. Main thread only.
class ZRMARewardTile : public Engine::Behaviour, public IPoolable {
public:
    static void Describe(Engine::TypeBuilder<ZRMARewardTile>& type);

    void Init(bool unlocked, bool lastUnlocked, float valueNeeded, float previousStepValueNeeded, float currentValue,
              Engine::Transform* parent, const std::optional<std::string>& name, Engine::Sprite* image);

    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}

    Engine::Ref<Engine::GameObject> checkMark;
    Engine::Ref<Engine::GameObject> lockObject;
    /// 2025 only.
    Engine::Ref<Engine::GameObject> lastUnlockedImage;
    Engine::Ref<Engine::Image> giftIcon;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Text> rewardName;
    /// 2025 only: a locked top reward keeps an opaque icon.
    bool isTopReward = false;
};

}  // namespace Quorvel
