#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "avatar/bake/BakingCache.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/pools/RenderTexturePool.h"

namespace Quorvel {

struct TextureASN;

/// Composes avatar textures on the graphics card: it draws its baking material over pooled square render textures,
/// one bake per call, and knows nothing of avatars. The avatar manager's content holds one, shared by every
/// avatar's PlayerAvatarBaker. Each bake draws with its own copy of the material, taken with the values of that
/// moment; the copies are destroyed a second after their frame, and the shared material keeps none of a bake's
/// input textures once the bake is drawn. Main thread only.
class TextureBaker : public Engine::Behaviour {
public:
    /// Which texture set of an accessory a layer uses, and which half of a cache receives the result.
    enum class TextureType : std::int32_t { Default = 0, Additional = 1 };
    /// Pixels on each side.
    enum class TextureSize : std::int32_t {
        _128 = 128,
        _256 = 256,
        _512 = 512,
        _1024 = 1024,
        _2048 = 2048,
        _4096 = 4096
    };
    /// What "_BakingMode" tells the baking shader to compose.
    enum class ShaderBakingMode : std::int32_t {
        SkinAlbedo = 0,
        SkinSpec = 1,
        SkinNormal = 2,
        Eyes = 3,
        CustoAlbedo = 4
    };

    static void Describe(Engine::TypeBuilder<TextureBaker>& type);

    /// Made on first use.
    RenderTexturePool& GetPool(TextureSize size);

    /// Composes up to `maxNbrLayers` layers into the albedo, specular and normal of one half of the result. A
    /// missing layer or texture reads as black (normals as flat).
    BakingCache BakeSkin(TextureType textureType, const std::vector<std::shared_ptr<TextureASN>>& layers,
                         const std::vector<Engine::Color>& colours, TextureSize size);
    /// Tints `baseTexture` by `baseColor`, with `secondaryTexture` as the mask of `secondaryColor` (or the eye
    /// composition); fills `DefaultAlbedo` only.
    BakingCache BakeCustos(Engine::Texture* baseTexture, Engine::Texture* secondaryTexture,
                           const Engine::Color& baseColor, const Engine::Color& secondaryColor, TextureSize size,
                           bool isEyes);
    BakingCache BakeSimpleColor(Engine::Texture* baseTexture, const Engine::Color& baseColor, TextureSize size);
    BakingCache BakeEyes(Engine::Texture* baseTexture, Engine::Texture* secondaryTexture,
                         const Engine::Color& baseColor, TextureSize size);

    /// Empties every pool and forgets them: the idle textures are destroyed, and those in use elsewhere are no
    /// longer tracked (they are destroyed when given back).
    void ClearPools();

    /// Draws a copy of the baking material into a texture of the pool of that size, after clearing it to black.
    Engine::Ref<Engine::RenderTexture> Bake(TextureSize size);

    Engine::Ref<Engine::Material> bakingMat;
    int maxNbrLayers = 8;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetBakingMode(ShaderBakingMode mode);
    /// Lets go of every input texture that the last bake bound.
    void UnbindInputs();

    std::vector<Engine::Ref<Engine::Material>> _toDestroy;
    std::map<TextureSize, std::unique_ptr<RenderTexturePool>> _renderTexturePools;
};

}  // namespace Quorvel
