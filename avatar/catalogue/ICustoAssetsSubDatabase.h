#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "avatar/catalogue/CustomizationLoadResult.h"
#include "engine/content/Asset.h"
#include "engine/core/object/Routine.h"

namespace Quorvel {

/// What the catalogue asks of a sub-database of any kind. Positions are indexes into its references; one outside
/// them is an error of the caller and throws std::out_of_range. Main thread only.
class ICustoAssetsSubDatabase {
public:
    virtual ~ICustoAssetsSubDatabase() = default;

    virtual int Count() const = 0;
    virtual Engine::Ref<Engine::DataAsset> DatabaseVariable() const = 0;
    virtual void SetDatabaseVariable(Engine::Ref<Engine::DataAsset> variable) = 0;
    virtual std::int32_t GetCustoID(int index) const = 0;
    virtual std::vector<std::int32_t> GetCustoIDs() const = 0;
    /// Nothing when the reference lists none.
    virtual std::optional<std::vector<std::int32_t>> GetSubCustoIDs(int index) const = 0;
    virtual std::int32_t GetDefaultID() const = 0;
    /// The first reference of the id; -1 when none.
    virtual int GetIndex(std::int32_t id) const = 0;
    virtual bool IsEmpty(int index) const = 0;
    virtual bool HasEmptyAsset(int& firstIndex) const = 0;
    virtual bool HasNew() const = 0;
    virtual bool HasNewSubCusto(int index) const = 0;
    virtual bool HasValidAndUnlocked(int& firstIndex) const = 0;
    /// A loaded asset answers at once; a new load answers when it completes, and only with a callback; a load
    /// already started answers at once with its current state, `Loading` while in flight.
    virtual void LoadAsset(int index, CustomizationLoadEvent callback) = 0;
    virtual Engine::Routine LoadAsset(int index, std::shared_ptr<CustomizationLoadResultReference> holder) = 0;
    virtual void LoadAssets(const CustomizationLoadEvent& callback) = 0;
    /// Loads on the spot when no load was started; nothing while a started one is in flight.
    virtual std::shared_ptr<CustomizationAsset> GetAsset(int index) = 0;
    virtual std::vector<std::shared_ptr<CustomizationAsset>> GetAssets() = 0;
    /// False for an asset that is not loaded, and for one that an avatar wears unless `releaseEquipped`.
    virtual bool ReleaseAsset(int index, bool releaseEquipped) = 0;
    virtual void ReleaseAssets(bool releaseEquipped) = 0;
    virtual bool IsAssetLoaded(int index) const = 0;
    /// Whether saved looks fall back on this sub-database's default id.
    virtual bool HasDefaultCusto() const = 0;

    /// The data asset that holds the asset, without keeping it.
    virtual Engine::Ref<Engine::DataAsset> GetDataAsset(int index) = 0;
    virtual std::vector<Engine::Ref<Engine::DataAsset>> GetDataAssets() = 0;
};

}  // namespace Quorvel
