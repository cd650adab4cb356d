/*
 * Registers the variable, reference, linker, link and list types for the category and the
 * sub-category being edited, so that content can refer to them by name. The registrations are
 * namespace-scope constants, built during static initialization without any call from the screen.
 * The linker header is included because its classes are registered here too.
 */
#include "avatar/customization/zr2025/CategoryVariables.h"

#include "avatar/customization/zr2025/CategoryLinkers.h"

namespace Quorvel {
namespace {

// The content names the on-change variables without their namespace; the rest of the families by their full names.
const Engine::Registered<CategoryOnChangeVariable> c_CategoryOnChangeVariable("Quorvel.CategoryOnChangeVariable");
const Engine::Registered<SubCategoryOnChangeVariable> c_SubCategoryOnChangeVariable(
    "Quorvel.SubCategoryOnChangeVariable");

// These strings are independent of the C++ names: the classes sit directly in `Quorvel`, while the
// strings carry further namespaces. Renaming or moving a class must leave its string as it is, or
// content that uses the name no longer matches.
const Engine::Registered<CategoryVariable> c_CategoryVariable("ZR2025.Quorvel.DataAssets.Variables.CategoryVariable");
const Engine::Registered<CategoryReference> c_CategoryReference(
    "ZR2025.Quorvel.DataAssets.Variables.CategoryReference");
const Engine::Registered<CategoryLinker> c_CategoryLinker("ZR2025.Quorvel.DataAssets.Variables.CategoryLinker");
const Engine::Registered<LinkableCategory> c_LinkableCategory("ZR2025.Quorvel.Link.LinkableCategory");
const Engine::Registered<CategoryList> c_CategoryList("ZR2025.Quorvel.DataAssets.Collections.CategoryList");
const Engine::Registered<CategoryVariableList> c_CategoryVariableList(
    "ZR2025.Quorvel.DataAssets.Collections.CategoryVariableList");

// The sub-category family repeats the set above, type for type. A type added to one family needs
// its own entry here, as neither registration covers the other.
const Engine::Registered<SubCategoryVariable> c_SubCategoryVariable(
    "ZR2025.Quorvel.DataAssets.Variables.SubCategoryVariable");
const Engine::Registered<SubCategoryReference> c_SubCategoryReference(
    "ZR2025.Quorvel.DataAssets.Variables.SubCategoryReference");
const Engine::Registered<SubCategoryLinker> c_SubCategoryLinker(
    "ZR2025.Quorvel.DataAssets.Variables.SubCategoryLinker");
const Engine::Registered<LinkableSubCategory> c_LinkableSubCategory("ZR2025.Quorvel.Link.LinkableSubCategory");
const Engine::Registered<SubCategoryList> c_SubCategoryList("ZR2025.Quorvel.DataAssets.Collections.SubCategoryList");
const Engine::Registered<SubCategoryVariableList> c_SubCategoryVariableList(
    "ZR2025.Quorvel.DataAssets.Collections.SubCategoryVariableList");

}  // namespace
}  // namespace Quorvel
