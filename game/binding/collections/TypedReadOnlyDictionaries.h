/*
 * Builds the item types of the read-only dictionaries and names the dictionaries over them. The
 * items come in two kinds: KeyReferenceValue, which also takes the variable and reference types
 * that belong to the value type, and the plain KeyValue, used for numbers by sprite and for the
 * table of medal tables. A dictionary repeats the key and value types of its item, so the two must
 * agree.
 */
#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/collections/DataAssetDictionaryReadOnly.h"
#include "game/binding/collections/TypedDictionaries.h"

namespace Quorvel::DataAssets::Collections {

// Read-only dictionaries of the engine's value types; those of terms and of the 2024 backgrounds are declared beside
// those types, and the getters beside the linkable values that they push into.

template <class TKey, class TValue, class TVariable, class TReference>
class KeyReferenceValue : public IdReferenceValue<TKey, TValue, TVariable, TReference> {
public:
    using IdReferenceValue<TKey, TValue, TVariable, TReference>::IdReferenceValue;

    // Empty, as the class declares no data of its own beyond IdReferenceValue.
    static void Describe(Engine::TypeBuilder<KeyReferenceValue>&) {}
};

// Leaves just the key open, so that the colour, its variable and its reference stay matched
// whatever the key: KeyColorValue<GameModes> is the item of ColorByGameModesDictionary.
template <class TKey>
using KeyColorValue = KeyReferenceValue<TKey, Engine::Color, Variables::ColorVariable, Variables::ColorReference>;
// The value is a Ref to the sprite, not the sprite itself, and the sprite dictionaries below give
// the same Ref as their second argument.
template <class TKey>
using KeySpriteValue =
    KeyReferenceValue<TKey, Engine::Ref<Engine::Sprite>, Variables::SpriteVariable, Variables::SpriteReference>;

using KeyValueGameModesColor = KeyColorValue<GameModes>;
using ColorByGameModesDictionary = DataAssetDictionaryReadOnly<GameModes, Engine::Color, KeyValueGameModesColor>;
using KeyValueSpriteInt = KeyValue<Engine::Ref<Engine::Sprite>, int>;
using IntBySpriteDictionary = DataAssetDictionaryReadOnly<Engine::Ref<Engine::Sprite>, int, KeyValueSpriteInt>;
using KeyValueGameModesSprite = KeySpriteValue<GameModes>;
using SpriteByGameModesDictionary =
    DataAssetDictionaryReadOnly<GameModes, Engine::Ref<Engine::Sprite>, KeyValueGameModesSprite>;
using KeyValueInputIdSprite = KeySpriteValue<InputId>;
using SpriteByInputIdDictionary =
    DataAssetDictionaryReadOnly<InputId, Engine::Ref<Engine::Sprite>, KeyValueInputIdSprite>;
using KeyValueMedalSprite = KeySpriteValue<Medal>;
using SpriteByMedalDictionary = DataAssetDictionaryReadOnly<Medal, Engine::Ref<Engine::Sprite>, KeyValueMedalSprite>;

/// One medal table for each game mode.
using KeyValueGameModesSpriteByMedalDictionary = KeyValue<GameModes, Engine::Ref<SpriteByMedalDictionary>>;
using SpriteByMedalDictionaryByGameModesDictionary = DictionaryOf<GameModes, Engine::Ref<SpriteByMedalDictionary>>;

}  // namespace Quorvel::DataAssets::Collections
