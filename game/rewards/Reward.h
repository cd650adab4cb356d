#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "avatar/catalogue/CustomizationAsset.h"
#include "engine/core/object/Routine.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

struct CustomizationLoadResult;
class CustomizationLoadResultReference;

/// One catalogue item that progression grants: a title, a chroma or an accessory. The item operations only forward
/// to the customisation catalogue, which may be missing. Main thread only.
struct Reward {
    using LoadEvent = std::function<void(const CustomizationLoadResult&)>;

    static void Describe(Engine::TypeBuilder<Reward>& type);

    /// None when there is no catalogue or it does not hold the id.
    std::shared_ptr<CustomizationAsset> GetCusto() const;
    /// Without a catalogue the callback gets the invalid answer at once.
    void LoadCusto(LoadEvent callback) const;
    Engine::Routine LoadCusto(std::shared_ptr<CustomizationLoadResultReference> result) const;
    /// False when nothing was released.
    bool ReleaseCusto() const;
    /// The display name of the reward's kind; "#" + the item's name + "_TYPE_NOT_LOCALIZED" without one.
    std::string Localized() const;

    std::int32_t CustoID = 0;
    CustomizationAsset::Type CustoType = CustomizationAsset::Type::None;
    /// The accessory type, for an accessory.
    std::int32_t SubCustoType = 0;
};

}  // namespace Quorvel
