/*
 * Defines a key-value item and names the dictionaries over it. KeyValue takes its storage,
 * accessors and constructors from IdValue, and DictionaryOf binds it to a dictionary of the same
 * key and value. The names are aliases, not new types: two with equal arguments would be one and
 * the same type to the registrations.
 */
#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetDictionary.h"
#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Quorvel::DataAssets::Collections {

// Items are KeyValue + key + value, dictionaries value + By + key + Dictionary. Those whose values or keys are
// types of the game's screens (terms, term lists, genres) are declared beside those types.

template <class TKey, class TValue>
class KeyValue : public IdValue<TKey, TValue> {
public:
    using IdValue<TKey, TValue>::IdValue;

    // Empty because the class adds no data: the Id and Value fields belong to IdValue and are
    // described there. It is declared again since the one in the base is typed for the builder of
    // IdValue.
    static void Describe(Engine::TypeBuilder<KeyValue>&) {}
};

// Key and value are given once, so an item cannot disagree with its dictionary:
// DictionaryOf<Medal, int> is DataAssetDictionary<Medal, int, KeyValue<Medal, int>>.
template <class TKey, class TValue>
using DictionaryOf = DataAssetDictionary<TKey, TValue, KeyValue<TKey, TValue>>;

using KeyValueGameModesBool = KeyValue<GameModes, bool>;
using BoolByGameModesDictionary = DictionaryOf<GameModes, bool>;
using KeyValueIntColorReference = KeyValue<int, Variables::ColorReference>;
using ColorReferenceByIntDictionary = DictionaryOf<int, Variables::ColorReference>;
using KeyValueGameModesFloat = KeyValue<GameModes, float>;
using FloatByGameModesDictionary = DictionaryOf<GameModes, float>;
using KeyValueMicrophoneTypeFloat = KeyValue<MicrophoneType, float>;
using FloatByMicrophoneTypeDictionary = DictionaryOf<MicrophoneType, float>;
using KeyValueGameModesInt = KeyValue<GameModes, int>;
using IntByGameModesDictionary = DictionaryOf<GameModes, int>;
using KeyValueMedalInt = KeyValue<Medal, int>;
using IntByMedalDictionary = DictionaryOf<Medal, int>;
using KeyValueNoteScoreInt = KeyValue<NoteScore, int>;
using IntByNoteScoreDictionary = DictionaryOf<NoteScore, int>;
using KeyValueIntSprite = KeyValue<int, Engine::Ref<Engine::Sprite>>;
using SpriteByIntDictionary = DictionaryOf<int, Engine::Ref<Engine::Sprite>>;
using KeyValueControllerIconString = KeyValue<ControllerIcon, std::string>;
using StringByControllerIconDictionary = DictionaryOf<ControllerIcon, std::string>;
using KeyValueInputIdString = KeyValue<InputId, std::string>;
using StringByInputIdDictionary = DictionaryOf<InputId, std::string>;

}  // namespace Quorvel::DataAssets::Collections
