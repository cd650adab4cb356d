#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationReference.h"
#include "engine/content/AssetReference.h"

namespace Quorvel {

/// How a catalogue load answered. Every load answers once with one of these, also a failed one and one for an id
/// that the catalogue does not know.
struct CustomizationLoadResult {
    enum class LoadStatus : std::int32_t { Loading = 0, Loaded = 1, Failed = 2, Invalid = 3 };

    /// (Invalid, 0, nothing): the answer for an unknown id.
    static CustomizationLoadResult Invalid() { return {LoadStatus::Invalid, 0, nullptr}; }

    /// From a load of the reference, finished or not; what the load gave is recorded in the reference.
    template <class TVariable>
    static CustomizationLoadResult Create(CustomizationReference& reference, const Engine::AssetOperation& load) {
        const Engine::Ref<TVariable> variable = load.Result().template As<TVariable>();
        reference.Record(variable, variable ? variable->Value() : nullptr);
        return {StatusOf(load), reference.CustoID, reference.LoadedValue()};
    }

    /// Throws std::invalid_argument for a reference that is not loaded.
    static CustomizationLoadResult CreateLoaded(const CustomizationReference& reference) {
        if (!reference.IsLoaded()) {
            throw std::invalid_argument("Reference is not loaded.");
        }
        return {LoadStatus::Loaded, reference.CustoID, reference.LoadedValue()};
    }

    static LoadStatus StatusOf(const Engine::AssetOperation& load) {
        if (!load.IsDone()) {
            return LoadStatus::Loading;
        }
        switch (load.Status()) {
            case Engine::AssetStatus::Succeeded:
                return LoadStatus::Loaded;
            case Engine::AssetStatus::Failed:
                return LoadStatus::Failed;
            default:
                return LoadStatus::Invalid;
        }
    }

    LoadStatus Status = LoadStatus::Loading;
    std::int32_t CustoID = 0;
    std::shared_ptr<CustomizationAsset> Customization;
};

/// Where a routine load leaves its answer; it reads (Loading, 0, nothing) until then.
class CustomizationLoadResultReference {
public:
    CustomizationLoadResult Result;
};

using CustomizationLoadEvent = std::function<void(const CustomizationLoadResult&)>;

}  // namespace Quorvel
