/*
 * Registers two parallel sets of table types, one giving a room its kind and one its sprite. Each
 * set consists of an entry type, a dictionary of such entries and a getter that joins a room
 * reference, the dictionary and a link.
 */
#include "avatar/assets/zr2024/BackgroundTables.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::ZR2024::DataAssets::Collections {
namespace {

// The registered types are aliases of template instances, so the names are spelled out here.
const Engine::Registered<KeyValueBackgroundBackgroundType> c_KeyValueBackgroundBackgroundType(
    "ZR2024.Quorvel.DataAssets.Collections.KeyValueBackgroundBackgroundType");
const Engine::Registered<BackgroundTypeByBackgroundDictionary> c_BackgroundTypeByBackgroundDictionary(
    "ZR2024.Quorvel.DataAssets.Collections.BackgroundTypeByBackgroundDictionary");
const Engine::Registered<BackgroundTypeByBackgroundDictionaryGetter> c_BackgroundTypeByBackgroundDictionaryGetter(
    "ZR2024.Quorvel.DataAssets.Collections.BackgroundTypeByBackgroundDictionaryGetter");
const Engine::Registered<KeyValueBackgroundSprite> c_KeyValueBackgroundSprite(
    "ZR2024.Quorvel.DataAssets.Collections.KeyValueBackgroundSprite");
const Engine::Registered<SpriteByBackgroundDictionary> c_SpriteByBackgroundDictionary(
    "ZR2024.Quorvel.DataAssets.Collections.SpriteByBackgroundDictionary");
// Takes the same BackgroundReference as the other getter but ends in a sprite link.
const Engine::Registered<SpriteByBackgroundDictionaryGetter> c_SpriteByBackgroundDictionaryGetter(
    "ZR2024.Quorvel.DataAssets.Collections.SpriteByBackgroundDictionaryGetter");

}  // namespace
}  // namespace Quorvel::ZR2024::DataAssets::Collections
