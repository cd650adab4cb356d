#pragma once

#include "avatar/assets/zr2024/AvatarAssetFamilies.h"
#include "game/binding/collections/DictionaryGetter.h"
#include "game/binding/collections/TypedReadOnlyDictionaries.h"
#include "game/binding/links/LinkableSprite.h"

// The tables that give a 2024 room its kind and its picture, and the getters that show them.

namespace Quorvel::ZR2024::DataAssets::Collections {

using Quorvel::DataAssets::Collections::DataAssetDictionaryReadOnly;
using Quorvel::DataAssets::Collections::DictionaryGetter;
using Quorvel::DataAssets::Collections::KeyReferenceValue;
using Quorvel::DataAssets::Collections::KeySpriteValue;

using KeyValueBackgroundBackgroundType =
    KeyReferenceValue<Background, BackgroundType, Variables::BackgroundTypeVariable,
                      Variables::BackgroundTypeReference>;
using BackgroundTypeByBackgroundDictionary =
    DataAssetDictionaryReadOnly<Background, BackgroundType, KeyValueBackgroundBackgroundType>;
using BackgroundTypeByBackgroundDictionaryGetter =
    DictionaryGetter<Variables::BackgroundReference, BackgroundTypeByBackgroundDictionary,
                     Link::LinkableBackgroundType>;

using KeyValueBackgroundSprite = KeySpriteValue<Background>;
using SpriteByBackgroundDictionary =
    DataAssetDictionaryReadOnly<Background, Engine::Ref<Engine::Sprite>, KeyValueBackgroundSprite>;
using SpriteByBackgroundDictionaryGetter =
    DictionaryGetter<Variables::BackgroundReference, SpriteByBackgroundDictionary, Quorvel::Link::LinkableSprite>;

}  // namespace Quorvel::ZR2024::DataAssets::Collections
