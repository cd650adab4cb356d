#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Sprite;

/// A face of the app's typeface as an asset, for content that swaps the fonts of texts.
class FontAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<FontAsset>& type);

    FontWeight Weight = FontWeight::Regular;
    bool Italic = false;
};

/// What the names in `<sprite name="...">` stand for. A name that no set lists is taken as the name of an icon.
class SpriteAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<SpriteAsset>& type);

    std::map<std::string, Ref<Sprite>> Sprites;
    std::map<std::string, std::string> Icons;
};

}  // namespace Engine
