/*
 * Declares the list of titles and the data asset type that holds it, adding no fields or behaviour
 * to the shared templates.
 */
#pragma once

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabaseVariable.h"

namespace Quorvel {

class CustoTitlesDatabaseVariable;

/// Every title.
class CustoTitlesDatabase : public CustomizationAssetsSubDatabase<CustoTitle> {
public:
    using Variable = CustoTitlesDatabaseVariable;
};

class CustoTitlesDatabaseVariable : public CustomizationAssetsSubDatabaseVariable<CustoTitlesDatabase, CustoTitle> {};

}  // namespace Quorvel
