#pragma once

#include <memory>

#include "avatar/customization/zr2025/SubCategory.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"

namespace Quorvel {

// The category and the sub-category being edited, shared by the customisation pages; a change of an on-change
// variable raises its event, which the layout routes to the pages. Both compare by identity.

using CategoryVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<Category>>;
using CategoryOnChangeVariable = DataAssets::Variables::OnChangeVariable<std::shared_ptr<Category>>;
using CategoryReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<Category>, CategoryVariable>;

using SubCategoryVariable = DataAssets::Variables::DataAssetVariable<std::shared_ptr<SubCategory>>;
using SubCategoryOnChangeVariable = DataAssets::Variables::OnChangeVariable<std::shared_ptr<SubCategory>>;
using SubCategoryReference =
    DataAssets::Variables::DataAssetReference<std::shared_ptr<SubCategory>, SubCategoryVariable>;

using CategoryList = DataAssets::Collections::DataAssetList<std::shared_ptr<CategoryReference>>;
using CategoryVariableList = DataAssets::Collections::DataAssetList<Engine::Ref<CategoryVariable>>;
using SubCategoryList = DataAssets::Collections::DataAssetList<std::shared_ptr<SubCategoryReference>>;
using SubCategoryVariableList = DataAssets::Collections::DataAssetList<Engine::Ref<SubCategoryVariable>>;

}  // namespace Quorvel
