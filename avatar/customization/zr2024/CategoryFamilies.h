/*
 * Instantiates the generic binding templates for categories and sub-categories. The values travel
 * as `std::shared_ptr`, so a variable, a reference and a link can hold the same object together.
 * The value lists hold references through `std::shared_ptr`, while the variable lists hold the
 * variables through `Engine::Ref`.
 */
#pragma once

#include <memory>

#include "avatar/customization/zr2024/Category.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"

// The rest of the category and sub-category families beside the plain variables of the category: on-change
// variables, references, lists, and the links and linkers, which show only in variables and linkers of their own
// type. Both compare by identity.

namespace Quorvel::ZR2024 {

using CategoryOnChangeVariable = Quorvel::DataAssets::Variables::OnChangeVariable<std::shared_ptr<Category>>;
using CategoryReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<Category>, CategoryVariable>;
using SubCategoryOnChangeVariable = Quorvel::DataAssets::Variables::OnChangeVariable<std::shared_ptr<SubCategory>>;
using SubCategoryReference =
    Quorvel::DataAssets::Variables::DataAssetReference<std::shared_ptr<SubCategory>, SubCategoryVariable>;

using CategoryList = Quorvel::DataAssets::Collections::DataAssetList<std::shared_ptr<CategoryReference>>;
using CategoryVariableList = Quorvel::DataAssets::Collections::DataAssetList<Engine::Ref<CategoryVariable>>;
using SubCategoryList = Quorvel::DataAssets::Collections::DataAssetList<std::shared_ptr<SubCategoryReference>>;
using SubCategoryVariableList = Quorvel::DataAssets::Collections::DataAssetList<Engine::Ref<SubCategoryVariable>>;

// Declared ahead because the definitions are circular: the linkable alias names the linker as a
// template argument, and the linker's base class names the linkable alias. An incomplete class is
// enough for the alias.
class CategoryLinker;
class SubCategoryLinker;

using LinkableCategory = Quorvel::Link::LinkableValue<std::shared_ptr<Category>, CategoryLinker>;
using LinkableSubCategory = Quorvel::Link::LinkableValue<std::shared_ptr<SubCategory>, SubCategoryLinker>;

// A class rather than an alias, since an alias can't be declared ahead. The empty body inherits
// all its behaviour from `VariableLinker`.
class CategoryLinker
    : public Quorvel::DataAssets::Variables::VariableLinker<std::shared_ptr<Category>, CategoryVariable,
                                                            CategoryReference, LinkableCategory> {};
class SubCategoryLinker
    : public Quorvel::DataAssets::Variables::VariableLinker<std::shared_ptr<SubCategory>, SubCategoryVariable,
                                                            SubCategoryReference, LinkableSubCategory> {};

}  // namespace Quorvel::ZR2024
