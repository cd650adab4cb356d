/*
 * Registers the linkers of the engine's value types and of medals under text names. A linker and
 * its `Previous` variant are separate types, and registering one does not cover the other. A new
 * value type thus needs a line for each class it declares. Only linkers are listed here, not their
 * holders.
 */
#include "game/binding/linkers/Linkers.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvel::DataAssets::Variables {
namespace {

// The text matches the C++ name but is tied to it by this line alone: renaming the class leaves
// the string as it was, and changing the string gives the type another name.
const Engine::Registered<BooleanLinker> c_BooleanLinker("Quorvel.DataAssets.Variables.BooleanLinker");
const Engine::Registered<BooleanLinkerPrevious> c_BooleanLinkerPrevious(
    "Quorvel.DataAssets.Variables.BooleanLinkerPrevious");
const Engine::Registered<ColorLinker> c_ColorLinker("Quorvel.DataAssets.Variables.ColorLinker");
const Engine::Registered<ColorLinkerPrevious> c_ColorLinkerPrevious("Quorvel.DataAssets.Variables.ColorLinkerPrevious");
const Engine::Registered<FloatLinker> c_FloatLinker("Quorvel.DataAssets.Variables.FloatLinker");
const Engine::Registered<FloatLinkerPrevious> c_FloatLinkerPrevious("Quorvel.DataAssets.Variables.FloatLinkerPrevious");
const Engine::Registered<IntLinker> c_IntLinker("Quorvel.DataAssets.Variables.IntLinker");
const Engine::Registered<IntLinkerPrevious> c_IntLinkerPrevious("Quorvel.DataAssets.Variables.IntLinkerPrevious");
const Engine::Registered<StringLinker> c_StringLinker("Quorvel.DataAssets.Variables.StringLinker");
const Engine::Registered<StringLinkerPrevious> c_StringLinkerPrevious(
    "Quorvel.DataAssets.Variables.StringLinkerPrevious");
// The linker for plain `Engine::Object` references. Sprites, textures and transforms are
// registered apart, since the linker's type is fixed by its template arguments and not by the
// object it meets at run time.
const Engine::Registered<EngineObjectLinker> c_EngineObjectLinker("Quorvel.DataAssets.Variables.EngineObjectLinker");
const Engine::Registered<EngineObjectLinkerPrevious> c_EngineObjectLinkerPrevious(
    "Quorvel.DataAssets.Variables.EngineObjectLinkerPrevious");
const Engine::Registered<SpriteLinker> c_SpriteLinker("Quorvel.DataAssets.Variables.SpriteLinker");
const Engine::Registered<SpriteLinkerPrevious> c_SpriteLinkerPrevious(
    "Quorvel.DataAssets.Variables.SpriteLinkerPrevious");
const Engine::Registered<TextureLinker> c_TextureLinker("Quorvel.DataAssets.Variables.TextureLinker");
const Engine::Registered<TextureLinkerPrevious> c_TextureLinkerPrevious(
    "Quorvel.DataAssets.Variables.TextureLinkerPrevious");
const Engine::Registered<TransformLinker> c_TransformLinker("Quorvel.DataAssets.Variables.TransformLinker");
const Engine::Registered<TransformLinkerPrevious> c_TransformLinkerPrevious(
    "Quorvel.DataAssets.Variables.TransformLinkerPrevious");
// The one linker here without a `Previous` line, as no such variant is declared for medals.
const Engine::Registered<MedalLinker> c_MedalLinker("Quorvel.DataAssets.Variables.MedalLinker");

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
