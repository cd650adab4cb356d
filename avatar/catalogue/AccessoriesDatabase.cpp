/*
 * Registers the variable type that holds an accessory database and binds the slot type and its
 * colour lists to named content fields.
 */
#include "avatar/catalogue/AccessoriesDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<AccessoriesDatabaseVariable> c_AccessoriesVariableType("Quorvel.AccessoriesDatabaseVariable");

}  // namespace

void AccessoriesDatabase::Describe(Engine::TypeBuilder<AccessoriesDatabase>& type) {
    type.Field("Type", &AccessoriesDatabase::Type);
    type.Field("Colors", &AccessoriesDatabase::Colors);
}

}  // namespace Quorvel
