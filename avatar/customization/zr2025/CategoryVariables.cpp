#include "avatar/customization/zr2025/CategoryVariables.h"

namespace Quorvel {
namespace {

const Engine::Registered<CategoryOnChangeVariable> c_CategoryVariableType("Quorvel.CategoryOnChangeVariable");
const Engine::Registered<SubCategoryOnChangeVariable> c_SubCategoryVariableType("Quorvel.SubCategoryOnChangeVariable");

}  // namespace
}  // namespace Quorvel
