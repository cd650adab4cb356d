#pragma once

#include <memory>

#include "engine/content/Asset.h"

namespace Quorvel {

class CustomizationAsset;

/// The data asset that holds one avatar item, seen without its kind: the catalogue's references load one of these
/// for every item and read the item through `BaseValue`. Main thread only.
class BaseCustomizationAssetVariable : public Engine::DataAsset {
public:
    virtual std::shared_ptr<CustomizationAsset> BaseValue() const = 0;
    /// Throws std::bad_cast for an item of another kind than the asset holds, and then keeps what it held.
    virtual void SetBaseValue(std::shared_ptr<CustomizationAsset> value) = 0;
};

}  // namespace Quorvel
