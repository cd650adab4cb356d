/*
 * Names one trio for each engine value type: a variable that stores the value, an on-change
 * variable that derives from it and raises an event, and a reference tied to the plain variable
 * type. Through that inheritance a pointer to the on-change form can go wherever the plain
 * variable is expected. Comparing and printing are left to ValueRules<T>, so a family over a new
 * type needs either the general rules to suit it or a specialisation of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/math/Color.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"

namespace Engine {
class Object;
// A declaration is enough to name the aliases below, but ToString on such a variable reaches a
// dynamic_cast in ValueRules, which needs the complete class. Code that calls it has to include
// the header of the sprite, texture or transform itself.
class Sprite;
class Texture;
class Transform;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {

// The families of the engine's own value types. Those of the game's value types are declared beside those types.

using BooleanVariable = DataAssetVariable<bool>;
using BooleanOnChangeVariable = OnChangeVariable<bool>;
using BooleanReference = DataAssetReference<bool, BooleanVariable>;

using IntVariable = DataAssetVariable<int>;
using IntOnChangeVariable = OnChangeVariable<int>;
using IntReference = DataAssetReference<int, IntVariable>;

using FloatVariable = DataAssetVariable<float>;
using FloatOnChangeVariable = OnChangeVariable<float>;
using FloatReference = DataAssetReference<float, FloatVariable>;

/// Absent text differs from empty text.
using StringVariable = DataAssetVariable<std::optional<std::string>>;
using StringOnChangeVariable = OnChangeVariable<std::optional<std::string>>;
using StringReference = DataAssetReference<std::optional<std::string>, StringVariable>;

using ColorVariable = DataAssetVariable<Engine::Color>;
using ColorOnChangeVariable = OnChangeVariable<Engine::Color>;
using ColorReference = DataAssetReference<Engine::Color, ColorVariable>;

using EngineObjectVariable = DataAssetVariable<Engine::Ref<Engine::Object>>;
using EngineObjectOnChangeVariable = OnChangeVariable<Engine::Ref<Engine::Object>>;
using EngineObjectReference = DataAssetReference<Engine::Ref<Engine::Object>, EngineObjectVariable>;

using SpriteVariable = DataAssetVariable<Engine::Ref<Engine::Sprite>>;
using SpriteOnChangeVariable = OnChangeVariable<Engine::Ref<Engine::Sprite>>;
using SpriteReference = DataAssetReference<Engine::Ref<Engine::Sprite>, SpriteVariable>;

using TextureVariable = DataAssetVariable<Engine::Ref<Engine::Texture>>;
using TextureOnChangeVariable = OnChangeVariable<Engine::Ref<Engine::Texture>>;
using TextureReference = DataAssetReference<Engine::Ref<Engine::Texture>, TextureVariable>;

using TransformVariable = DataAssetVariable<Engine::Ref<Engine::Transform>>;
using TransformOnChangeVariable = OnChangeVariable<Engine::Ref<Engine::Transform>>;
using TransformReference = DataAssetReference<Engine::Ref<Engine::Transform>, TransformVariable>;

}  // namespace Quorvel::DataAssets::Variables
