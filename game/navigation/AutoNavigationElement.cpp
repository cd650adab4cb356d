/*
 * Registers the component type and describes its single field, whose own members are listed by
 * `NavigationSettings::Describe` in turn.
 */
#include "game/navigation/AutoNavigationElement.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoNavigationElement> c_AutoNavigationElementType("Quorvel.AutoNavigationElement");

}  // namespace

void AutoNavigationElement::Describe(Engine::TypeBuilder<AutoNavigationElement>& type) {
    type.Field("navigationSettings", &AutoNavigationElement::navigationSettings);
}

}  // namespace Quorvel
