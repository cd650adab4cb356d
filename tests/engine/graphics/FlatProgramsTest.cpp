/*
 * Checks which shader program a DrawList is drawn with, by counting the live programs and reading
 * back the pixels. Once a frame has linked a program, a list that needs fewer features borrows it
 * and gets its own in the next frame. A list that needs a clip must not borrow a program without
 * one. Time::Advance starts each new frame, so its place between the draws matters.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "engine/graphics/draw/DrawList.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/RenderPass.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using FlatProgramsTest = Testing::BaseFixture;

constexpr int c_Side = 16;

/// Draws the list alone over a cleared target and reads the target.
Bitmap DrawAlone(DrawList& list, RenderTexture& target) {
    {
        // The pass ends with this scope, before the target is read.
        RenderPass pass(&target);
        pass.Clear(Color::Black());
        list.Draw(Graphics::OverlayView({c_Side, c_Side}).ViewProjection);
    }
    return target.Read();
}

TEST_F(FlatProgramsTest, AListWithFewerFeaturesDrawsAlikeWithTheProgramLinkedThatFrameAndLinksItsOwnInTheNext) {
    // A shader of this test's own, so that no other test has linked its programs.
    const Ref<Material> material =
        Material::Create(Shader::Create("Flat", "vec4 Shade() { return Paint(); }", ShaderBlend::Alpha).Get());
    const Ref<Texture2D> picture = Texture2D::Create(2, 2);
    picture->SetPixel(1, 1, Color(0.2f, 0.9f, 0.4f));
    picture->Apply();
    DrawList rich;
    rich.SetMaterial(material.Get());
    // Texture, rounded corners and outline together ask for more features than the plain list
    // below.
    rich.AddRoundedRect({.Area = {1, 1, 6, 6}, .Radii = Vector4(2.0f), .OutlineWidth = 1, .OutlineColor = {1, 0, 0}},
                        Color(1, 1, 1), picture.Get());
    // A fader's rectangle: one colour, no texture and no shape.
    DrawList plain;
    plain.SetMaterial(material.Get());
    plain.AddQuad({0, 0, c_Side, c_Side}, Color(0.25f, 0.5f, 0.75f, 0.6f));
    const Ref<RenderTexture> target = RenderTexture::Create(c_Side, c_Side, 0);
    const auto programs = [] { return GpuHandle::LiveCount(GpuKind::Program); };

    Time::Advance(1.0 / 60.0);
    // Other programs may be alive already, so only the difference from this count is checked.
    const int before = programs();
    DrawAlone(rich, *target);
    EXPECT_EQ(programs(), before + 1);
    // Same frame as the rich list, so the plain one has to use that list's program.
    const Bitmap borrowed = DrawAlone(plain, *target);
    EXPECT_EQ(programs(), before + 1) << "a second link in the frame";

    Time::Advance(1.0 / 60.0);
    const Bitmap own = DrawAlone(plain, *target);
    EXPECT_EQ(programs(), before + 2);
    // Byte for byte the same, so the switch from the borrowed program to its own cannot be seen on
    // screen.
    EXPECT_EQ(borrowed.Bytes, own.Bytes);
    // Blended over black, red is 0.25 * 0.6 * 255, about 38; the tolerance of 2 allows for
    // rounding.
    EXPECT_NEAR(own.Bytes[0], 0.25f * 0.6f * 255.0f, 2.0f);
    EXPECT_NEAR(own.Bytes[2], 0.75f * 0.6f * 255.0f, 2.0f);
}

TEST_F(FlatProgramsTest, AClippedListIsNeverDrawnWithAProgramThatLacksTheClip) {
    const Ref<Material> material =
        Material::Create(Shader::Create("Flat", "vec4 Shade() { return Paint(); }", ShaderBlend::Alpha).Get());
    DrawList open;
    open.SetMaterial(material.Get());
    open.AddQuad({0, 0, c_Side, c_Side}, Color(1, 1, 1));
    DrawList clipped;
    clipped.SetMaterial(material.Get());
    // Keeps the left 8 of the 16 columns.
    clipped.PushClip({0, 0, c_Side / 2, c_Side});
    clipped.AddQuad({0, 0, c_Side, c_Side}, Color(1, 1, 1));
    clipped.PopClip();
    const Ref<RenderTexture> target = RenderTexture::Create(c_Side, c_Side, 0);

    Time::Advance(1.0 / 60.0);
    // Drawn first so that a program without the clip exists in this frame, ready to be borrowed by
    // mistake.
    DrawAlone(open, *target);
    const Bitmap pixels = DrawAlone(clipped, *target);

    // Offset of the last pixel in the first row, 15 * 4 = 60. It lies outside the clip and must
    // stay black.
    const size_t right = (c_Side - 1) * 4;
    EXPECT_EQ(pixels.Bytes[0], 255);
    EXPECT_EQ(pixels.Bytes[right], 0) << "the clip was left out";
}

}  // namespace
}  // namespace Engine
