#pragma once

#include "avatar/catalogue/ICustoRewards.h"
#include "engine/core/object/Ref.h"

namespace Quorvel {

class RewardManager;

/// The reward manager's answers in the form that the customisation catalogue asks for. The manager owns it; an
/// answer after the manager is gone is the one for no manager. Main thread only.
class RewardManagerCustoRewards : public ICustoRewards {
public:
    explicit RewardManagerCustoRewards(RewardManager& manager);

    bool HasMasteriesPackages() const override;
    std::optional<MasteryGrant> TryGetMasteryForCusto(std::int32_t id) const override;
    bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const override;
    bool IsForCurrentSeason(std::int32_t masteryId) const override;
    bool IsInCareerPackage(std::int32_t id) const override;
    bool IsCareerCustomizationUnlocked(std::int32_t id) const override;
    Engine::Ref<Engine::Sprite> MasteryIconForCusto(std::int32_t masteryId, std::int32_t id) const override;

private:
    Engine::Ref<RewardManager> m_Manager;
};

}  // namespace Quorvel
