/*
 * Registers by name the key icon type and what is built on it: variables, reference, lists, linker
 * and link. Registration happens as these namespace-scope constants are constructed, with no call
 * from elsewhere. Describe exposes the sprite and the word, so that content can fill in both.
 */
#include "game/keyboard/Key.h"

#include "game/keyboard/KeyLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<Key> c_KeyType("Quorvel.Key");
const Engine::Registered<DataAssets::Variables::KeyVariable> c_KeyVariableType(
    "Quorvel.DataAssets.Variables.KeyVariable");
const Engine::Registered<DataAssets::Variables::KeyReference> c_KeyReferenceType(
    "Quorvel.DataAssets.Variables.KeyReference");
const Engine::Registered<DataAssets::Variables::KeyOnChangeVariable> c_KeyOnChangeVariableType(
    "Quorvel.DataAssets.Variables.KeyOnChangeVariable");
const Engine::Registered<DataAssets::Collections::KeyList> c_KeyListType("Quorvel.DataAssets.Collections.KeyList");
const Engine::Registered<DataAssets::Collections::KeyVariableList> c_KeyVariableListType(
    "Quorvel.DataAssets.Collections.KeyVariableList");
// The linker and the link need KeyLinker.h, as Key.h defines neither.
const Engine::Registered<DataAssets::Variables::KeyLinker> c_KeyLinkerType("Quorvel.DataAssets.Variables.KeyLinker");
const Engine::Registered<Link::LinkableKey> c_LinkableKeyType("Quorvel.Link.LinkableKey");

}  // namespace

void Key::Describe(Engine::TypeBuilder<Key>& type) {
    type.Field("sprite", &Key::sprite);
    type.Field("value", &Key::value);
}

}  // namespace Quorvel
