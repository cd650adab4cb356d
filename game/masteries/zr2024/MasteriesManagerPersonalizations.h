#pragma once

#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"
#include "engine/core/object/Ref.h"

namespace Quorvel::ZR2024 {

class MasteriesManager;

/// The 2024 masteries manager's answers in the form that the personalisation rules ask for. The manager owns it; an
/// answer after the manager is gone is the one for no manager. Main thread only.
class MasteriesManagerPersonalizations : public IPersonalizationMasteries {
public:
    explicit MasteriesManagerPersonalizations(MasteriesManager& manager);

    std::optional<Mastery> GetMasteryFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const override;
    std::optional<std::int32_t> GetPackageFromUnlockablePersonalization(
        const UnlockablePersonalization& item) const override;
    bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const override;
    std::optional<Requirement> GetRequirement(const UnlockablePersonalization& item) const override;

private:
    Engine::Ref<MasteriesManager> m_Manager;
};

}  // namespace Quorvel::ZR2024
