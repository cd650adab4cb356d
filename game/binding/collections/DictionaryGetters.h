#pragma once

#include "game/binding/collections/DictionaryGetter.h"
#include "game/binding/collections/TermReadOnlyDictionaries.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/links/LinkableTerm.h"
#include "game/binding/variables/EnumFamilies.h"

namespace Quorvel::DataAssets::Collections {

// The getters that show a table's value for a key; those keyed by game mode serve the 2024 screens only.

using SpriteByInputIdDictionaryGetter =
    DictionaryGetter<Variables::InputIdReference, SpriteByInputIdDictionary, Link::LinkableSprite>;
using SpriteByMedalDictionaryGetter =
    DictionaryGetter<Variables::MedalReference, SpriteByMedalDictionary, Link::LinkableSprite>;
using TermByMedalDictionaryGetter =
    DictionaryGetter<Variables::MedalReference, TermByMedalDictionary, Link::LinkableTerm>;
using ColorByGameModesDictionaryGetter =
    DictionaryGetter<Variables::GameModesReference, ColorByGameModesDictionary, Link::LinkableColor>;
using SpriteByGameModesDictionaryGetter =
    DictionaryGetter<Variables::GameModesReference, SpriteByGameModesDictionary, Link::LinkableSprite>;
using TermByGameModesDictionaryGetter =
    DictionaryGetter<Variables::GameModesReference, TermByGameModesDictionary, Link::LinkableTerm>;

}  // namespace Quorvel::DataAssets::Collections
