#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object/Routine.h"
#include "game/rewards/Reward.h"

namespace Quorvel {

/// The rewards that one mastery level or one career unlock grants as a whole. Content; main thread only.
struct RewardPackage {
    static void Describe(Engine::TypeBuilder<RewardPackage>& type);

    std::int32_t ID() const { return m_ID; }
    void SetID(std::int32_t id) { m_ID = id; }

    /// 0 when the package has no rewards array.
    int Count() const;
    /// Throws std::out_of_range outside 0 to Count() - 1.
    const Reward& operator[](int index) const;
    void Set(int index, Reward reward);

    bool ContainsReward(std::int32_t custoID) const;
    /// None for an index out of range.
    std::shared_ptr<CustomizationAsset> GetRewardCusto(int index) const;
    /// Nothing for an index out of range.
    void LoadRewardCusto(int index, Reward::LoadEvent callback) const;
    /// Ends at once for an index out of range, else runs the reward's load to its end.
    Engine::Routine LoadRewardCusto(int index, std::shared_ptr<CustomizationLoadResultReference> result) const;
    void ReleaseRewardCusto(int index) const;
    void ReleaseAllRewardCustos(int startIndex = 0) const;

    /// Absent differs from empty in content, though both hold no reward.
    std::optional<std::vector<Reward>> rewards;

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::int32_t m_ID = 0;
};

}  // namespace Quorvel
