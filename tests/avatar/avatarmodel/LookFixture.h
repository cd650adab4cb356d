#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoRewards.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {

/// The shipped 2025 catalogue, held by the edition's game manager, for tests of looks and what builds them.
class LookFixture : public Testing::EngineFixture {
protected:
    void SetUp() override;

    static std::int32_t Id(const std::string& name) { return CustomizationAssetsDatabase::GetIdForName(name); }
    /// Whether the catalogue holds the asset of that id loaded.
    bool IsLoaded(std::int32_t id) const;
    /// Every id of a sub-database, in order.
    std::vector<std::int32_t> IdsOf(AccessoryType type) const;

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
};

/// A reward manager that locks the ids it is given and grants nothing else.
class LockingRewards : public ICustoRewards {
public:
    bool HasMasteriesPackages() const override { return false; }
    std::optional<MasteryGrant> TryGetMasteryForCusto(std::int32_t) const override { return std::nullopt; }
    bool HasUnlockedPersonalization(std::int32_t, std::int32_t) const override { return true; }
    bool IsForCurrentSeason(std::int32_t) const override { return true; }
    bool IsInCareerPackage(std::int32_t id) const override { return locked.contains(id); }
    bool IsCareerCustomizationUnlocked(std::int32_t id) const override { return !locked.contains(id); }
    Engine::Ref<Engine::Sprite> MasteryIconForCusto(std::int32_t, std::int32_t) const override { return nullptr; }

    std::set<std::int32_t> locked;
};

}  // namespace Quorvel
