#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/object/Ref.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Quorvel {

/// The categories of 2025 masteries; `ZRMA` is the seasonal one.
enum class MasteryCategory { XP = 0, ZRMA = 1, Theme = 2, Mode = 3 };

/// What the customisation rules ask of the 2025 reward manager, which registers itself with `SetInstance` and may be
/// missing. Main thread only.
class ICustoRewards {
public:
    /// The mastery whose level steps grant the masteries package that holds an id.
    struct MasteryGrant {
        std::int32_t masteryId = -1;
        std::int32_t packageId = -1;
        MasteryCategory category = MasteryCategory::XP;
    };

    virtual ~ICustoRewards() = default;

    /// The reward manager that is registered and still alive; null otherwise.
    static std::shared_ptr<ICustoRewards> Instance();
    static void SetInstance(std::weak_ptr<ICustoRewards> rewards);

    virtual bool HasMasteriesPackages() const = 0;
    /// None when no masteries package holds the id, or no mastery grants that package.
    virtual std::optional<MasteryGrant> TryGetMasteryForCusto(std::int32_t id) const = 0;
    /// The player's saved progress in that mastery has reached the step that grants the package.
    virtual bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const = 0;
    /// Categories other than `ZRMA` always are; a seasonal one only while it is the current season's.
    virtual bool IsForCurrentSeason(std::int32_t masteryId) const = 0;
    virtual bool IsInCareerPackage(std::int32_t id) const = 0;
    /// True for an id in no career package, else whether its package was unlocked in the career.
    virtual bool IsCareerCustomizationUnlocked(std::int32_t id) const = 0;
    /// The icon of the level that grants the id, else the mastery's first level icon; null for an unknown mastery.
    virtual Engine::Ref<Engine::Sprite> MasteryIconForCusto(std::int32_t masteryId, std::int32_t id) const = 0;
};

}  // namespace Quorvel
