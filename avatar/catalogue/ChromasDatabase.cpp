/*
 * Registers the variable type that holds the chroma database.
 */
#include "avatar/catalogue/ChromasDatabase.h"

namespace Quorvel {
namespace {

const Engine::Registered<ChromasDatabaseVariable> c_ChromasVariableType("Quorvel.ChromasDatabaseVariable");

}  // namespace
}  // namespace Quorvel
