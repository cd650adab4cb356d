/*
 * Registers the lists in pairs, one of references and one of variables for each value type. Both
 * are DataAssetList instantiations that differ by their entry type alone, so the alias in the
 * header decides what the entries of a registered name are. No constant here depends on another
 * one, so their order is free.
 */
#include "game/binding/collections/TypedLists.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvel::DataAssets::Collections {
namespace {

// The entries are shared pointers to references, so an entry can be empty, and several entries can
// point to one reference object.
const Engine::Registered<BooleanList> c_BooleanList("Quorvel.DataAssets.Collections.BooleanList");
// The entries are Engine::Ref handles to variables. The other entry type makes this a separate
// class from BooleanList, and one cannot be assigned to the other.
const Engine::Registered<BooleanVariableList> c_BooleanVariableList(
    "Quorvel.DataAssets.Collections.BooleanVariableList");
const Engine::Registered<ColorList> c_ColorList("Quorvel.DataAssets.Collections.ColorList");
const Engine::Registered<ColorVariableList> c_ColorVariableList("Quorvel.DataAssets.Collections.ColorVariableList");
const Engine::Registered<FloatList> c_FloatList("Quorvel.DataAssets.Collections.FloatList");
const Engine::Registered<FloatVariableList> c_FloatVariableList("Quorvel.DataAssets.Collections.FloatVariableList");
// LevelSteps and IntSteps derive from this list and are registered under names of their own. Both
// read their entries through IntReference::Read, so a change of the entry type here reaches them
// too.
const Engine::Registered<IntList> c_IntList("Quorvel.DataAssets.Collections.IntList");
const Engine::Registered<IntVariableList> c_IntVariableList("Quorvel.DataAssets.Collections.IntVariableList");
const Engine::Registered<StringList> c_StringList("Quorvel.DataAssets.Collections.StringList");
const Engine::Registered<StringVariableList> c_StringVariableList("Quorvel.DataAssets.Collections.StringVariableList");
const Engine::Registered<EngineObjectList> c_EngineObjectList("Quorvel.DataAssets.Collections.EngineObjectList");
const Engine::Registered<EngineObjectVariableList> c_EngineObjectVariableList(
    "Quorvel.DataAssets.Collections.EngineObjectVariableList");
const Engine::Registered<SpriteList> c_SpriteList("Quorvel.DataAssets.Collections.SpriteList");
const Engine::Registered<SpriteVariableList> c_SpriteVariableList("Quorvel.DataAssets.Collections.SpriteVariableList");
const Engine::Registered<TextureList> c_TextureList("Quorvel.DataAssets.Collections.TextureList");
const Engine::Registered<TextureVariableList> c_TextureVariableList(
    "Quorvel.DataAssets.Collections.TextureVariableList");
const Engine::Registered<TransformList> c_TransformList("Quorvel.DataAssets.Collections.TransformList");
const Engine::Registered<TransformVariableList> c_TransformVariableList(
    "Quorvel.DataAssets.Collections.TransformVariableList");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
