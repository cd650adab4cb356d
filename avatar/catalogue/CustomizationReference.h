#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/AssetReference.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

class CustomizationAsset;

/// One entry of a catalogue sub-database: the id of an asset, whether it stands for wearing nothing, the ids that
/// belong to it (the chromas of an accessory) and a reference to the data asset that holds it, loaded on demand.
/// Not loaded, loading (a load started, nothing recorded) or loaded (the data asset recorded). Main thread only.
struct CustomizationReference {
    static void Describe(Engine::TypeBuilder<CustomizationReference>& type);

    bool IsLoaded() const { return CustomizationVariable != nullptr; }
    /// Every entry matches a search.
    bool IsMatch(std::string_view) const { return true; }

    /// What a finished or current load gave: a missing data asset leaves the reference not loaded.
    void Record(Engine::Ref<Engine::DataAsset> variable, std::shared_ptr<CustomizationAsset> value);
    std::shared_ptr<CustomizationAsset> LoadedValue() const { return IsLoaded() ? m_Value : nullptr; }
    /// Lets the asset release its icons and graphic assets, forgets it and ends the load.
    void Release();

    std::int32_t CustoID = 0;
    bool IsEmpty = false;
    std::optional<std::vector<std::int32_t>> SubCustoIDs;
    Engine::AssetReference asset;
    Engine::Ref<Engine::DataAsset> CustomizationVariable;

private:
    std::shared_ptr<CustomizationAsset> m_Value;
};

}  // namespace Quorvel
