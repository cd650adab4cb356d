/*
 * Registers ObjectType with the engine under a fixed string name and describes no fields.
 */
#include "app/globals/ObjectType.h"

namespace QBGame {
namespace {

const Engine::Registered<ObjectType> c_ObjectTypeType("Quorvel.ObjectType");

}  // namespace

void ObjectType::Describe(Engine::TypeBuilder<ObjectType>& /*type*/) {}

}  // namespace QBGame
