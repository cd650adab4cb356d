/*
 * Registers the concrete getters, each under the name passed to its constructor, while static
 * objects are initialised. The constants have internal linkage and are read nowhere, so
 * construction is their whole effect.
 */
#include "game/binding/collections/DictionaryGetters.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<SpriteByInputIdDictionaryGetter> c_SpriteByInputIdGetter(
    "Quorvel.DataAssets.Collections.SpriteByInputIdDictionaryGetter");
const Engine::Registered<SpriteByMedalDictionaryGetter> c_SpriteByMedalGetter(
    "Quorvel.DataAssets.Collections.SpriteByMedalDictionaryGetter");
const Engine::Registered<TermByMedalDictionaryGetter> c_TermByMedalGetter(
    "Quorvel.DataAssets.Collections.TermByMedalDictionaryGetter");
// From here on the names start with ZR2024, unlike those above, so a name cannot be derived from
// the namespace and the alias alone.
const Engine::Registered<ColorByGameModesDictionaryGetter> c_ColorByGameModesGetter(
    "ZR2024.Quorvel.DataAssets.Collections.ColorByGameModesDictionaryGetter");
const Engine::Registered<SpriteByGameModesDictionaryGetter> c_SpriteByGameModesGetter(
    "ZR2024.Quorvel.DataAssets.Collections.SpriteByGameModesDictionaryGetter");
const Engine::Registered<TermByGameModesDictionaryGetter> c_TermByGameModesGetter(
    "ZR2024.Quorvel.DataAssets.Collections.TermByGameModesDictionaryGetter");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
