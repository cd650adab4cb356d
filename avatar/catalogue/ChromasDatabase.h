#pragma once

#include "avatar/catalogue/Chroma.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"

namespace Quorvel {

/// Every chroma of every accessory. Saved looks keep a chroma id they do not find: there is no default.
class ChromasDatabase : public CustomizationAssetsSubDatabase<Chroma> {
public:
    using Variable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<ChromasDatabase>>;

    bool HasDefaultCusto() const override { return false; }
};

using ChromasDatabaseVariable = ChromasDatabase::Variable;

}  // namespace Quorvel
