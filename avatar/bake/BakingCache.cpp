/*
 * Merges two sets of baked textures, hands a set out as raw albedo, specular and normal pointers,
 * and names the textures for identification. Empty slots are tolerated throughout.
 */
#include "avatar/bake/BakingCache.h"

#include <string>

namespace Quorvel {
namespace {

// Prefers the first; the result is empty only when both are.
Engine::Ref<Engine::RenderTexture> Either(const Engine::Ref<Engine::RenderTexture>& a,
                                          const Engine::Ref<Engine::RenderTexture>& b) {
    return a ? a : b;
}

void NameTexture(const Engine::Ref<Engine::RenderTexture>& texture, std::string_view prefix, std::string_view suffix) {
    if (texture) {
        texture->SetName(std::string(prefix) + std::string(suffix));
    }
}

}  // namespace

// Each slot is chosen separately, so the result can mix sources: if a holds only DefaultAlbedo,
// the other five come from b.
BakingCache::BakingCache(const BakingCache& a, const BakingCache& b)
    : DefaultAlbedo(Either(a.DefaultAlbedo, b.DefaultAlbedo)),
      DefaultSpecular(Either(a.DefaultSpecular, b.DefaultSpecular)),
      DefaultNormal(Either(a.DefaultNormal, b.DefaultNormal)),
      AdditionnalAlbedo(Either(a.AdditionnalAlbedo, b.AdditionnalAlbedo)),
      AdditionnalSpecular(Either(a.AdditionnalSpecular, b.AdditionnalSpecular)),
      AdditionnalNormal(Either(a.AdditionnalNormal, b.AdditionnalNormal)) {}

// The pointers come from the cache's own references, in albedo, specular, normal order.
BakingCache::Triple BakingCache::DefaultToASN() const {
    return {DefaultAlbedo.Get(), DefaultSpecular.Get(), DefaultNormal.Get()};
}

BakingCache::Triple BakingCache::AdditionalToASN() const {
    return {AdditionnalAlbedo.Get(), AdditionnalSpecular.Get(), AdditionnalNormal.Get()};
}

// Const because the references stay unchanged, though the textures are renamed. Prefix "Hat" gives
// "Hat_Albedo" to both the default and the additional albedo.
void BakingCache::SetTexturesNames(std::string_view prefix) const {
    NameTexture(DefaultAlbedo, prefix, "_Albedo");
    NameTexture(DefaultSpecular, prefix, "_Specular");
    NameTexture(DefaultNormal, prefix, "_Normal");
    NameTexture(AdditionnalAlbedo, prefix, "_Albedo");
    NameTexture(AdditionnalSpecular, prefix, "_Specular");
    NameTexture(AdditionnalNormal, prefix, "_Normal");
}

}  // namespace Quorvel
