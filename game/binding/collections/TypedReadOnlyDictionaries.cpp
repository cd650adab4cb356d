/*
 * Registers the read-only tables of colours, sprites and numbers, and the table that holds a medal
 * table for each game mode.
 */
#include "game/binding/collections/TypedReadOnlyDictionaries.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<ColorByGameModesDictionary> c_ColorByGameModes(
    "Quorvel.DataAssets.Collections.ColorByGameModesDictionary");
// The sprite is the key and the number the value, the reverse of SpriteByIntDictionary.
const Engine::Registered<IntBySpriteDictionary> c_IntBySprite("Quorvel.DataAssets.Collections.IntBySpriteDictionary");
const Engine::Registered<SpriteByGameModesDictionary> c_SpriteByGameModes(
    "Quorvel.DataAssets.Collections.SpriteByGameModesDictionary");
const Engine::Registered<SpriteByInputIdDictionary> c_SpriteByInputId(
    "Quorvel.DataAssets.Collections.SpriteByInputIdDictionary");
const Engine::Registered<SpriteByMedalDictionary> c_SpriteByMedal(
    "Quorvel.DataAssets.Collections.SpriteByMedalDictionary");
// Only the inner medal tables use the read-only template; this outer one is a DictionaryOf.
const Engine::Registered<SpriteByMedalDictionaryByGameModesDictionary> c_SpriteByMedalByGameModes(
    "Quorvel.DataAssets.Collections.SpriteByMedalDictionaryByGameModesDictionary");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
