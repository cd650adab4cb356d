#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel::MultiplayerShared {
struct SeasonSkuConfig;
}  // namespace Quorvel::MultiplayerShared

namespace Quorvel::ZR2024 {

class UnlockablePersonalization;

/// What the 2024 unlock rules ask of the 2024 masteries manager, which registers itself with `SetInstance` and may be
/// missing, and of the 2024 backend session, which publishes its season configuration. Main thread only.
class IPersonalizationMasteries {
public:
    /// The mastery whose level steps grant an item: its id and whether it is the seasonal one.
    struct Mastery {
        std::int32_t id = -1;
        bool seasonal = false;
    };

    /// What a locked item waits for, as its information bubble tells it.
    struct Requirement {
        std::string masteryName;
        int level = 0;                     // the level of the mastery that grants the item
        float progress = 0.0f;             // how far the player is through the current level, from 0 to 1
        Engine::Ref<Engine::Sprite> icon;  // of the player's current level; null without icons
        Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    using SeasonsSource = std::function<std::shared_ptr<MultiplayerShared::SeasonSkuConfig>()>;

    virtual ~IPersonalizationMasteries() = default;

    static std::shared_ptr<IPersonalizationMasteries> Instance();
    static void SetInstance(std::weak_ptr<IPersonalizationMasteries> masteries);
    /// The 2024 session's season configuration; null before it was received, or without a source.
    static std::shared_ptr<MultiplayerShared::SeasonSkuConfig> SeasonsSkuConfig();
    static void SetSeasonsSource(SeasonsSource source);

    virtual std::optional<Mastery> GetMasteryFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const = 0;
    /// The id of the reward package that holds the item.
    virtual std::optional<std::int32_t> GetPackageFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const = 0;
    /// The player's saved progress in the mastery reaches the step that grants the package.
    virtual bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const = 0;
    /// The mastery level that grants the item and the player's way there; none when no mastery grants it.
    virtual std::optional<Requirement> GetRequirement(const UnlockablePersonalization& /*item*/) const {
        return std::nullopt;
    }
};

}  // namespace Quorvel::ZR2024
