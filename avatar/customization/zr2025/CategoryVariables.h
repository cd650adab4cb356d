#pragma once

#include <memory>

#include "avatar/customization/zr2025/SubCategory.h"
#include "game/binding/variables/OnChangeVariable.h"

namespace Quorvel {

/// The category and the sub-category being edited, shared by the customisation pages; a change raises the
/// variable's event, which the layout routes to the pages.
using CategoryOnChangeVariable = DataAssets::Variables::OnChangeVariable<std::shared_ptr<Category>>;
using SubCategoryOnChangeVariable = DataAssets::Variables::OnChangeVariable<std::shared_ptr<SubCategory>>;

}  // namespace Quorvel
