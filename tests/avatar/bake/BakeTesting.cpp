/*
 * Makes the inputs of the bake tests, namely a baker with its material and tiny textures of one or
 * two colours, and reads baked pixels back as floats from 0 to 1.
 */
#include "tests/avatar/bake/BakeTesting.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {

Engine::Ref<TextureBaker> MakeTextureBaker() {
    const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("TextureBaker");
    Engine::Ref<TextureBaker> baker = holder->AddComponent<TextureBaker>();
    baker->bakingMat = Engine::Assets::Load<Engine::Material>("Common/Avatar/M_Baking");
    return baker;
}

Engine::Ref<Engine::Texture2D> Solid(const Engine::Color& color) {
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

Engine::Ref<Engine::Texture2D> TwoRows(const Engine::Color& lower, const Engine::Color& upper) {
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(1, 2);
    // Point filtering keeps a hard edge between the rows; smoothing would fade one colour into the
    // other across the bake.
    texture->SetFilter(Engine::FilterMode::Point);
    texture->SetPixel(0, 0, lower);
    texture->SetPixel(0, 1, upper);
    texture->Apply();
    return texture;
}

Engine::Color ReadPixel(Engine::RenderTexture& texture, int x, int y) {
    const Engine::Bitmap pixel = texture.Read(x, y, 1, 1);
    // The bytes come as red, green, blue, alpha: 204 reads as 0.8.
    return Engine::Color(pixel.Bytes[0] / 255.0f, pixel.Bytes[1] / 255.0f, pixel.Bytes[2] / 255.0f,
                         pixel.Bytes[3] / 255.0f);
}

void ExpectPixel(Engine::RenderTexture& texture, int x, int y, const Engine::Color& expected) {
    const Engine::Color actual = ReadPixel(texture, x, y);
    SCOPED_TRACE(::testing::Message() << texture.Name() << " at " << x << ", " << y);
    // 0.02 is about five steps of 255, which leaves room for rounding. Alpha is not compared.
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

}  // namespace Quorvel
