/*
 * Exercises the helpers that act on live engine objects: image sizes, rectangle layout, button
 * navigation, searches and layers in a hierarchy, camera extents and textures. Most tests create
 * their objects through Make, which places them below the UI root or a given parent and adds one
 * component. They then call a helper and read the result back from the object itself. The expected
 * values are worked out by hand from the sizes and scales that were set.
 */
#include <gtest/gtest.h>

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/terms/ExtensionMethods.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class ExtensionHelpersTest : public Testing::EngineFixture {
protected:
    // Without a parent the object goes below the UI root, which gives its rectangle something to
    // be laid out against. The parent is set before the component is added.
    template <class T>
    Engine::Ref<T> Make(const char* name, Engine::Transform* parent = nullptr) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->GetTransform()->SetParent(parent != nullptr ? parent : UiRoot());
        return object->AddComponent<T>();
    }
};

TEST_F(ExtensionHelpersTest, ResolutionScalesEachSideAlongItsOwnAxis) {
    const Engine::Ref<Engine::RawImage> image = Make<Engine::RawImage>("Image");
    image->GetRectTransform()->SetSizeDelta({100.0f, 40.0f});
    image->GetTransform()->SetLocalScale({2.5f, 1.0f, 1.0f});
    int width = 0;
    int height = 0;
    // The size is multiplied by the local scale on each axis, so 100 by 40 becomes 250 by 40. The
    // larger side is returned and both are written to the outputs.
    EXPECT_EQ(ExtensionMethods::Resolution(*image, width, height), 250);
    EXPECT_EQ(width, 250);
    EXPECT_EQ(height, 40);

    image->GetRectTransform()->SetSizeDelta({1.0f, 5.0f});
    image->GetTransform()->SetLocalScale({1.0f, 0.5f, 1.0f});
    // The height is 5 times 0.5, and 2.5 comes out as 2, not 3. It is returned because it exceeds
    // the width of 1.
    EXPECT_EQ(ExtensionMethods::Resolution(*image, width, height), 2);
    EXPECT_EQ(height, 2);
}

TEST_F(ExtensionHelpersTest, ResetIdentityStretchesOverTheParent) {
    const Engine::Ref<Engine::RawImage> image = Make<Engine::RawImage>("Image");
    Engine::RectTransform& rect = *image->GetRectTransform();
    // Anchors, size, pivot and scale are all moved away from the expected result, so a property
    // the reset left alone would show up below.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({30.0f, 30.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetLocalScale({2.0f, 2.0f, 2.0f});
    ExtensionMethods::ResetIdentity(rect);
    // The width can match the parent's only if the anchors are stretched and the old size of 30 is
    // cleared.
    EXPECT_EQ(rect.GetRect().width, rect.ParentRect()->GetRect().width);
    EXPECT_EQ(rect.Pivot(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect.LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(ExtensionHelpersTest, LinksButtonsAndKeepsTheirOtherNeighbours) {
    const Engine::Ref<Engine::Button> first = Make<Engine::Button>("First");
    const Engine::Ref<Engine::Button> second = Make<Engine::Button>("Second");
    const Engine::Ref<Engine::Button> third = Make<Engine::Button>("Third");
    // This upward link has no part in the horizontal linking below, so it shows whether the helper
    // changes the existing navigation or replaces it.
    Engine::Navigation kept;
    kept.mode = Engine::Navigation::Mode::Explicit;
    kept.up = third;
    first->SetNavigation(kept);

    // The last argument is the button that comes before. The link is made in both directions, with
    // first getting second on its right and second getting first on its left.
    ExtensionMethods::SetButtonNavigation(*second, DirectionNavigation::Horizontal, first.Get());
    EXPECT_EQ(first->GetNavigation().right.Get(), second.Get());
    EXPECT_EQ(first->GetNavigation().up.Get(), third.Get());
    EXPECT_EQ(first->GetNavigation().mode, Engine::Navigation::Mode::Explicit);
    EXPECT_EQ(second->GetNavigation().left.Get(), first.Get());

    // Vertical order runs downwards, so the earlier button gets the new one below it. The left
    // link that second already had must survive.
    ExtensionMethods::SetButtonNavigation(*third, DirectionNavigation::Vertical, second.Get());
    EXPECT_EQ(second->GetNavigation().down.Get(), third.Get());
    EXPECT_EQ(third->GetNavigation().up.Get(), second.Get());
    EXPECT_EQ(second->GetNavigation().left.Get(), first.Get());

    // With no earlier button there is nothing to link, and the upward link from before is kept
    // instead of being cleared.
    ExtensionMethods::SetButtonNavigation(*first, DirectionNavigation::Vertical, nullptr);
    EXPECT_EQ(first->GetNavigation().up.Get(), third.Get());
}

TEST_F(ExtensionHelpersTest, FindsTaggedObjectsAndSetsLayersBelowAnObject) {
    const Engine::Ref<Engine::Button> top = Make<Engine::Button>("Top");
    const Engine::Ref<Engine::Button> middle = Make<Engine::Button>("Middle", top->GetTransform());
    // The tagged button sits two levels below the top one, so a search of direct children alone
    // would miss it.
    const Engine::Ref<Engine::Button> bottom = Make<Engine::Button>("Bottom", middle->GetTransform());
    bottom->GetGameObject()->SetTag("Player");

    EXPECT_EQ(ExtensionMethods::GetComponentInChildrenWithTag<Engine::Button>(*top->GetGameObject(), "Player").Get(),
              bottom.Get());
    EXPECT_EQ(ExtensionMethods::GetComponentInChildrenWithTag<Engine::Button>(*top->GetGameObject(), "Enemy").Get(),
              nullptr);

    ExtensionMethods::SetLayerRecursively(*top->GetGameObject(), 5);
    // The layer is set on the starting object as well as on everything below it.
    for (const Engine::Ref<Engine::Button>& button : {top, middle, bottom}) {
        EXPECT_EQ(button->GetGameObject()->Layer(), 5);
    }
}

TEST_F(ExtensionHelpersTest, AnOrthographicCameraShowsTheScreensShape) {
    const Engine::Ref<Engine::Camera> camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    const Engine::Vector2 size = ExtensionMethods::GetWorldSize(*camera);
    // The orthographic size is half of the visible height, so 5 gives 10. The width is that height
    // times 540/2340, about 2.31.
    EXPECT_FLOAT_EQ(size.y, 10.0f);
    EXPECT_FLOAT_EQ(size.x, 10.0f * 540.0f / 2340.0f);
}

TEST_F(ExtensionHelpersTest, RenderTexturesTakeASizeAndAColour) {
    const Engine::Ref<Engine::RenderTexture> texture = Engine::RenderTexture::Create(4, 4);
    ExtensionMethods::Clear(texture.Get(), Engine::Color(0.0f, 1.0f, 0.0f));
    Engine::RenderTexture::SetActive(texture.Get());
    // The texture is resized while it is the active target, and it must be the active one again
    // afterwards.
    ExtensionMethods::SetSize(texture.Get(), 8, 2);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(Engine::RenderTexture::Active().Get(), texture.Get());
    // The active target is global state, so it is cleared before the texture is used further.
    Engine::RenderTexture::SetActive(nullptr);

    // Two colours in turn show that each Clear replaces the content that was there before.
    for (const Engine::Color& color : {Engine::Color(1.0f, 0.0f, 0.0f), Engine::Color(0.0f, 0.0f, 1.0f)}) {
        ExtensionMethods::Clear(texture.Get(), color);
        const Engine::Bitmap pixels = texture->Read();
        // Four bytes for each of the 16 pixels make 64. The assertion ends the test here if the
        // size differs, since the next lines index into the buffer.
        ASSERT_EQ(pixels.Bytes.size(), 8u * 2u * 4u);
        EXPECT_EQ(pixels.Bytes[0], color.r * 255.0f);
        // Counted from the end, the second byte is the blue one of the last pixel, index 62 of 64.
        // Together with byte 0 this checks both ends of the image.
        EXPECT_EQ(pixels.Bytes[pixels.Bytes.size() - 2], color.b * 255.0f);
    }

    const Engine::Ref<Engine::Texture2D> picture = Engine::Texture2D::Create(6, 3);
    picture->SetName("Cover");
    const Engine::Ref<Engine::Sprite> sprite = ExtensionMethods::GetSprite(picture.Get());
    EXPECT_EQ(sprite->Name(), "Cover_AutoSprite");
    // The sprite covers the whole texture, and its pivot is given as a fraction, so 0.5 on both
    // axes is the centre.
    EXPECT_EQ(sprite->Rect(), Engine::Rect(0.0f, 0.0f, 6.0f, 3.0f));
    EXPECT_EQ(sprite->Pivot(), Engine::Vector2(0.5f, 0.5f));
}

}  // namespace
}  // namespace Quorvel
