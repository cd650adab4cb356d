#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoRewards.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {

/// A small catalogue in the form of the shipped one: two hats (one empty), two hair styles with two palettes, a
/// coat with two chromas, one of which cannot be loaded, and two titles. The game manager holds it.
class CatalogueFixture : public Testing::EngineFixture {
protected:
    void SetUp() override;

    static std::int32_t Id(const std::string& name) { return CustomizationAssetsDatabase::GetIdForName(name); }

    /// Records every answer.
    CustomizationLoadEvent Recorder() {
        return [this](const CustomizationLoadResult& result) { m_Answers.push_back(result); };
    }

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
    std::vector<CustomizationLoadResult> m_Answers;
};

/// Avatars that wear the ids they are given.
class FakeWearers : public ICustoWearers {
public:
    bool IsCustoIDEquipped(std::int32_t id) const override;

    std::vector<std::int32_t> worn;
};

/// A reward manager with one seasonal mastery (id 20, package 200) and one career package.
class FakeRewards : public ICustoRewards {
public:
    bool HasMasteriesPackages() const override { return true; }
    std::optional<MasteryGrant> TryGetMasteryForCusto(std::int32_t id) const override;
    bool HasUnlockedPersonalization(std::int32_t masteryId, std::int32_t packageId) const override;
    bool IsForCurrentSeason(std::int32_t masteryId) const override;
    bool IsInCareerPackage(std::int32_t id) const override;
    bool IsCareerCustomizationUnlocked(std::int32_t id) const override;
    Engine::Ref<Engine::Sprite> MasteryIconForCusto(std::int32_t masteryId, std::int32_t id) const override;

    std::int32_t seasonReward = 0;
    std::int32_t careerItem = 0;
    bool seasonReached = false;
    bool seasonCurrent = false;
    bool careerUnlocked = false;
};

}  // namespace Quorvel
