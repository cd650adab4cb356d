/*
 * Bakes textures of one or two texels and compares single pixels, or whole maps, of what comes
 * out. Two-row textures split a bake into halves, so one bake shows a covered and an uncovered
 * place: a low y such as 10 reads the lower row, a y near the top edge reads the upper. The later
 * tests look at what a bake leaves behind, which is material copies that live for a while,
 * textures bound to the shared material, and render textures that return to pools by size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "avatar/bake/TextureBaker.h"
#include "avatar/view/TextureASN.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/avatar/bake/BakeTesting.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Engine::Color;
using Size = TextureBaker::TextureSize;

class TextureBakerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Comes after the engine's own set-up, because it creates a scene object and loads a
        // material.
        m_Baker = MakeTextureBaker();
    }

    Engine::Ref<TextureBaker> m_Baker;
};

TEST_F(TextureBakerTest, TheSkinBakeLaysEachLayerOverTheBaseByItsCoverageInAllThreeMaps) {
    auto skin = std::make_shared<TextureASN>();
    skin->Albedo = Solid(Color(1, 1, 1));
    skin->Smoothness = Solid(Color(0.2f, 0.2f, 0.2f));
    // The lips cover the lower half only; their normal tilts to the right.
    auto lips = std::make_shared<TextureASN>();
    lips->Albedo = TwoRows(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    lips->Smoothness = Solid(Color(0.8f, 0.8f, 0.8f));
    lips->Normal = Solid(Color(1.0f, 0.5f, 0.5f));

    // Colours belong to layers by position. The white albedos let them through unchanged, so the
    // lower half must show the lips' (0.9, 0.1, 0.2) and the upper half the skin's (0.8, 0.6,
    // 0.4).
    const BakingCache cache = m_Baker->BakeSkin(TextureBaker::TextureType::Default, {skin, lips},
                                                {Color(0.8f, 0.6f, 0.4f), Color(0.9f, 0.1f, 0.2f)}, Size::_128);

    ASSERT_TRUE(cache.DefaultAlbedo && cache.DefaultSpecular && cache.DefaultNormal);
    // A Default bake fills the default maps and leaves the additional one null; the next test
    // checks the opposite case.
    EXPECT_FALSE(cache.AdditionnalAlbedo);
    EXPECT_EQ(cache.DefaultAlbedo->Width(), 128);
    ExpectPixel(*cache.DefaultAlbedo, 64, 10, Color(0.9f, 0.1f, 0.2f));
    ExpectPixel(*cache.DefaultAlbedo, 64, 118, Color(0.8f, 0.6f, 0.4f));
    // Smoothness follows the alpha of the layer's albedo: the lips' smoothness texture is the same
    // all over, yet only the lower half takes its 0.8.
    ExpectPixel(*cache.DefaultSpecular, 64, 10, Color(0.8f, 0.8f, 0.8f));
    ExpectPixel(*cache.DefaultSpecular, 64, 118, Color(0.2f, 0.2f, 0.2f));
    // Missing normals are flat, and the lips' slope shows wherever they lie, weighed by their colour's alpha.
    const Color tilted = ReadPixel(*cache.DefaultNormal, 64, 10);
    // A flat normal has 0.5 in red, so a value above 0.75 can only come from the lips' tilt. Green
    // is 0.5 in both and must not move.
    EXPECT_GT(tilted.r, 0.75f);
    EXPECT_NEAR(tilted.g, 0.5f, 0.02f);
}

TEST_F(TextureBakerTest, LayersBeyondTheSlotCountAndMissingLayersAddNothing) {
    // A null layer still uses up its slot. With two slots the skin takes the first and null the
    // second, so paint falls outside; if null were passed over, paint would move up and turn the
    // result blue.
    m_Baker->maxNbrLayers = 2;
    auto skin = std::make_shared<TextureASN>();
    skin->Albedo = Solid(Color(1, 1, 1));
    auto paint = std::make_shared<TextureASN>();
    paint->Albedo = Solid(Color(1, 1, 1));

    const BakingCache cache = m_Baker->BakeSkin(TextureBaker::TextureType::Additional, {skin, nullptr, paint},
                                                {Color(0.5f, 0.5f, 0.5f), Color(1, 0, 0), Color(0, 0, 1)}, Size::_128);

    ASSERT_TRUE(cache.AdditionnalAlbedo);
    EXPECT_FALSE(cache.DefaultAlbedo);
    ExpectPixel(*cache.AdditionnalAlbedo, 5, 5, Color(0.5f, 0.5f, 0.5f));
}

TEST_F(TextureBakerTest, TheTintBakeColoursTheBaseAndTheMaskedPartApart) {
    // White in the mask takes the second colour and black the first, so the lower half turns blue
    // and the upper half green.
    const BakingCache tinted =
        m_Baker->BakeCustos(Solid(Color(1, 1, 1)).Get(), TwoRows(Color(1, 1, 1), Color(0, 0, 0)).Get(), Color(0, 1, 0),
                            Color(0, 0, 1), Size::_256, false);
    ExpectPixel(*tinted.DefaultAlbedo, 10, 10, Color(0, 0, 1));
    ExpectPixel(*tinted.DefaultAlbedo, 10, 250, Color(0, 1, 0));

    const BakingCache simple = m_Baker->BakeSimpleColor(Solid(Color(0.5f, 1, 1)).Get(), Color(1, 0, 0), Size::_256);
    // The tint multiplies the base: (0.5, 1, 1) times (1, 0, 0) gives (0.5, 0, 0).
    ExpectPixel(*simple.DefaultAlbedo, 128, 128, Color(0.5f, 0, 0));

    // Only the iris (the masked part) of an eye takes the colour.
    const BakingCache eyes = m_Baker->BakeEyes(
        Solid(Color(1, 1, 1)).Get(), TwoRows(Color(1, 1, 1), Color(0, 0, 0)).Get(), Color(0, 0, 1), Size::_256);
    ExpectPixel(*eyes.DefaultAlbedo, 10, 10, Color(0, 0, 1));
    ExpectPixel(*eyes.DefaultAlbedo, 10, 250, Color(1, 1, 1));
}

TEST_F(TextureBakerTest, EveryModeBakesOverAReusedTextureWhatTheOneProgramOfAllModesDrawsOverBlack) {
    // The pool hands back textures that still hold other bakes.
    std::vector<Engine::Ref<Engine::RenderTexture>> dirty;
    // Five, because the bakes below need five maps: three for the skin, one for the eyes and one
    // for the custos. Holding them all before any is released makes the pool hand out five
    // different textures.
    for (int each = 0; each < 5; ++each) {
        dirty.push_back(
            m_Baker->BakeSimpleColor(Solid(Color(1, 0, 0)).Get(), Color(1, 1, 1), Size::_128).DefaultAlbedo);
    }
    for (const Engine::Ref<Engine::RenderTexture>& texture : dirty) {
        m_Baker->GetPool(Size::_128).Release(texture);
    }
    // Outlasts the second for which a bake keeps its material copy, so the copies counted further
    // down belong only to the bakes still to come.
    Wait(1.2);

    auto skin = std::make_shared<TextureASN>();
    skin->Albedo = TwoRows(Color(0.9f, 0.7f, 0.6f), Color(0.3f, 0.2f, 0.1f));
    skin->Smoothness = Solid(Color(0.2f, 0.2f, 0.2f));
    auto lips = std::make_shared<TextureASN>();
    lips->Albedo = TwoRows(Color(1, 1, 1, 1), Color(1, 1, 1, 0.25f));
    lips->Smoothness = Solid(Color(0.8f, 0.8f, 0.8f));
    lips->Normal = Solid(Color(1.0f, 0.5f, 0.5f));
    // The partial alphas here and in the tints matter: a bake that blended with what its target
    // already held would let the old red through.
    const Engine::Ref<Engine::Texture2D> base = TwoRows(Color(1, 1, 1, 0.5f), Color(0.5f, 1, 1, 1));
    const Engine::Ref<Engine::Texture2D> mask = TwoRows(Color(1, 1, 1), Color(0, 0, 0));
    const BakingCache skinMaps =
        m_Baker->BakeSkin(TextureBaker::TextureType::Default, {skin, lips},
                          {Color(0.8f, 0.6f, 0.4f), Color(0.9f, 0.1f, 0.2f, 0.7f)}, Size::_128);
    const BakingCache eyes = m_Baker->BakeEyes(base.Get(), mask.Get(), Color(0, 0, 1), Size::_128);
    const BakingCache custos =
        m_Baker->BakeCustos(base.Get(), mask.Get(), Color(0, 1, 0, 0.5f), Color(0, 0, 1), Size::_128, false);
    const std::vector<Engine::Ref<Engine::RenderTexture>> baked = {skinMaps.DefaultAlbedo, skinMaps.DefaultSpecular,
                                                                   skinMaps.DefaultNormal, eyes.DefaultAlbedo,
                                                                   custos.DefaultAlbedo};
    std::vector<std::vector<uint8_t>> pixels;
    for (const Engine::Ref<Engine::RenderTexture>& texture : baked) {
        // Makes sure that the map really lies in one of the used textures; with a new one the
        // comparison would say nothing about reuse.
        ASSERT_NE(std::ranges::find(dirty, texture), dirty.end());
        pixels.push_back(texture->Read().Bytes);
    }

    // Each bake's copy of the material, drawn without its mode's keyword by the shader's one program of all modes
    // over a fresh texture filled with the black texture, gives one of the five maps pixel for pixel.
    std::vector<bool> matched(baked.size(), false);
    int copies = 0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        auto* copy = dynamic_cast<Engine::Material*>(object.Get());
        // The name picks out the copies made by bakes and passes over the shared M_Baking itself
        // and all other materials.
        if (copy == nullptr || copy->Name() != "M_Baking(Clone)") {
            continue;
        }
        ++copies;
        // Copies the material once more, so that switching keywords off does not alter the one the
        // bake made.
        const Engine::Ref<Engine::Material> allModes = Engine::Material::Create(*copy);
        for (const char* keyword :
             {"_BAKE_SKIN_ALBEDO", "_BAKE_SKIN_SPEC", "_BAKE_SKIN_NORMAL", "_BAKE_EYES", "_BAKE_CUSTO_ALBEDO"}) {
            allModes->DisableKeyword(keyword);
        }
        const Engine::Ref<Engine::RenderTexture> fresh = Engine::RenderTexture::Create(128, 128, 0);
        Engine::Graphics::Blit(Engine::Texture2D::BlackTexture().Get(), fresh.Get());
        Engine::Graphics::Blit(nullptr, fresh.Get(), *allModes);
        const auto same = std::ranges::find(pixels, fresh->Read().Bytes);
        EXPECT_NE(same, pixels.end()) << "the bake of mode " << copy->GetFloat("_BakingMode") << " differs";
        if (same != pixels.end()) {
            // Notes which map was matched. Counting the marks at the end catches two copies that
            // match the same map while another map goes without a match.
            matched[static_cast<size_t>(same - pixels.begin())] = true;
        }
        // Both helpers go at once, so the test's own objects do not pile up in the store from
        // which it reads the copies.
        Engine::DestroyImmediate(fresh.Get());
        Engine::DestroyImmediate(allModes.Get());
    }
    EXPECT_EQ(copies, 5);
    EXPECT_EQ(std::ranges::count(matched, true), 5);
}

TEST_F(TextureBakerTest, EachBakeDrawsWithACopyThatIsDestroyedASecondLater) {
    // The first bake also makes the shared materials of the engine's own blits.
    m_Baker->BakeSimpleColor(Solid(Color(1, 1, 1)).Get(), Color(1, 1, 1), Size::_128);
    Wait(1.2);
    // Counted only after the first bake's copy has gone, so the number holds lasting materials
    // alone and each later bake adds exactly one.
    const int before = CountLive<Engine::Material>();
    m_Baker->BakeSimpleColor(Solid(Color(1, 1, 1)).Get(), Color(1, 1, 1), Size::_128);
    m_Baker->BakeSimpleColor(Solid(Color(1, 1, 1)).Get(), Color(1, 1, 1), Size::_128);
    EXPECT_EQ(CountLive<Engine::Material>(), before + 2);

    // Half a second after the bakes both copies are still there. The two waits add up to 1.2
    // seconds, past their lifetime, and the count is back where it started.
    Wait(0.5);
    EXPECT_EQ(CountLive<Engine::Material>(), before + 2);
    Wait(0.7);
    EXPECT_EQ(CountLive<Engine::Material>(), before);
}

TEST_F(TextureBakerTest, TheSharedMaterialKeepsNoInputOfABakeOnceItIsDrawn) {
    // The material lives as long as the app: a texture bound to it stays alive after the item that owns it goes.
    auto skin = std::make_shared<TextureASN>();
    skin->Albedo = Solid(Color(1, 1, 1));
    skin->Smoothness = Solid(Color(0.2f, 0.2f, 0.2f));
    skin->Normal = Solid(Color(0.5f, 0.5f, 1));
    const Engine::Ref<Engine::Texture2D> base = Solid(Color(1, 1, 1));
    const Engine::Ref<Engine::Texture2D> mask = TwoRows(Color(1, 1, 1), Color(0, 0, 0));
    const std::vector<Engine::Texture*> inputs = {skin->Albedo.Get(), skin->Smoothness.Get(), skin->Normal.Get(),
                                                  base.Get(), mask.Get()};
    // Searches the shared material's slots from _T0 up to twice the layer count: with a count of 2
    // that is _T0 to _T3. Pointers are compared, so another texture with equal pixels does not
    // count.
    const auto bound = [this](Engine::Texture* input) {
        for (int slot = 0; slot < 2 * m_Baker->maxNbrLayers; ++slot) {
            if (m_Baker->bakingMat->GetTexture("_T" + std::to_string(slot)).Get() == input) {
                return true;
            }
        }
        return false;
    };

    m_Baker->BakeSkin(TextureBaker::TextureType::Default, {skin}, {Color(1, 1, 1)}, Size::_128);
    // No time passes after the bake, so the slots must be free again by the time the call returns.
    // The short-lived copies are not examined here.
    EXPECT_TRUE(std::ranges::none_of(inputs, bound)) << "after a skin bake";
    const BakingCache tinted =
        m_Baker->BakeCustos(base.Get(), mask.Get(), Color(0, 1, 0), Color(0, 0, 1), Size::_128, false);
    EXPECT_TRUE(std::ranges::none_of(inputs, bound)) << "after a tint bake";

    // What was drawn is drawn all the same, and the next bake binds its own inputs again.
    ExpectPixel(*tinted.DefaultAlbedo, 10, 10, Color(0, 0, 1));
    const BakingCache eyes = m_Baker->BakeEyes(base.Get(), mask.Get(), Color(1, 0, 0), Size::_128);
    ExpectPixel(*eyes.DefaultAlbedo, 10, 10, Color(1, 0, 0));
    ExpectPixel(*eyes.DefaultAlbedo, 10, 118, Color(1, 1, 1));
}

TEST_F(TextureBakerTest, PoolsHandOutTexturesOfTheirSizeAndClearingThemForgetsThem) {
    RenderTexturePool& pool = m_Baker->GetPool(Size::_512);
    // A second request for the same size has to give the very same pool, or released textures
    // would not be found again.
    EXPECT_EQ(&m_Baker->GetPool(Size::_512), &pool);
    const Engine::Ref<Engine::RenderTexture> texture = pool.Get();
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_EQ(texture->DepthBits(), 0);
    pool.Release(texture);
    // The texture just given back is handed out again before a new one is made.
    EXPECT_EQ(pool.Get(), texture);

    for (const Size size : {Size::_128, Size::_4096}) {
        // The enumerators carry the side length as their number, so _4096 casts to 4096 pixels.
        EXPECT_EQ(m_Baker->GetPool(size).Get()->Height(), static_cast<int>(size));
    }

    // At this point the texture is out of the pool, since the second Get above took it again.
    m_Baker->ClearPools();
    // A texture still in use outlives the pool, and the next pool takes it back.
    EXPECT_TRUE(texture);
    m_Baker->GetPool(Size::_512).Release(texture);
    EXPECT_EQ(m_Baker->GetPool(Size::_512).Get(), texture);
}

}  // namespace
}  // namespace Quorvel
