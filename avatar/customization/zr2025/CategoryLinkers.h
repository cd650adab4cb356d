#pragma once

#include "avatar/customization/zr2025/CategoryVariables.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"

// The links and linkers of the category and the sub-category being edited. They show only in variables and linkers
// of their own type: a category button hands its category to a linker, which passes it on.

namespace Quorvel {

class CategoryLinker;
class SubCategoryLinker;

using LinkableCategory = Link::LinkableValue<std::shared_ptr<Category>, CategoryLinker>;
using LinkableSubCategory = Link::LinkableValue<std::shared_ptr<SubCategory>, SubCategoryLinker>;

class CategoryLinker : public DataAssets::Variables::VariableLinker<std::shared_ptr<Category>, CategoryVariable,
                                                                    CategoryReference, LinkableCategory> {};
class SubCategoryLinker
    : public DataAssets::Variables::VariableLinker<std::shared_ptr<SubCategory>, SubCategoryVariable,
                                                   SubCategoryReference, LinkableSubCategory> {};

}  // namespace Quorvel
