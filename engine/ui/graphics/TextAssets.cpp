/*
 * Registers the font and sprite assets and names their fields. Text reads the font's weight and
 * italic when shaping and hands the sprites to its mesh.
 */
#include "engine/ui/graphics/TextAssets.h"

#include "engine/graphics/textures/Sprite.h"

namespace Engine {
namespace {

const Registered<FontAsset> c_FontAssetType;
const Registered<SpriteAsset> c_SpriteAssetType;

}  // namespace

void FontAsset::Describe(TypeBuilder<FontAsset>& type) {
    type.Field("weight", &FontAsset::Weight).Field("italic", &FontAsset::Italic);
}

void SpriteAsset::Describe(TypeBuilder<SpriteAsset>& type) {
    type.Field("sprites", &SpriteAsset::Sprites).Field("icons", &SpriteAsset::Icons);
}

}  // namespace Engine
