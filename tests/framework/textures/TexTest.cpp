/*
 * Runs texture blending, resizing, grey conversion, screenshots, a render target helper and a
 * material property block on tiny inputs whose results can be worked out by hand. The fixture
 * builds plain or position-coded textures and compares colours with a tolerance. Pixel tests feed
 * those textures to the static helpers and read single pixels back, while the scene tests build
 * objects and cameras and then look at the state left behind. Order matters in the scene tests:
 * cameras exist before the helper that changes their masks, and the screen size is set before a
 * screenshot is taken.
 */
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "framework/files/IO.h"
#include "framework/textures/QBMaterialPropertyBlock.h"
#include "framework/textures/RTTHelper.h"
#include "framework/textures/Tex.h"
#include "framework/textures/TextureBlender.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

using Engine::Color;

class TexTest : public Testing::EngineFixture {
protected:
    // The colour list has one entry per pixel. The product is formed as int and then widened, so
    // this suits only small, non-negative sizes.
    static Engine::Ref<Engine::Texture2D> Filled(int width, int height, Color color) {
        const auto texture = Engine::Texture2D::Create(width, height);
        texture->SetPixels(std::vector<Color>(static_cast<size_t>(width * height), color));
        return texture;
    }

    // Pixel (i, j) has red i / 10 and green j / 10, so that a sample says where it came from.
    static Engine::Ref<Engine::Texture2D> Ramp(int width, int height) {
        // The format is given explicitly because the resize test later checks that the result
        // still has it.
        const auto texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32);
        std::vector<Color> pixels;
        // Rows form the outer loop, so pixel (i, j) lands at index j * width + i. Swapping the
        // loops would exchange red and green in the samples.
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                pixels.emplace_back(static_cast<float>(i) / 10, static_cast<float>(j) / 10, 0, 1);
            }
        }
        texture->SetPixels(pixels);
        return texture;
    }

    // The tolerance covers eight-bit storage, where one step is about 0.004, yet stays far below
    // the 0.1 between neighbouring ramp pixels, so a sample from the wrong pixel still fails.
    static void ExpectNear(const Color& actual, const Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 0.01f);
        EXPECT_NEAR(actual.g, expected.g, 0.01f);
        EXPECT_NEAR(actual.b, expected.b, 0.01f);
        EXPECT_NEAR(actual.a, expected.a, 0.01f);
    }
};

// The offset is half the size difference. For 2 in 4 that is (4 - 2) / 2 = 1, so the small texture
// covers pixels 1 and 2 on both axes and the rest shows the large one. For 3 in 4 the half pixel
// is dropped.
TEST_F(TexTest, ASmallerTextureIsCentredOverTheLargerOne) {
    const auto big = Filled(4, 4, {0, 0, 1, 1});
    const auto small = Filled(2, 2, {1, 0, 0, 1});
    const auto blended = Tex::BlendTextures(small.Get(), big.Get());
    ASSERT_EQ(blended->Width(), 4);
    ExpectNear(blended->GetPixel(1, 1), {1, 0, 0, 1});
    ExpectNear(blended->GetPixel(2, 2), {1, 0, 0, 1});
    ExpectNear(blended->GetPixel(0, 0), {0, 0, 1, 1});
    ExpectNear(blended->GetPixel(3, 2), {0, 0, 1, 1});

    // 3 x 3 in 4 x 4 sits at (0, 0).
    const auto odd = Tex::BlendTextures(Filled(3, 3, {1, 0, 0, 1}).Get(), big.Get());
    ExpectNear(odd->GetPixel(0, 0), {1, 0, 0, 1});
    ExpectNear(odd->GetPixel(2, 2), {1, 0, 0, 1});
    ExpectNear(odd->GetPixel(3, 3), {0, 0, 1, 1});

    // With one input null the other comes back as the same object, not as a copy, whichever side
    // it was on.
    EXPECT_EQ(Tex::BlendTextures(nullptr, big.Get()), big);
    EXPECT_EQ(Tex::BlendTextures(big.Get(), nullptr), big);
}

// Each factor multiplies the input per channel. SrcColor gives 0.5 * 0.2 = 0.1 for red;
// InvSrcAlpha gives 0.5 * (1 - 0.8) = 0.1 everywhere; InvDestColor turns (1, 0, 0, 1) into (0, 1,
// 1, 0) before multiplying.
TEST_F(TexTest, BlendFactorsScaleTheirInput) {
    const Color input(0.5f, 0.5f, 0.5f, 0.5f);
    const Color src(0.2f, 0.4f, 0.6f, 0.8f);
    const Color dest(1, 0, 0, 1);
    struct Case {
        EBlendFactor factor;
        Color expected;
    };
    // SrcAlphaSat scales the colour by min(0.8, 1 - 1) = 0 but leaves alpha at 0.5. The value 42
    // matches no factor and must return the input unchanged.
    const Case cases[] = {
        {EBlendFactor::Zero, {0, 0, 0, 0}},
        {EBlendFactor::One, input},
        {EBlendFactor::SrcColor, {0.1f, 0.2f, 0.3f, 0.4f}},
        {EBlendFactor::InvSrcAlpha, {0.1f, 0.1f, 0.1f, 0.1f}},
        {EBlendFactor::InvDestColor, {0, 0.5f, 0.5f, 0}},
        {EBlendFactor::SrcAlphaSat, {0, 0, 0, 0.5f}},
        {static_cast<EBlendFactor>(42), input},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.factor));
        ExpectNear(Tex::ProcessColor(input, src, dest, test.factor), test.expected);
    }
}

TEST_F(TexTest, ResizingSamplesTheSource) {
    Engine::Ref<Engine::Texture2D> texture = Ramp(4, 4);
    // A second reference is kept because Resize replaces the one it is given; comparing the two
    // shows whether a new texture was made.
    const Engine::Ref<Engine::Texture2D> original = texture;
    // Asking for the size it already has must leave the same texture in place.
    Tex::Resize(texture, 4, 4, Tex::EInterpolation::Bilineare);
    EXPECT_EQ(texture, original);

    // Halving 4 x 4 gives 2 x 2 with a source step of 2, so pixel (1, 0) reads source pixel (2,
    // 0), whose red is 0.2.
    Tex::Resize(texture, 0.5f, Tex::EInterpolation::None);
    ASSERT_NE(texture, original);
    ASSERT_EQ(texture->Width(), 2);
    ExpectNear(texture->GetPixel(1, 0), {0.2f, 0, 0, 1});
    ExpectNear(texture->GetPixel(1, 1), {0.2f, 0.2f, 0, 1});

    // From 2 x 2 to 4 x 1: x steps by 0.5 and the linear sampler mixes along the diagonal.
    Engine::Ref<Engine::Texture2D> small = Ramp(2, 2);
    // Pixel 1 lies at source x 0.5, halfway between (0, 0) and (1, 1), hence 0.05 in both
    // channels. Pixel 3 lies at 1.5, where the next column is past the edge and is held at 1, so
    // red stays 0.1 while green is half of 0.1.
    Tex::Resize(small, 4, 1, Tex::EInterpolation::Lineare);
    ExpectNear(small->GetPixel(1, 0), {0.05f, 0.05f, 0, 1});
    ExpectNear(small->GetPixel(3, 0), {0.1f, 0.05f, 0, 1});
    Engine::Ref<Engine::Texture2D> bilinear = Ramp(2, 2);
    // Pixel (1, 1) falls at source (0.5, 0.5), the average of all four pixels: red is (0 + 0.1 + 0
    // + 0.1) / 4 = 0.05.
    Tex::Resize(bilinear, 4, 4, Tex::EInterpolation::Bilineare);
    ExpectNear(bilinear->GetPixel(1, 1), {0.05f, 0.05f, 0, 1});
    EXPECT_EQ(bilinear->Format(), Engine::TextureFormat::RGBA32);
}

// The list is changed in place. Red weighs 0.2125 and green 0.7154, so pure channels show their
// weight directly, and alpha passes through.
TEST_F(TexTest, GreyKeepsAlpha) {
    std::vector<Color> colors{{1, 0, 0, 0.5f}, {0, 1, 0, 1}};
    Tex::ConvertToGreyScale(colors);
    ExpectNear(colors[0], {0.2125f, 0.2125f, 0.2125f, 0.5f});
    ExpectNear(colors[1], {0.7154f, 0.7154f, 0.7154f, 1});
}

TEST_F(TexTest, AScreenshotStandsUpright) {
    Engine::Device::Profile().ScreenSize = {8, 4};
    const auto eye = Engine::GameObject::Create("Eye")->AddComponent<Engine::Camera>();
    eye->SetBackgroundColor({1, 0, 0, 1});
    const auto other = Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
    // The camera is switched off beforehand to show that a disabled one can still take the picture
    // and is disabled again afterwards.
    eye->SetEnabled(false);

    const auto upright = Tex::Screenshot(*eye, Engine::DeviceOrientation::Portrait);
    EXPECT_EQ(upright->Width(), 8);
    ExpectNear(upright->GetPixel(3, 2), {1, 0, 0, 1});
    // A landscape orientation turns the picture, so the 8 x 4 screen yields a texture 4 wide and 8
    // high.
    const auto turned = Tex::Screenshot(*eye, Engine::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(turned->Width(), 4);
    EXPECT_EQ(turned->Height(), 8);
    // The call must leave no trace: both cameras keep their enabled state, and neither a camera
    // target nor an active render texture remains.
    EXPECT_FALSE(eye->Enabled());
    EXPECT_TRUE(other->Enabled());
    EXPECT_FALSE(eye->TargetTexture());
    EXPECT_FALSE(Engine::RenderTexture::Active());
}

TEST_F(TexTest, TheBlenderKeepsAndSavesItsResult) {
    TextureBlender blender;
    // Nothing has been blended yet, so saving only logs a message.
    blender.SaveFile(TempFolder().string(), "none.png");
    EXPECT_TRUE(Logged("TextureBlender.SaveFile - OutputTexture is still null"));
    // One for the source and Zero for the destination make the result the source alone, so the
    // blue texture must not show through anywhere.
    blender.SetSrcFactor(EBlendFactor::One);
    blender.SetDstFactor(EBlendFactor::Zero);
    blender.BlendAndSaveTextures(Filled(2, 2, {0, 1, 0, 1}).Get(), Filled(4, 4, {0, 0, 1, 1}).Get(),
                                 (TempFolder() / "Out").string(), "blend.png");
    ASSERT_TRUE(blender.OutputTexture());
    // Outside the small texture the padding shows: white, but clear.
    ExpectNear(blender.OutputTexture()->GetPixel(0, 0), {1, 1, 1, 0});
    // Reading the file back proves that it was written, and its width shows that the larger input
    // sets the size.
    Engine::Ref<Engine::Texture2D> saved;
    ASSERT_TRUE(IO::LoadFile((TempFolder() / "Out" / "blend.png").string(), saved));
    EXPECT_EQ(saved->Width(), 4);

    AllowErrors("a texture is missing");
    // Unlike Tex::BlendTextures, which hands back the other input, the blender returns nothing
    // when a texture is null.
    EXPECT_FALSE(blender.BlendTextures(nullptr, saved.Get()));
}

// Both cameras must exist before the helper is added, since their masks are already changed before
// it is activated. Clearing bit 31 turns -1 into 0x7FFFFFFF and 0x80000005 into 5, which leaves
// layers 0 and 2.
TEST_F(TexTest, TheRenderTargetHelperTakesLayer31OutOfTheOtherCameras) {
    const auto everything = Engine::GameObject::Create("Everything")->AddComponent<Engine::Camera>();
    everything->SetCullingMask(-1);
    const auto some = Engine::GameObject::Create("Some")->AddComponent<Engine::Camera>();
    some->SetCullingMask(static_cast<int>(0x80000005U));
    const auto helper = Engine::GameObject::Create("RTT")->AddComponent<RTTHelper>();

    EXPECT_FALSE(helper->Active());
    EXPECT_EQ(everything->CullingMask(), 0x7FFFFFFF);
    EXPECT_EQ(some->CullingMask(), 5);
    helper->Toggle();
    EXPECT_TRUE(helper->Active());
    EXPECT_EQ(some->TargetTexture(), helper->RenderTexture());
    EXPECT_EQ(some->CullingMask(), 5);
    // The quad is found by position, so adding or reordering children of the helper breaks this
    // lookup; the name check below catches that.
    const auto quad = helper->GetTransform()->GetChild(1);
    EXPECT_EQ(quad->Name(), "RTTQuad");
    EXPECT_EQ(quad->GetGameObject()->Layer(), RTTHelper::c_RTTLayer);
    EXPECT_TRUE(quad->GetGameObject()->ActiveSelf());
    // Deactivating has to undo both effects of the toggle: the camera loses its target and the
    // quad is hidden.
    helper->Activate(false);
    EXPECT_FALSE(some->TargetTexture());
    EXPECT_FALSE(quad->GetGameObject()->ActiveSelf());
}

TEST_F(TexTest, APropertyBlockLeavesTheSharedMaterialAlone) {
    const auto object = Engine::GameObject::Create("Tinted");
    // The object stays inactive until the renderer has its material and the block is attached, so
    // activation meets a complete setup.
    object->SetActive(false);
    const auto renderer = object->AddComponent<Engine::MeshRenderer>();
    const auto material = Engine::Material::Create(Engine::Shader::Find("Unlit/Color").Get());
    renderer->SetSharedMaterials({material});
    const auto block = object->AddComponent<QBMaterialPropertyBlock>();
    object->SetActive(true);

    EXPECT_FALSE(block->Enabled());
    EXPECT_EQ(block->ColorPropertyName(), "_Color");
    // Colour and float go into the renderer's property block. The material is shared, so writing
    // the colour there would tint its other users too.
    block->SetColor({0, 1, 0, 1});
    block->SetProperty(2.5f, "_Glow");
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetFloat("_Glow"), 2.5f);
    EXPECT_NE(material->GetColor("_Color"), Color(0, 1, 0, 1));
    // The render queue is the exception: here it does reach the shared material.
    block->SetRenderQueue(3100, true);
    EXPECT_EQ(material->RenderQueue(), 3100);

    AllowErrors("QBMaterialPropertyBlock.Renderer is invalid");
    // Without a renderer, setting a colour reports an error and no property block comes into
    // being.
    const auto bare = Engine::GameObject::Create("Bare")->AddComponent<QBMaterialPropertyBlock>();
    bare->SetColor({1, 0, 0, 1});
    EXPECT_FALSE(bare->HasPropertyBlock());
}

}  // namespace
}  // namespace ZADidaz
