#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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
};

}  // namespace Quorvel::ZR2024
