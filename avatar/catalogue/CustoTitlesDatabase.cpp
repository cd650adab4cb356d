/*
 * Registers the variable type that holds the title database.
 */
#include "avatar/catalogue/CustoTitlesDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<CustoTitlesDatabaseVariable> c_TitlesVariableType("Quorvel.CustoTitlesDatabaseVariable");

}  // namespace
}  // namespace Quorvel
