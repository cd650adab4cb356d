#pragma once

#include "game/binding/collections/TypedReadOnlyDictionaries.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel::DataAssets::Collections {

// The read-only tables of terms, and the one table of medal terms for each game mode.

template <class TKey>
using KeyTermValue = KeyReferenceValue<TKey, Term, Variables::TermVariable, Variables::TermReference>;

using KeyValueGameModesTerm = KeyTermValue<GameModes>;
using TermByGameModesDictionary = DataAssetDictionaryReadOnly<GameModes, Term, KeyValueGameModesTerm>;
using KeyValueMedalTerm = KeyTermValue<Medal>;
using TermByMedalDictionary = DataAssetDictionaryReadOnly<Medal, Term, KeyValueMedalTerm>;

using KeyValueGameModesTermByMedalDictionary = KeyValue<GameModes, Engine::Ref<TermByMedalDictionary>>;
using TermByMedalDictionaryByGameModesDictionary = DictionaryOf<GameModes, Engine::Ref<TermByMedalDictionary>>;

}  // namespace Quorvel::DataAssets::Collections
