#pragma once

#include "avatar/catalogue/Chroma.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabase.h"
#include "avatar/catalogue/CustomizationAssetsSubDatabaseVariable.h"

namespace Quorvel {

class ChromasDatabaseVariable;

/// Every chroma of every accessory. Saved looks keep a chroma id they do not find: there is no default.
class ChromasDatabase : public CustomizationAssetsSubDatabase<Chroma> {
public:
    using Variable = ChromasDatabaseVariable;

    bool HasDefaultCusto() const override { return false; }
};

class ChromasDatabaseVariable : public CustomizationAssetsSubDatabaseVariable<ChromasDatabase, Chroma> {};

}  // namespace Quorvel
