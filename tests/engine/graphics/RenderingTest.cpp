/*
 * Draws into render targets and compares the pixels read back with values worked out by hand, for
 * materials, blending, cameras, textures and PNG files. The usual path is a Graphics::Blit into a
 * RenderTexture, whose Read gives a Bitmap of four bytes a pixel. Two tests measure the heap
 * instead, to show that destroyed targets and textures give their memory back. Temporary targets
 * come from a shared pool and the active target is shared state too, so a drawing test releases
 * the one and resets the other when it is done.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/MaterialPropertyBlock.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/rendering/Light.h"
#include "engine/graphics/rendering/SurfaceGeometry.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/RenderPass.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using RenderingTest = Testing::BaseFixture;

// How many textures one draw reads. The worked numbers below rest on it: sixteen reds in steps of
// 17 run from 0 to 15 x 17 = 255.
constexpr int c_Layers = 16;

/// Writes its position across the target into red and green, and the mean of sixteen textures into blue.
Ref<Shader> MakeLayeredShader() {
    std::string code;
    // Starts from a zero so that each layer can be appended with a leading plus.
    std::string sum = "0.0";
    for (int layer = 0; layer < c_Layers; ++layer) {
        code += fmt::format("uniform sampler2D _T{};\n", layer);
        sum += fmt::format(" + texture(_T{}, v_UV).r", layer);
    }
    // The ".0" after the count turns 16 into the float 16.0 in the shader's code.
    code += fmt::format("vec4 Shade() {{\n    return vec4(v_UV, ({}) / {}.0, 1.0);\n}}\n", sum, c_Layers);
    Ref<Shader> shader = Shader::Create("Layers", code);
    for (int layer = 0; layer < c_Layers; ++layer) {
        // The names must match the uniforms written above, so both are built from the same index.
        shader->DeclareTexture(fmt::format("_T{}", layer));
    }
    return shader;
}

// A single pixel gives the same colour at every coordinate, so a result does not depend on how the
// texture is sampled.
Ref<Texture2D> Plain(const Color& color) {
    Ref<Texture2D> texture = Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

TEST_F(RenderingTest, AMaterialOverAWholeTargetReadsSixteenTexturesAndGivesTheComputedPixels) {
    const Ref<Material> material = Material::Create(MakeLayeredShader().Get());
    for (int layer = 0; layer < c_Layers; ++layer) {
        // Their mean is one half; a texture that did not reach the shader reads as white and raises it.
        material->SetTexture(fmt::format("_T{}", layer), Plain(Color(layer * 17 / 255.0f, 0, 0)).Get());
    }
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(64, 32);
    Graphics::Blit(nullptr, target.Get(), *material);

    const Bitmap pixels = target->Read();
    ASSERT_EQ(pixels.Width, 64);
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {20, 17}, {63, 31}}) {
        SCOPED_TRACE(fmt::format("{}, {}", x, y));
        // Four bytes a pixel, row after row: (20, 17) starts at (17 x 64 + 20) x 4 = 4432.
        const uint8_t* pixel = &pixels.Bytes[(static_cast<size_t>(y) * 64 + x) * 4];
        // A pixel is shaded at its centre, hence the half: x = 20 gives 20.5 / 64 x 255, about
        // 81.7. The check of y also fixes that row 0 is the one where v is near 0.
        EXPECT_NEAR(pixel[0], (x + 0.5) / 64 * 255, 1.0);
        EXPECT_NEAR(pixel[1], (y + 0.5) / 32 * 255, 1.0);
        // The reds 0, 17, ... 255 sum to 17 x 120 = 2040, and a sixteenth of that is 127.5. A byte
        // can hold 127 or 128, hence the tolerance.
        EXPECT_NEAR(pixel[2], 127.5, 1.0);
        EXPECT_EQ(pixel[3], 255);
    }
    RenderTexture::ReleaseTemporary(target.Get());
}

TEST_F(RenderingTest, TheBlendNumbersOfAMaterialChooseWhetherItCoversOrBlendsOverTheTarget) {
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(8, 8);
    const Ref<Material> blue = Material::Create(Shader::Find("Unlit/Color").Get());
    blue->SetColor("_Color", Color(0, 0, 1));
    const Ref<Material> red = Material::Create(Shader::Find("Unlit/Color").Get());
    red->SetColor("_Color", Color(1, 0, 0, 0.5f));
    // Covers the target with opaque blue first, so that each call starts from the same pixels and
    // the second result owes nothing to the first.
    const auto paint = [&](int source, int destination) {
        Graphics::Blit(nullptr, target.Get(), *blue);
        red->SetInt("_SrcBlend", source);
        red->SetInt("_DstBlend", destination);
        Graphics::Blit(nullptr, target.Get(), *red);
        // The draw is one flat colour, so one pixel from the middle stands for the target.
        return target->Read(4, 4, 1, 1).Bytes;
    };
    // With 1 and 0 the red replaces the blue although its alpha is 0.5.
    const std::vector<uint8_t> covered = paint(1, 0);
    EXPECT_EQ(covered[0], 255);
    EXPECT_EQ(covered[2], 0);
    // With 5 and 10 the alpha weighs the two: 0.5 x 255 = 127.5 of red over as much of the blue.
    const std::vector<uint8_t> blended = paint(5, 10);
    EXPECT_NEAR(blended[0], 128, 1);
    EXPECT_NEAR(blended[2], 128, 1);
    RenderTexture::ReleaseTemporary(target.Get());
}

TEST_F(RenderingTest, ABlitWithAClearColourBlendsOverThatColourAndNotOverWhatTheTargetHeld) {
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(8, 8);
    const Ref<Material> blue = Material::Create(Shader::Find("Unlit/Color").Get());
    blue->SetColor("_Color", Color(0, 0, 1));
    const Ref<Material> red = Material::Create(Shader::Find("Unlit/Color").Get());
    red->SetColor("_Color", Color(1, 0, 0, 0.5f));
    red->SetInt("_SrcBlend", 5);
    red->SetInt("_DstBlend", 10);
    // This blue is what must not show through. Blending over it would leave blue near 128 and
    // green at 0.
    Graphics::Blit(nullptr, target.Get(), *blue);

    Graphics::Blit(nullptr, target.Get(), *red, Color(0, 1, 0));

    // Every pixel, the corners too: the clear covers the whole target, as the drawing does.
    const Bitmap pixels = target->Read();
    for (size_t pixel = 0; pixel < pixels.Bytes.size(); pixel += 4) {
        SCOPED_TRACE(fmt::format("pixel {}", pixel / 4));
        // Half of the red over half of the cleared green, and no blue at all, which is why the
        // blue byte is compared exactly.
        EXPECT_NEAR(pixels.Bytes[pixel], 128, 1);
        EXPECT_NEAR(pixels.Bytes[pixel + 1], 128, 1);
        EXPECT_EQ(pixels.Bytes[pixel + 2], 0);
    }
    RenderTexture::ReleaseTemporary(target.Get());
}

TEST_F(RenderingTest, TwoMaterialsDrawAlikeWhenTheirValuesAgreeInWhateverOrderTheyWereSet) {
    const Ref<Shader> shader = MakeLayeredShader();
    const Ref<Texture2D> grey = Plain(Color(0.5f, 0.5f, 0.5f));
    const Ref<Material> first = Material::Create(shader.Get());
    first->SetTexture("_T0", grey.Get());
    // The shader's code has no "_Tint", yet the value counts in the comparison, as the first of
    // the changes below shows.
    first->SetColor("_Tint", Color(1, 0, 0));
    first->SetTexture("_T1", nullptr);
    const Ref<Material> second = Material::Create(shader.Get());
    second->SetColor("_Tint", Color(1, 0, 0));
    second->SetTexture("_T0", grey.Get());
    EXPECT_TRUE(first->DrawsLike(*second)) << "a texture set to none reads as one never set";
    EXPECT_TRUE(second->DrawsLike(*first));

    // Each entry makes one difference: another value, a value less, a value more, a keyword,
    // another shader.
    const std::vector<std::function<void(Material&)>> changes = {
        [](Material& material) { material.SetColor("_Tint", Color(0, 1, 0)); },
        [](Material& material) { material.SetTexture("_T0", nullptr); },
        [&](Material& material) { material.SetTexture("_T2", grey.Get()); },
        [](Material& material) { material.EnableKeyword("_LAYERED"); },
        [](Material& material) { material.SetShader(Shader::Find("Unlit/Color").Get()); },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // Every change is applied to a fresh copy of `second`, so that no earlier one can be the
        // reason for the difference.
        const Ref<Material> changed = Material::Create(*second);
        changes[change](*changed);
        // Asked both ways round, since a comparison that walked the values of one side alone would
        // miss a value that just the other side has.
        EXPECT_FALSE(first->DrawsLike(*changed)) << "change " << change;
        EXPECT_FALSE(changed->DrawsLike(*first)) << "change " << change;
    }
}

TEST_F(RenderingTest, TheTemporaryPoolHandsBackWhatWasReleasedAndMakesAnotherForAnotherSize) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(128, 128);
    RenderTexture::ReleaseTemporary(first.Get());
    const Ref<RenderTexture> again = RenderTexture::GetTemporary(128, 128);
    // The very same object comes back, not just one of equal size.
    EXPECT_EQ(again, first);
    // The first target is in use again through `again`, so a request of the same size has to get
    // another.
    const Ref<RenderTexture> other = RenderTexture::GetTemporary(128, 128);
    EXPECT_NE(other, first);
    EXPECT_NE(RenderTexture::GetTemporary(256, 128), first);
}

// Measured on the heap, which under a sanitizer is its allocator's: that one keeps what is freed.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(RenderingTest, TheTargetsOfABurstOfPassesGoOnceDestroyedWhateverIsDrawnAfterThem) {
    // Large targets, drawn one after the other with a costly material, as an avatar's bake does: each pass is still
    // being drawn when the next begins. What follows is lighter: a small target, drawn and read.
    const auto heldMegabytes = [] {
        // `uordblks` counts the bytes in use inside the allocator's arenas, `hblkhd` those in
        // blocks mapped on their own. Large targets can land in either, so the two are added; the
        // divisor turns bytes into megabytes.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0;
    };
    const Ref<Material> material = Material::Create(MakeLayeredShader().Get());
    for (int layer = 0; layer < c_Layers; ++layer) {
        material->SetTexture(fmt::format("_T{}", layer), Plain(Color(0.5f, 0, 0)).Get());
    }
    const Ref<RenderTexture> small = RenderTexture::Create(8, 8, 0);
    const auto drawSmall = [&] {
        Graphics::Blit(nullptr, small.Get(), *material);
        // Reading a pixel back needs the finished drawing, so work that is still on its way has to
        // be completed here.
        small->Read(0, 0, 1, 1);
    };
    // A first draw before the measurement, so that what drawing with this material sets up once is
    // not counted as growth.
    drawSmall();
    const double before = heldMegabytes();

    std::vector<Ref<RenderTexture>> targets;
    for (int each = 0; each < 6; ++each) {
        targets.push_back(RenderTexture::Create(1024, 1024, 24));
        Graphics::Blit(nullptr, targets.back().Get(), *material);
    }
    // Shows that the targets do lie on the heap; without this the limit at the end could pass for
    // nothing. A target takes 1024 x 1024 x 8 bytes, and six make 48 MB, above the 40 asked for.
    ASSERT_GT(heldMegabytes() - before, 40.0) << "six targets of 8 MB each, colour and depth";
    // The Refs stay in the vector until the test ends, so the memory has to be freed by
    // DestroyImmediate and not by letting go of them.
    for (const Ref<RenderTexture>& target : targets) {
        DestroyImmediate(target.Get());
    }
    for (int frame = 0; frame < 5; ++frame) {
        drawSmall();
    }
    // The limit is half of one target, so even a single one kept alive fails the test.
    EXPECT_LT(heldMegabytes() - before, 4.0);
    DestroyImmediate(small.Get());
}

TEST_F(RenderingTest, APassMadeInsideAnotherLeavesNothingOfWhatItReadOnceDestroyed) {
    // A camera that renders into its target while the screen's pass is open, as the looks' views do: the outer pass
    // has work on its way when the inner one begins.
    const auto heldMegabytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0;
    };
    const Ref<Material> material = Material::Create(MakeLayeredShader().Get());
    for (int layer = 0; layer < c_Layers; ++layer) {
        material->SetTexture(fmt::format("_T{}", layer), Plain(Color(0.5f, 0, 0)).Get());
    }
    const Ref<RenderTexture> small = RenderTexture::Create(8, 8, 0);
    const auto drawSmall = [&] {
        Graphics::Blit(nullptr, small.Get(), *material);
        small->Read(0, 0, 1, 1);
    };
    const Ref<RenderTexture> outer = RenderTexture::Create(1024, 1024, 24);
    // Both large targets are drawn once before the measurement. They live on through the test, and
    // their memory has to be inside `before`.
    Graphics::Blit(nullptr, outer.Get(), *material);
    // The camera's target, kept from one picture to the next.
    const Ref<RenderTexture> target = RenderTexture::Create(1024, 1024, 0);
    Graphics::Blit(nullptr, target.Get(), *material);
    SurfaceGeometry quad;
    // Position and texture coordinate are the same number from 0 to 1, which matches the
    // OverlayView({1, 1}) that the quad is drawn with.
    const auto corner = [](float u, float v) { return SurfaceVertex{.Position = {u, v, 0.0f}, .UV = {u, v}}; };
    quad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    // The geometry has to be uploaded before its first Draw; it is then drawn twice in each round.
    quad.Upload();
    const MaterialPropertyBlock none;
    drawSmall();
    const double before = heldMegabytes();

    for (int round = 0; round < 3; ++round) {
        // Six large textures, read by the inner pass.
        const Ref<Material> reader = Material::Create(MakeLayeredShader().Get());
        std::vector<Ref<Texture2D>> read;
        for (int layer = 0; layer < c_Layers; ++layer) {
            // Six textures are made for sixteen slots, and the rest share them: layer 6 reads
            // texture 0 again and layer 15 texture 3. Since the first six layers come first, the
            // index never reaches past what has been made.
            if (layer < 6) {
                read.push_back(Texture2D::Create(1024, 1024));
                read.back()->Apply();
            }
            reader->SetTexture(fmt::format("_T{}", layer), read[static_cast<size_t>(layer % 6)].Get());
        }
        {
            // The pass is open until the block ends, and the order inside it is the point: the
            // first quad gives the outer pass work, the Blit opens a pass on another target in the
            // middle of it, and the second quad needs the outer one to go on afterwards.
            const RenderPass pass(outer.Get());
            quad.Draw(Graphics::OverlayView({1, 1}), {*material, &none});
            Graphics::Blit(nullptr, target.Get(), *reader);
            quad.Draw(Graphics::OverlayView({1, 1}), {*material, &none});
        }
        for (const Ref<Texture2D>& texture : read) {
            // The textures go after both passes have ended but before any further drawing, so
            // passes that still refer to them would keep their memory.
            DestroyImmediate(texture.Get());
        }
        DestroyImmediate(reader.Get());
        // The textures' own copies of their pixels go with them.
        ObjectStore::FreeDestroyed();
    }
    for (int frame = 0; frame < 5; ++frame) {
        drawSmall();
    }
    // At four bytes a pixel one texture of 1024 x 1024 is 4 MB, so one left over from three rounds
    // already reaches the limit.
    EXPECT_LT(heldMegabytes() - before, 4.0);
}
#endif

TEST_F(RenderingTest, ACameraRendersTheLitModelOnDemandIntoTheLargestTargetAndReadsItBack) {
    const Ref<GameObject> buddy = Instantiate(Assets::Load<GameObject>("Models/Buddy"));
    const Ref<GameObject> eye = GameObject::Create("Eye");
    // The model is 2 high, so a camera at height 1 looks at its middle.
    eye->GetTransform()->SetPosition({0, 1, -4});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color(0, 0, 1));
    camera->SetTargetTexture(RenderTexture::Create(2048, 3072).Get());
    const Ref<GameObject> sun = GameObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    // A disabled camera must still draw when Render is called on it.
    camera->SetEnabled(false);

    camera->Render();
    const Bitmap picture = camera->TargetTexture()->Read();
    ASSERT_EQ(picture.Width, 2048);
    ASSERT_EQ(picture.Height, 3072);
    const auto at = [&picture](int x, int y) { return &picture.Bytes[(static_cast<size_t>(y) * 2048 + x) * 4]; };
    // The corner shows the background, the middle the white body in the light.
    EXPECT_EQ(at(5, 5)[2], 255);
    EXPECT_EQ(at(5, 5)[0], 0);
    // Red and green are the telling channels, since the blue background has neither.
    EXPECT_GT(at(1024, 1400)[0], 120);
    EXPECT_GT(at(1024, 1400)[1], 120);

    // A culling mask without the model's layer shows the background alone.
    camera->SetCullingMask(1 << 5);
    camera->Render();
    // The same place that showed the body before, so this also proves that the second Render
    // cleared the earlier picture.
    const Bitmap empty = camera->TargetTexture()->Read(1024, 1400, 1, 1);
    EXPECT_EQ(empty.Bytes[0], 0);
    EXPECT_EQ(empty.Bytes[2], 255);
}

// Read whole, the pixels are taken over rather than copied, and must come out the same as when read in part.
TEST_F(RenderingTest, ReadPixelsGivesTheTargetsPixelsWholeOrInPartAndMakesRgbOpaque) {
    const Ref<Texture2D> source = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    source->SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The one pixel that is not opaque. It tells the formats apart: RGBA32 has to keep the alpha
    // of 0, RGB24 has to give 1.
    source->SetPixel(1, 0, Color(0.0f, 1.0f, 0.0f, 0.0f));
    source->SetPixel(0, 1, Color(0.0f, 0.0f, 1.0f, 1.0f));
    source->SetPixel(1, 1, Color(1.0f, 1.0f, 1.0f, 1.0f));
    source->Apply();
    const Ref<RenderTexture> target = RenderTexture::Create(2, 2, 0);
    Graphics::Blit(source.Get(), target.Get());
    // ReadPixels takes no source and reads from the active target, so this has to come before it.
    RenderTexture::SetActive(target.Get());
    struct Case {
        TextureFormat Format;
        Vector2Int Size;
        Rect Area;
        Vector2Int At;  // where the area goes
    };
    // The first two cases fill the whole texture, one in each format. The third puts the 2 x 2
    // area at (1, 1) of a 3 x 3 texture and so goes the way of a partial read.
    for (const Case& read : {Case{TextureFormat::RGBA32, {2, 2}, Rect(0, 0, 2, 2), {0, 0}},
                             Case{TextureFormat::RGB24, {2, 2}, Rect(0, 0, 2, 2), {0, 0}},
                             Case{TextureFormat::RGBA32, {3, 3}, Rect(0, 0, 2, 2), {1, 1}}}) {
        const Ref<Texture2D> copy = Texture2D::Create(read.Size.x, read.Size.y, read.Format, false);
        copy->ReadPixels(read.Area, read.At.x, read.At.y);
        const bool opaque = read.Format == TextureFormat::RGB24;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) {
                Color expected = source->GetPixel(x, y);
                if (opaque) {
                    expected.a = 1.0f;
                }
                // The channels are all 0 or 1, which bytes hold exactly, so no tolerance is
                // needed.
                EXPECT_EQ(copy->GetPixel(read.At.x + x, read.At.y + y), expected)
                    << static_cast<int>(read.Format) << " " << read.Size.x << " at " << x << ", " << y;
            }
        }
    }
    // The active target is shared by all code that draws or reads, so it must not outlive the test
    // that set it.
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderingTest, APictureWrittenAsPngReadsBackTheSameWayUp) {
    // Rows of their own colours, so that a file written upside down or with a row shifted reads back otherwise.
    const Ref<Texture2D> texture = Texture2D::Create(3, 4, TextureFormat::RGB24, false);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            texture->SetPixel(x, y, Color(x / 2.0f, y / 3.0f, 1.0f, 1.0f));
        }
    }
    texture->Apply();
    // The size of 1 x 1 is a placeholder: LoadImage has to replace it with that of the file, as
    // the comparison of sizes checks.
    const Ref<Texture2D> read = Texture2D::Create(1, 1);
    ASSERT_TRUE(read->LoadImage(texture->EncodeToPNG()));
    ASSERT_EQ(read->Size(), texture->Size());
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            EXPECT_EQ(read->GetPixel(x, y), texture->GetPixel(x, y)) << x << ", " << y;
        }
    }
}

// Noise compresses so little that the file takes several data chunks, and its rows pick every filter; smooth rows and
// a flat one lie between them. An independent decoder reads back each byte, alpha too.
TEST_F(RenderingTest, APngOfNoiseAndGradientsReadsBackByteForByte) {
    constexpr int c_Width = 301;
    constexpr int c_Height = 780;
    Bitmap bitmap{c_Width, c_Height, std::vector<uint8_t>(static_cast<size_t>(c_Width) * c_Height * 4)};
    // A fixed seed; the sequence of mt19937 is set by the standard, so a failure can be repeated.
    std::mt19937 random(5);
    for (int y = 0; y < c_Height; ++y) {
        for (int x = 0; x < c_Width; ++x) {
            uint8_t* pixel = bitmap.Bytes.data() + (static_cast<size_t>(y) * c_Width + x) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const int smooth = (x * (channel + 1) + y * 3) % 256;
                // Rows take turns: noise, gradient, flat. In the gradient each channel climbs at
                // its own pace: at x = 10, y = 1, channel 2 it is 10 x 3 + 3 = 33. The 260 noise
                // rows of 1204 bytes alone come to some 313,000 bytes that hardly shrink.
                pixel[channel] = static_cast<uint8_t>(y % 3 == 0 ? random() : y % 3 == 1 ? smooth : 77);
            }
        }
    }
    const std::vector<uint8_t> file = bitmap.EncodePng();
    int dataChunks = 0;
    // Walks the chunks that follow the 8-byte signature. Each has a length with its highest byte
    // first, a type of four letters, the data and a checksum of 4 bytes, so the next lies 12 +
    // length further: after a header of 13 bytes, at 8 + 25 = 33.
    for (size_t at = 8; at + 8 <= file.size();) {
        const size_t length =
            (size_t{file[at]} << 24U) | (size_t{file[at + 1]} << 16U) | (size_t{file[at + 2]} << 8U) | file[at + 3];
        dataChunks += std::string_view(reinterpret_cast<const char*>(file.data() + at + 4), 4) == "IDAT" ? 1 : 0;
        at += 12 + length;
    }
    EXPECT_GT(dataChunks, 1);
    const Bitmap read = Bitmap::Decode(file);
    ASSERT_EQ(read.Width, c_Width);
    ASSERT_EQ(read.Height, c_Height);
    EXPECT_TRUE(read.Bytes == bitmap.Bytes);
}

TEST_F(RenderingTest, APictureFromAFileKeepsOnlyTheFileOnceDrawnAndStillReadsAndWritesItsPixels) {
    const Ref<Texture2D> painted = Texture2D::Create(4, 2);
    for (int x = 0; x < 4; ++x) {
        painted->SetPixel(x, 0, Color(x / 3.0f, 0.0f, 1.0f, 1.0f));
        painted->SetPixel(x, 1, Color(0.0f, 1.0f, x / 3.0f, 1.0f));
    }
    const std::vector<uint8_t> file = painted->EncodeToPNG();
    const Ref<RenderTexture> target = RenderTexture::GetTemporary(4, 2);

    const Ref<Texture2D> art = Texture2D::CreateFromFile(file);
    const Ref<Texture2D> loaded = Texture2D::Create(1, 1);
    ASSERT_TRUE(loaded->LoadImage(file));
    // The two ways in, CreateFromFile and LoadImage, have to behave alike.
    for (Texture2D* texture : {art.Get(), loaded.Get()}) {
        EXPECT_FALSE(texture->HoldsPixels());
        // Drawn again and again, as a screen draws its art, it holds no decoded pixels beside the card's.
        for (int frame = 0; frame < 3; ++frame) {
            Graphics::Blit(texture, target.Get());
            EXPECT_FALSE(texture->HoldsPixels()) << frame;
        }
        // Target and picture are both 4 x 2, so each pixel is drawn onto one of its own and the
        // bytes can be compared exactly.
        EXPECT_EQ(target->Read().Bytes, painted->ToBitmap().Bytes);
        // The texture held no pixels a moment ago, so this value has to be decoded from the file
        // it kept.
        EXPECT_EQ(texture->GetPixel(3, 1), painted->GetPixel(3, 1));
    }

    // Once written to, the pixels are the texture's own and stay.
    art->SetPixel(0, 0, Color::Black());
    art->Apply();
    Graphics::Blit(art.Get(), target.Get());
    EXPECT_TRUE(art->HoldsPixels());
    EXPECT_EQ(art->GetPixel(0, 0), Color::Black());
    // Writing one pixel must first bring back all the others from the file; a neighbour that was
    // not written shows that they are still there.
    EXPECT_EQ(art->GetPixel(1, 0), painted->GetPixel(1, 0));
    RenderTexture::ReleaseTemporary(target.Get());
    RenderTexture::SetActive(nullptr);

    // Forty bytes hold the signature and the header, 33 together, and then break off in the next
    // chunk. The error comes on creation and does not wait for the first draw.
    EXPECT_THROW(Texture2D::CreateFromFile({file.begin(), file.begin() + 40}), ImageError);
}

TEST_F(RenderingTest, ATextureThatShowsItsOwnersPixelsKeepsNoneAndDrawsTheirChangesAndSizes) {
    // Four pixels a row, red and green telling the pixel, blue the version.
    const auto paint = [](std::vector<uint8_t>& pixels, int rows, uint8_t version) {
        // Filling with 255 first also sets the alpha bytes, which the loop leaves alone.
        pixels.assign(static_cast<size_t>(4) * rows * 4, 255);
        for (size_t pixel = 0; pixel < pixels.size() / 4; ++pixel) {
            // Pixel 5 is column 1 of row 1, so it gets 60 in red and 60 in green.
            pixels[pixel * 4] = static_cast<uint8_t>(pixel % 4 * 60);
            pixels[pixel * 4 + 1] = static_cast<uint8_t>(pixel / 4 * 60);
            pixels[pixel * 4 + 2] = version;
        }
    };
    std::vector<uint8_t> owner;
    paint(owner, 2, 10);
    const Ref<Texture2D> shown = Texture2D::Create(1, 1);
    // The last pair names the changed rows, from the first up to but not including the second: {0,
    // 2} is both rows here, and {1, 2} below is the second alone.
    shown->ShowPixelsOf(4, 2, owner, {0, 2});
    const auto drawn = [&shown](int rows) {
        const Ref<RenderTexture> target = RenderTexture::GetTemporary(4, rows);
        Graphics::Blit(shown.Get(), target.Get());
        std::vector<uint8_t> bytes = target->Read().Bytes;
        RenderTexture::ReleaseTemporary(target.Get());
        RenderTexture::SetActive(nullptr);
        return bytes;
    };
    EXPECT_EQ(drawn(2), owner);
    EXPECT_FALSE(shown->HoldsPixels());

    // Only the second row changes, and only it is sent.
    std::vector<uint8_t> changed;
    paint(changed, 2, 20);
    // A row is 4 pixels x 4 bytes = 16 bytes, so the copy starts at the second row and the first
    // keeps version 10.
    std::copy(changed.begin() + 16, changed.end(), owner.begin() + 16);
    shown->ShowPixelsOf(4, 2, owner, {1, 2});
    EXPECT_EQ(drawn(2), owner);
    // The texture keeps no pixels of its own, so GetPixel answers from the owner's bytes.
    EXPECT_FLOAT_EQ(shown->GetPixel(0, 1).b, 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(shown->GetPixel(0, 0).b, 10.0f / 255.0f);

    // The owner grows, and moves its pixels.
    std::vector<uint8_t> grown;
    paint(grown, 4, 30);
    // The range of changed rows is empty, but a new size means that the whole picture has to be
    // sent.
    shown->ShowPixelsOf(4, 4, grown, {0, 0});
    // The old pixels are cleared and their memory given up, so the texture has to draw from
    // `grown` from now on.
    owner.clear();
    owner.shrink_to_fit();
    EXPECT_EQ(drawn(4), grown);
    EXPECT_EQ(shown->Height(), 4);
    EXPECT_FALSE(shown->HoldsPixels());

    // A writer makes the pixels the texture's own.
    shown->SetPixel(0, 0, Color::Black());
    shown->Apply();
    // Wiping the owner's pixels must no longer reach the texture: the pixel beside the written one
    // keeps its blue of 30.
    grown.assign(grown.size(), 0);
    EXPECT_FLOAT_EQ(shown->GetPixel(1, 0).b, 30.0f / 255.0f);
    EXPECT_TRUE(shown->HoldsPixels());
}

}  // namespace
}  // namespace Engine
