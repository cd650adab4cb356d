/*
 * Registers two importers for the same image extensions: one makes a texture from the file, the
 * other a sprite from the texture that Assets gives for the same path.
 */
#include "engine/content/Assets.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/textures/Sprite.h"

namespace Engine {

namespace {

Ref<Object> ImportImageAsTexture(const AssetImporter::Request& request) {
    std::optional<Bytes> file = Files::ReadBytes(request.file);
    if (!file) {
        throw ImageError("the file cannot be read");
    }
    // Art is made for the largest screens and is mostly shown smaller.
    Ref<Texture2D> texture = Texture2D::CreateFromFile(std::move(*file), true);
    texture->SetFilter(FilterMode::Trilinear);
    // The name is the file's without folder and extension: "art/hero.png" gives "hero".
    texture->SetName(request.file.stem().string());
    return texture;
}

Ref<Object> ImportImageAsSprite(const AssetImporter::Request& request) {
    // Asks Assets for the texture instead of reading the file here, so decoding stays with the
    // texture importer.
    return Sprite::Create(Assets::LoadOrThrow(request.path, TypeOf<Texture2D>()).As<Texture2D>());
}

const AssetImporter c_TextureImporter(&TypeOf<Texture2D>, {".png", ".jpg", ".jpeg"}, &ImportImageAsTexture);
const AssetImporter c_SpriteImporter(&TypeOf<Sprite>, {".png", ".jpg", ".jpeg"}, &ImportImageAsSprite);

}  // namespace

}  // namespace Engine
