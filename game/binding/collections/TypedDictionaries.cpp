/*
 * Registers dictionaries built with DictionaryOf, each a separate DataAssetDictionary
 * instantiation under its own name. The item types are not registered here. Other files cannot
 * refer to these constants, so the registrations take place only when this file is linked into the
 * program, and a dictionary added to the header needs a constant of its own.
 */
#include "game/binding/collections/TypedDictionaries.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<BoolByGameModesDictionary> c_BoolByGameModes(
    "Quorvel.DataAssets.Collections.BoolByGameModesDictionary");
// The value type is a ColorReference, not an Engine::Color as in ColorByGameModesDictionary, so
// the two tables are not interchangeable for code that wants a plain colour.
const Engine::Registered<ColorReferenceByIntDictionary> c_ColorReferenceByInt(
    "Quorvel.DataAssets.Collections.ColorReferenceByIntDictionary");
const Engine::Registered<FloatByGameModesDictionary> c_FloatByGameModes(
    "Quorvel.DataAssets.Collections.FloatByGameModesDictionary");
const Engine::Registered<FloatByMicrophoneTypeDictionary> c_FloatByMicrophoneType(
    "Quorvel.DataAssets.Collections.FloatByMicrophoneTypeDictionary");
const Engine::Registered<IntByGameModesDictionary> c_IntByGameModes(
    "Quorvel.DataAssets.Collections.IntByGameModesDictionary");
const Engine::Registered<IntByMedalDictionary> c_IntByMedal("Quorvel.DataAssets.Collections.IntByMedalDictionary");
const Engine::Registered<IntByNoteScoreDictionary> c_IntByNoteScore(
    "Quorvel.DataAssets.Collections.IntByNoteScoreDictionary");
const Engine::Registered<SpriteByIntDictionary> c_SpriteByInt("Quorvel.DataAssets.Collections.SpriteByIntDictionary");
const Engine::Registered<StringByControllerIconDictionary> c_StringByControllerIcon(
    "Quorvel.DataAssets.Collections.StringByControllerIconDictionary");
const Engine::Registered<StringByInputIdDictionary> c_StringByInputId(
    "Quorvel.DataAssets.Collections.StringByInputIdDictionary");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
