#pragma once

#include <memory>

#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::DataAssets::Collections {

// For each value type a list of references and a list of variables; those of the game's value types are declared
// beside those types.

using BooleanList = DataAssetList<std::shared_ptr<Variables::BooleanReference>>;
using BooleanVariableList = DataAssetList<Engine::Ref<Variables::BooleanVariable>>;
using ColorList = DataAssetList<std::shared_ptr<Variables::ColorReference>>;
using ColorVariableList = DataAssetList<Engine::Ref<Variables::ColorVariable>>;
using FloatList = DataAssetList<std::shared_ptr<Variables::FloatReference>>;
using FloatVariableList = DataAssetList<Engine::Ref<Variables::FloatVariable>>;
using IntList = DataAssetList<std::shared_ptr<Variables::IntReference>>;
using IntVariableList = DataAssetList<Engine::Ref<Variables::IntVariable>>;
using StringList = DataAssetList<std::shared_ptr<Variables::StringReference>>;
using StringVariableList = DataAssetList<Engine::Ref<Variables::StringVariable>>;
using EngineObjectList = DataAssetList<std::shared_ptr<Variables::EngineObjectReference>>;
using EngineObjectVariableList = DataAssetList<Engine::Ref<Variables::EngineObjectVariable>>;
using SpriteList = DataAssetList<std::shared_ptr<Variables::SpriteReference>>;
using SpriteVariableList = DataAssetList<Engine::Ref<Variables::SpriteVariable>>;
using TextureList = DataAssetList<std::shared_ptr<Variables::TextureReference>>;
using TextureVariableList = DataAssetList<Engine::Ref<Variables::TextureVariable>>;
using TransformList = DataAssetList<std::shared_ptr<Variables::TransformReference>>;
using TransformVariableList = DataAssetList<Engine::Ref<Variables::TransformVariable>>;

}  // namespace Quorvel::DataAssets::Collections
