/*
 * Draws avatar textures by binding inputs to one shared baking material and blitting into pooled
 * render textures. Each bake selects a shader mode, fills the numbered texture and colour slots,
 * calls Bake, and then unbinds the textures. Bake draws with a copy of the material, so the shared
 * one can be refilled for the next pass. The copies wait in a list until LateUpdate or OnDestroy
 * destroys them. The render textures come from one pool per size, and it is the caller who returns
 * them.
 */
#include "avatar/bake/TextureBaker.h"

#include <fmt/format.h>

#include <array>

#include "avatar/view/TextureASN.h"
#include "engine/core/object/Object.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

const Engine::Registered<TextureBaker> c_TextureBakerType("Quorvel.TextureBaker");

constexpr const char* c_BakingMode = "_BakingMode";
// The same names that TextureProperty and ColorProperty build for slots 0 and 1, so UnbindInputs
// also clears what BakeCustos binds.
constexpr const char* c_T0 = "_T0";
constexpr const char* c_T1 = "_T1";
constexpr const char* c_C0 = "_C0";
constexpr const char* c_C1 = "_C1";

// The baking shader's program of each mode, in the order of ShaderBakingMode.
constexpr std::array<const char*, 5> c_ModeKeywords = {"_BAKE_SKIN_ALBEDO", "_BAKE_SKIN_SPEC", "_BAKE_SKIN_NORMAL",
                                                       "_BAKE_EYES", "_BAKE_CUSTO_ALBEDO"};

std::string TextureProperty(int slot) {
    return fmt::format("_T{0}", slot);
}

std::string ColorProperty(int slot) {
    return fmt::format("_C{0}", slot);
}

// Gives empty slots a defined input, so a slot does not show what an earlier bake bound there.
Engine::Texture* OrBlack(const Engine::Ref<Engine::Texture2D>& texture) {
    return texture ? static_cast<Engine::Texture*>(texture.Get()) : Engine::Texture2D::BlackTexture().Get();
}

}  // namespace

void TextureBaker::Describe(Engine::TypeBuilder<TextureBaker>& type) {
    type.Field("bakingMat", &TextureBaker::bakingMat);
    type.Field("maxNbrLayers", &TextureBaker::maxNbrLayers);
}

// Creates the pool on first use; the enum's value is the side of its square textures in pixels.
// The pool sits behind a pointer, so the reference stays good when other sizes are added, but not
// after ClearPools.
RenderTexturePool& TextureBaker::GetPool(TextureSize size) {
    std::unique_ptr<RenderTexturePool>& pool = _renderTexturePools[size];
    if (!pool) {
        const int pixels = static_cast<int>(size);
        pool = std::make_unique<RenderTexturePool>(pixels, pixels);
    }
    return *pool;
}

void TextureBaker::SetBakingMode(ShaderBakingMode mode) {
    bakingMat->SetFloat(c_BakingMode, static_cast<float>(mode));
    // Keywords stay on the shared material between bakes, so the others are turned off before one
    // is turned on. The mode's value indexes the table, which means a new mode needs its keyword
    // at the same position; at() throws for a value beyond the table.
    for (const char* keyword : c_ModeKeywords) {
        bakingMat->DisableKeyword(keyword);
    }
    bakingMat->EnableKeyword(c_ModeKeywords.at(static_cast<size_t>(mode)));
}

// Composes albedo, specular and normal in three passes and fills the half of the cache that
// textureType names. Without a baking material the cache comes back empty. Layers beyond
// maxNbrLayers are ignored.
BakingCache TextureBaker::BakeSkin(TextureType textureType, const std::vector<std::shared_ptr<TextureASN>>& layers,
                                   const std::vector<Engine::Color>& colours, TextureSize size) {
    BakingCache cache;
    if (!bakingMat) {
        return cache;
    }
    const int count = maxNbrLayers;
    const auto layer = [&](int slot) -> const TextureASN* {
        return slot < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(slot)].get() : nullptr;
    };

    SetBakingMode(ShaderBakingMode::SkinAlbedo);
    // Goes through all slots, not just the layers given. UnbindInputs does not reset colours, so
    // after a bake of four layers, one of two must set the colours of slots 2 and 3 back to zero
    // itself.
    for (int slot = 0; slot < count; ++slot) {
        const TextureASN* each = layer(slot);
        const bool hasColour = each != nullptr && slot < static_cast<int>(colours.size());
        bakingMat->SetTexture(TextureProperty(slot), each ? OrBlack(each->Albedo) : OrBlack({}));
        bakingMat->SetColor(ColorProperty(slot),
                            hasColour ? colours[static_cast<size_t>(slot)] : Engine::Color(0, 0, 0, 0));
    }
    Engine::Ref<Engine::RenderTexture> albedo = Bake(size);

    // The albedo layers stay bound below slot n: the shader weighs each smoothness layer by its coverage.
    SetBakingMode(ShaderBakingMode::SkinSpec);
    for (int slot = 0; slot < count; ++slot) {
        const TextureASN* each = layer(slot);
        // Smoothness goes in the upper half of the slots. With maxNbrLayers at 4, albedo sits in
        // _T0 to _T3 and smoothness in _T4 to _T7.
        bakingMat->SetTexture(TextureProperty(count + slot), each ? OrBlack(each->Smoothness) : OrBlack({}));
    }
    Engine::Ref<Engine::RenderTexture> specular = Bake(size);

    SetBakingMode(ShaderBakingMode::SkinNormal);
    for (int slot = 0; slot < count; ++slot) {
        const TextureASN* each = layer(slot);
        // Overwrites the albedo slots, so this pass has to come after the specular one. A missing
        // normal map gets the engine's default normal texture instead of black.
        Engine::Texture* normal = each && each->Normal ? static_cast<Engine::Texture*>(each->Normal.Get())
                                                       : Engine::Texture2D::NormalTexture().Get();
        bakingMat->SetTexture(TextureProperty(slot), normal);
    }
    Engine::Ref<Engine::RenderTexture> normal = Bake(size);
    // Comes after the last pass, since the specular pass still reads the albedo bindings of the
    // first.
    UnbindInputs();

    if (textureType == TextureType::Default) {
        cache.DefaultAlbedo = albedo;
        cache.DefaultSpecular = specular;
        cache.DefaultNormal = normal;
    } else {
        cache.AdditionnalAlbedo = albedo;
        cache.AdditionnalSpecular = specular;
        cache.AdditionnalNormal = normal;
    }
    return cache;
}

// Bakes one albedo from two textures and two colours, and fills DefaultAlbedo alone.
// BakeSimpleColor and BakeEyes are both built on it. With no baking material the result is empty,
// so callers must expect a null albedo.
BakingCache TextureBaker::BakeCustos(Engine::Texture* baseTexture, Engine::Texture* secondaryTexture,
                                     const Engine::Color& baseColor, const Engine::Color& secondaryColor,
                                     TextureSize size, bool isEyes) {
    BakingCache cache;
    if (!bakingMat) {
        return cache;
    }
    SetBakingMode(isEyes ? ShaderBakingMode::Eyes : ShaderBakingMode::CustoAlbedo);
    bakingMat->SetTexture(c_T0, baseTexture);
    bakingMat->SetTexture(c_T1, secondaryTexture);
    bakingMat->SetColor(c_C0, baseColor);
    bakingMat->SetColor(c_C1, secondaryColor);
    cache.DefaultAlbedo = Bake(size);
    UnbindInputs();
    return cache;
}

BakingCache TextureBaker::BakeSimpleColor(Engine::Texture* baseTexture, const Engine::Color& baseColor,
                                          TextureSize size) {
    // With no mask to offer, the secondary texture is black and its colour white, which also
    // replaces whatever colour the last bake left in slot 1.
    return BakeCustos(baseTexture, Engine::Texture2D::BlackTexture().Get(), baseColor, Engine::Color::White(), size,
                      false);
}

BakingCache TextureBaker::BakeEyes(Engine::Texture* baseTexture, Engine::Texture* secondaryTexture,
                                   const Engine::Color& baseColor, TextureSize size) {
    return BakeCustos(baseTexture, secondaryTexture, baseColor, Engine::Color::White(), size, true);
}

void TextureBaker::UnbindInputs() {
    // The copies drawn with keep their own bindings. The shared material, which lives as long as the app, would
    // otherwise keep the last look's item textures alive after every body that wore them has gone.
    for (int slot = 0; slot < 2 * maxNbrLayers; ++slot) {
        bakingMat->SetTexture(TextureProperty(slot), nullptr);
    }
}

// The next GetPool call for a size starts a new pool, so references obtained earlier must not be
// used after this.
void TextureBaker::ClearPools() {
    for (auto& [size, pool] : _renderTexturePools) {
        pool->Clear();
    }
    _renderTexturePools.clear();
}

Engine::Ref<Engine::RenderTexture> TextureBaker::Bake(TextureSize size) {
    // The copy freezes the slots and mode as they are now. BakeSkin relies on this, as it rebinds
    // the shared material between its passes. The blit gets no source texture, because the inputs
    // are already bound on the copy.
    Engine::Ref<Engine::Material> copy = Engine::Material::Create(*bakingMat);
    copy->SetName("M_Baking(Clone)");
    Engine::Ref<Engine::RenderTexture> target = GetPool(size).Get();
    // Cleared to the black texture's colour in the bake's own pass: a blit of the black texture drew every pixel
    // once more and waited for a pass of its own.
    Engine::Graphics::Blit(nullptr, target.Get(), *copy, Engine::Color::Clear());
    _toDestroy.push_back(copy);
    // The target is not tracked here: the caller keeps it in a BakingCache and returns it to the
    // pool of the same size.
    return target;
}

// Hands the copies made since the last call to Destroy, then empties the list so that none is
// destroyed twice.
void TextureBaker::LateUpdate() {
    for (const Engine::Ref<Engine::Material>& copy : _toDestroy) {
        Engine::Destroy(copy.Get(), 1.0f);
    }
    _toDestroy.clear();
}

void TextureBaker::OnDestroy() {
    // Copies that no LateUpdate has reached yet are destroyed here, before the pools go.
    for (const Engine::Ref<Engine::Material>& copy : _toDestroy) {
        Engine::Destroy(copy.Get());
    }
    _toDestroy.clear();
    ClearPools();
}

}  // namespace Quorvel
