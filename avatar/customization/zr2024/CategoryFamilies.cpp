/*
 * Registers the category and sub-category binding types under their full string names. The
 * registrars are namespace-scope constants, so each runs its constructor during static
 * initialisation, before code in `main`, and needs no call from elsewhere. The anonymous namespace
 * keeps their names private to this translation unit.
 */
#include "avatar/customization/zr2024/CategoryFamilies.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CategoryOnChangeVariable> c_CategoryOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.CategoryOnChangeVariable");
const Engine::Registered<CategoryReference> c_CategoryReference(
    "ZR2024.Quorvel.DataAssets.Variables.CategoryReference");
const Engine::Registered<CategoryLinker> c_CategoryLinker("ZR2024.Quorvel.DataAssets.Variables.CategoryLinker");
const Engine::Registered<LinkableCategory> c_LinkableCategory("ZR2024.Quorvel.Link.LinkableCategory");
const Engine::Registered<CategoryList> c_CategoryList("ZR2024.Quorvel.DataAssets.Collections.CategoryList");
const Engine::Registered<CategoryVariableList> c_CategoryVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.CategoryVariableList");

// The sub-category half mirrors the category half name for name. A type added to one family needs
// its own registrar and its own string here, because declaring the alias in the header registers
// nothing.
const Engine::Registered<SubCategoryOnChangeVariable> c_SubCategoryOnChangeVariable(
    "ZR2024.Quorvel.DataAssets.Variables.SubCategoryOnChangeVariable");
const Engine::Registered<SubCategoryReference> c_SubCategoryReference(
    "ZR2024.Quorvel.DataAssets.Variables.SubCategoryReference");
const Engine::Registered<SubCategoryLinker> c_SubCategoryLinker(
    "ZR2024.Quorvel.DataAssets.Variables.SubCategoryLinker");
const Engine::Registered<LinkableSubCategory> c_LinkableSubCategory("ZR2024.Quorvel.Link.LinkableSubCategory");
const Engine::Registered<SubCategoryList> c_SubCategoryList("ZR2024.Quorvel.DataAssets.Collections.SubCategoryList");
const Engine::Registered<SubCategoryVariableList> c_SubCategoryVariableList(
    "ZR2024.Quorvel.DataAssets.Collections.SubCategoryVariableList");

}  // namespace
}  // namespace Quorvel::ZR2024
