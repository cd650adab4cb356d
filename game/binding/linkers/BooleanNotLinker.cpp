/*
 * Pushes the opposite of `value` through `links` at each update, true becoming false; `value`
 * itself stays unchanged.
 */
#include "game/binding/linkers/BooleanNotLinker.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<BooleanNotLinker> c_BooleanNotLinkerType("Quorvel.DataAssets.Variables.BooleanNotLinker");

}  // namespace

void BooleanNotLinker::UpdateLinks() {
    links.SetValue(!value.Value());
}

}  // namespace Quorvel::DataAssets::Variables
