/*
 * Pairs the variable, on-change variable and reference of each engine value type with its full
 * name as text, one constant per type. The aliases in the header create no new types, so a second
 * family over the same value type would give one C++ type two names. The sprite, texture and
 * transform headers are included because the family header only declares those classes.
 */
#include "game/binding/variables/Families.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvel::DataAssets::Variables {
namespace {

// The names that content uses for the members of each family, in both editions.
const Engine::Registered<BooleanVariable> c_BooleanVariable("Quorvel.DataAssets.Variables.BooleanVariable");
const Engine::Registered<BooleanOnChangeVariable> c_BooleanOnChange(
    "Quorvel.DataAssets.Variables.BooleanOnChangeVariable");
const Engine::Registered<BooleanReference> c_BooleanReference("Quorvel.DataAssets.Variables.BooleanReference");

const Engine::Registered<IntVariable> c_IntVariable("Quorvel.DataAssets.Variables.IntVariable");
const Engine::Registered<IntOnChangeVariable> c_IntOnChange("Quorvel.DataAssets.Variables.IntOnChangeVariable");
const Engine::Registered<IntReference> c_IntReference("Quorvel.DataAssets.Variables.IntReference");

const Engine::Registered<FloatVariable> c_FloatVariable("Quorvel.DataAssets.Variables.FloatVariable");
// The change test is exact. Setting 1.5 over 1.5 raises nothing, while setting NaN over NaN raises
// on every assignment, although Equals treats two NaNs as the same.
const Engine::Registered<FloatOnChangeVariable> c_FloatOnChange("Quorvel.DataAssets.Variables.FloatOnChangeVariable");
const Engine::Registered<FloatReference> c_FloatReference("Quorvel.DataAssets.Variables.FloatReference");

const Engine::Registered<StringVariable> c_StringVariable("Quorvel.DataAssets.Variables.StringVariable");
// Going from absent text to empty text is a change and raises; absent over absent is not.
const Engine::Registered<StringOnChangeVariable> c_StringOnChange(
    "Quorvel.DataAssets.Variables.StringOnChangeVariable");
const Engine::Registered<StringReference> c_StringReference("Quorvel.DataAssets.Variables.StringReference");

const Engine::Registered<ColorVariable> c_ColorVariable("Quorvel.DataAssets.Variables.ColorVariable");
// Near-equal colours are stored silently. With only red moving, 0 to 0.000005 gives a squared
// distance of 2.5e-11, below the limit, so no event follows; 0 to 0.00002 gives 4e-10 and raises.
// Each assignment is measured against the colour stored last, not the one reported last.
const Engine::Registered<ColorOnChangeVariable> c_ColorOnChange("Quorvel.DataAssets.Variables.ColorOnChangeVariable");
const Engine::Registered<ColorReference> c_ColorReference("Quorvel.DataAssets.Variables.ColorReference");

const Engine::Registered<EngineObjectVariable> c_EngineObjectVariable(
    "Quorvel.DataAssets.Variables.EngineObjectVariable");
// Compares the live pointers at the moment of assignment, so clearing a variable whose object was
// already destroyed counts as no change.
const Engine::Registered<EngineObjectOnChangeVariable> c_EngineObjectOnChange(
    "Quorvel.DataAssets.Variables.EngineObjectOnChangeVariable");
const Engine::Registered<EngineObjectReference> c_EngineObjectReference(
    "Quorvel.DataAssets.Variables.EngineObjectReference");

const Engine::Registered<SpriteVariable> c_SpriteVariable("Quorvel.DataAssets.Variables.SpriteVariable");
const Engine::Registered<SpriteOnChangeVariable> c_SpriteOnChange(
    "Quorvel.DataAssets.Variables.SpriteOnChangeVariable");
const Engine::Registered<SpriteReference> c_SpriteReference("Quorvel.DataAssets.Variables.SpriteReference");

const Engine::Registered<TextureVariable> c_TextureVariable("Quorvel.DataAssets.Variables.TextureVariable");
const Engine::Registered<TextureOnChangeVariable> c_TextureOnChange(
    "Quorvel.DataAssets.Variables.TextureOnChangeVariable");
const Engine::Registered<TextureReference> c_TextureReference("Quorvel.DataAssets.Variables.TextureReference");

const Engine::Registered<TransformVariable> c_TransformVariable("Quorvel.DataAssets.Variables.TransformVariable");
const Engine::Registered<TransformOnChangeVariable> c_TransformOnChange(
    "Quorvel.DataAssets.Variables.TransformOnChangeVariable");
const Engine::Registered<TransformReference> c_TransformReference("Quorvel.DataAssets.Variables.TransformReference");

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
