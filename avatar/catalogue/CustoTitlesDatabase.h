#pragma once

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"

namespace Quorvel {

/// Every title.
class CustoTitlesDatabase : public CustomizationAssetsSubDatabase<CustoTitle> {
public:
    using Variable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<CustoTitlesDatabase>>;
};

using CustoTitlesDatabaseVariable = CustoTitlesDatabase::Variable;

}  // namespace Quorvel
