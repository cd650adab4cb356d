/*
 * Copies a set of textures into one atlas and reports where each landed. Sizes alone decide the
 * layout, which is finished before the first pixel is written; copying and the conversion to
 * fractions follow in input order.
 */
#include "framework/atlas/TexturePacker.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/textures/Texture2D.h"

namespace ZADidaz {

std::vector<Engine::Rect> TexturePacker::Pack(Engine::Texture2D& atlas,
                                              std::span<const Engine::Ref<Engine::Texture2D>> textures, int padding,
                                              int maxSize) {
    const int width = std::min(atlas.Width(), maxSize);
    const int height = std::min(atlas.Height(), maxSize);
    for (const auto& texture : textures) {
        if (!texture) {
            return {};
        }
    }
    std::vector<size_t> order(textures.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorting indices instead of textures keeps the input order available for the result, and the
    // stable sort leaves textures of equal height in that order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return textures[a]->Height() > textures[b]->Height(); });

    // Place everything first, so that a texture that does not fit leaves the atlas untouched.
    std::vector<Engine::Vector2Int> corners(textures.size());
    int x = 0;
    int y = 0;
    int shelfHeight = 0;
    for (const size_t index : order) {
        const Engine::Texture2D& texture = *textures[index];
        // A shelf's first texture never wraps, so one wider than the atlas reaches the check below
        // and fails. With width 100 and padding 2, textures of 60x40, 50x30 and 40x20 land at (0,
        // 0), (0, 42) and (52, 42).
        if (x > 0 && x + texture.Width() > width) {
            x = 0;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        if (x + texture.Width() > width || y + texture.Height() > height) {
            return {};
        }
        corners[index] = {x, y};
        x += texture.Width() + padding;
        shelfHeight = std::max(shelfHeight, texture.Height());
    }

    std::vector<Engine::Rect> rects;
    rects.reserve(textures.size());
    // Fractions refer to the atlas's real size, not to the size limited by maxSize that the layout
    // used.
    const auto atlasWidth = static_cast<float>(atlas.Width());
    const auto atlasHeight = static_cast<float>(atlas.Height());
    for (size_t index = 0; index < textures.size(); ++index) {
        const Engine::Texture2D& texture = *textures[index];
        atlas.SetPixels(corners[index].x, corners[index].y, texture.Width(), texture.Height(), texture.GetPixels());
        rects.emplace_back(
            static_cast<float>(corners[index].x) / atlasWidth, static_cast<float>(corners[index].y) / atlasHeight,
            static_cast<float>(texture.Width()) / atlasWidth, static_cast<float>(texture.Height()) / atlasHeight);
    }
    atlas.Apply();
    return rects;
}

}  // namespace ZADidaz
