#pragma once

#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/keyboard/Key.h"

// The keyboard key's linker and link: a key shows only in key variables and key linkers.

namespace Quorvel::DataAssets::Variables {
class KeyLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

using LinkableKey = LinkableValue<Key, DataAssets::Variables::KeyLinker>;

}  // namespace Quorvel::Link

namespace Quorvel::DataAssets::Variables {

class KeyLinker : public VariableLinker<Key, KeyVariable, KeyReference, Link::LinkableKey> {};

}  // namespace Quorvel::DataAssets::Variables
