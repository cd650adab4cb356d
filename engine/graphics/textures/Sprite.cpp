/*
 * Describes rectangles of textures as sprites and converts them from pixels to texture coordinates
 * and world units. UV and Bounds both start from Rect(), which replaces an empty rectangle by the
 * whole texture. An atlas file can list its sprites one by one or give a sheet, from which one
 * sprite is made for each region.
 */
#include "engine/graphics/textures/Sprite.h"

#include <algorithm>

namespace Engine {

namespace {

const Registered<Sprite> c_SpriteType;
const Registered<SpriteAtlas> c_SpriteAtlasType;

/// One sprite of an atlas file.
struct AtlasRegion {
    static void Describe(TypeBuilder<AtlasRegion>& type) {
        type.Field("name", &AtlasRegion::Name);
        type.Field("rect", &AtlasRegion::Area);
        type.Field("pivot", &AtlasRegion::Pivot);
        type.Field("border", &AtlasRegion::Border);
    }

    std::string Name;
    Rect Area{};
    Vector2 Pivot{0.5f, 0.5f};
    Vector4 Border{};
};

// SpriteAtlas::Describe turns it into sprites, and the atlas keeps only those.
struct AtlasSheet {
    static void Describe(TypeBuilder<AtlasSheet>& type) {
        type.Field("texture", &AtlasSheet::Image);
        type.Field("pixelsPerUnit", &AtlasSheet::PixelsPerUnit);
        type.Field("regions", &AtlasSheet::Regions);
    }

    Ref<Texture2D> Image;
    float PixelsPerUnit = 100.0f;
    std::vector<AtlasRegion> Regions;
};

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("m_Texture", &Sprite::m_Texture);
    type.Field("m_Rect", &Sprite::m_Rect);
    type.Field("m_Pivot", &Sprite::m_Pivot);
    type.Field("m_Border", &Sprite::m_Border);
    type.Field("m_PixelsPerUnit", &Sprite::m_PixelsPerUnit);
}

Ref<Sprite> Sprite::Create(Texture2D* texture, const Engine::Rect& rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
    Ref<Sprite> sprite = Engine::Create<Sprite>();
    sprite->m_Texture = texture;
    sprite->m_Rect = rect;
    sprite->m_Pivot = pivot;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    sprite->m_Border = border;
    return sprite;
}

Ref<Sprite> Sprite::Create(Texture2D* texture) {
    Ref<Sprite> sprite = Create(texture, {});
    sprite->SetName(texture ? texture->Name() : "");
    return sprite;
}

// The whole size is looked up at each call, so it follows the texture when that changes size.
// Without a texture an empty rectangle stays empty.
Engine::Rect Sprite::Rect() const {
    const bool isWhole = m_Rect == Engine::Rect() && m_Texture;
    return isWhole ? Engine::Rect(Vector2(0.0f), Vector2(m_Texture->Size())) : m_Rect;
}

Engine::Rect Sprite::UV() const {
    if (!m_Texture) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const Vector2 size(m_Texture->Size());
    // In a texture of 128 x 64, the rectangle at (32, 0) of 32 x 64 gives position (0.25, 0) and
    // size (0.25, 1).
    return {Rect().Position() / size, Rect().Size() / size};
}

Engine::Bounds Sprite::Bounds() const {
    const Vector2 size = Rect().Size() / m_PixelsPerUnit;
    // 100 x 50 pixels at 100 a unit with the pivot at (0, 0) measure 1 x 0.5, centred on (0.5,
    // 0.25).
    return {Vector3((0.5f - m_Pivot) * size, 0.0f), Vector3(size, 0.0f)};
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Field("m_Sprites", &SpriteAtlas::m_Sprites);
    type.Shorthand<AtlasSheet>("sheet", [](SpriteAtlas& atlas, const AtlasSheet& sheet) {
        for (const AtlasRegion& region : sheet.Regions) {
            atlas.Add(Sprite::Create(sheet.Image, region.Area, region.Pivot, sheet.PixelsPerUnit, region.Border));
            atlas.m_Sprites.back()->SetName(region.Name);
        }
    });
}

// Searches in the order of adding, so the first of several equal names wins. Null entries are
// passed over.
Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_Sprites, [name](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; });
    return found == m_Sprites.end() ? Ref<Sprite>() : *found;
}

}  // namespace Engine
