/*
 * Registers the term tables by game mode and by medal, and the table of medal tables by game mode,
 * which alone is built on DataAssetDictionary instead of the read-only template.
 */
#include "game/binding/collections/TermReadOnlyDictionaries.h"

namespace Quorvel::DataAssets::Collections {
namespace {

const Engine::Registered<TermByGameModesDictionary> c_TermByGameModes(
    "Quorvel.DataAssets.Collections.TermByGameModesDictionary");
const Engine::Registered<TermByMedalDictionary> c_TermByMedal("Quorvel.DataAssets.Collections.TermByMedalDictionary");
const Engine::Registered<TermByMedalDictionaryByGameModesDictionary> c_TermByMedalByGameModes(
    "Quorvel.DataAssets.Collections.TermByMedalDictionaryByGameModesDictionary");

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
