#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/rewards/RewardPackage.h"

namespace Quorvel::DataAssets::Collections {

/// A content list of reward packages, indexed by package id and by the catalogue items that they hold once the reward
/// manager has run `Init`. `T` is the concrete list. Main thread only.
template <class T>
class BaseRewardPackagesList : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BaseRewardPackagesList>& type) {
        type.Field("items", &BaseRewardPackagesList::items);
    }

    /// The reward manager's list of this kind; null without a running reward manager.
    static Engine::Ref<T> GetInstance();

    int Count() const { return static_cast<int>(items.size()); }
    /// Throws std::out_of_range outside 0 to Count() - 1.
    const std::shared_ptr<RewardPackage>& operator[](int index) const { return items.at(Checked(index)); }
    void Set(int index, std::shared_ptr<RewardPackage> package) { items.at(Checked(index)) = std::move(package); }

    /// The first package of an id wins, with its items; an item held by several packages maps to the last of them.
    void Init() {
        _indexer.clear();
        _packageIDByCustoID.clear();
        for (std::size_t position = 0; position < items.size(); ++position) {
            const std::shared_ptr<RewardPackage>& package = items[position];
            if (!package || _indexer.contains(package->ID())) {
                continue;
            }
            _indexer[package->ID()] = position;
            if (package->rewards) {
                for (const Reward& reward : *package->rewards) {
                    _packageIDByCustoID[reward.CustoID] = package->ID();
                }
            }
        }
    }

    std::shared_ptr<RewardPackage> GetByID(std::int32_t id) const {
        const auto found = _indexer.find(id);
        return found != _indexer.end() && found->second < items.size() ? items[found->second] : nullptr;
    }

    bool ContainsCusto(std::int32_t custoID) const { return _packageIDByCustoID.contains(custoID); }

    /// The package that holds the item, or null.
    std::shared_ptr<RewardPackage> TryGetPackageForCusto(std::int32_t custoID) const {
        const auto found = _packageIDByCustoID.find(custoID);
        return found != _packageIDByCustoID.end() ? GetByID(found->second) : nullptr;
    }

    std::vector<std::shared_ptr<RewardPackage>> items;

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Package index out of range.");
        }
        return static_cast<std::size_t>(index);
    }

    std::map<std::int32_t, std::size_t> _indexer;
    std::map<std::int32_t, std::int32_t> _packageIDByCustoID;
};

}  // namespace Quorvel::DataAssets::Collections
