#include "game/keyboard/Key.h"

namespace Quorvel {
namespace {

const Engine::Registered<Key> c_KeyType("Quorvel.Key");
const Engine::Registered<DataAssets::Variables::KeyVariable> c_KeyVariableType(
    "Quorvel.DataAssets.Variables.KeyVariable");
const Engine::Registered<DataAssets::Variables::KeyReference> c_KeyReferenceType(
    "Quorvel.DataAssets.Variables.KeyReference");
const Engine::Registered<DataAssets::Collections::KeyList> c_KeyListType("Quorvel.DataAssets.Collections.KeyList");

}  // namespace

void Key::Describe(Engine::TypeBuilder<Key>& type) {
    type.Field("sprite", &Key::sprite);
    type.Field("value", &Key::value);
}

}  // namespace Quorvel
