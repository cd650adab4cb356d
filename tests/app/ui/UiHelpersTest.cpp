/*
 * Covers small interface components that do their work when their object is built: canvas sorting,
 * shared render textures, the revision label and localized texts. Each test builds objects from
 * text and reads the result from the engine component beside the helper. Global state such as the
 * device version has to be set before the build, while a language change must also reach texts
 * that already exist.
 */
#include <gtest/gtest.h>

#include "app/edition/ManagersInitializer.h"
#include "app/ui/CanvasUtility.h"
#include "app/ui/RTTCreator.h"
#include "app/ui/Revision.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/device/Device.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/Localization.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

class UiHelpers : public Testing::EngineFixture {
protected:
    UiHelpers() { QBGame::ManagersInitializer::InstallAssetLoader(); }

    // The chain is not checked on the way, so the child must be there and must carry a Text.
    std::string TextOf(const Engine::Ref<Engine::GameObject>& root, std::string_view child) {
        return root->GetTransform()->Find(child)->GetGameObject()->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(UiHelpers, ACanvasTakesTheOrderPackedFromItsLayer) {
    const auto object = Build(R"(
name: Screen
Canvas: {}
QBGame.CanvasRenderModeSetter: {m_SortingLayer: ImportantUI, m_SortingOrder: 100}
)");
    // ImportantUI is centred on 20845, and the order of 100 is added to it.
    EXPECT_EQ(object->GetComponent<Engine::Canvas>()->SortingOrder(), 20945);
}

TEST_F(UiHelpers, AnApplyerShowsTheTextureRenderedUnderItsName) {
    const auto object = Build(R"(
name: Views
children:
  - name: Creator
    QBGame.RTTCreator: {m_RTTWidth: 64, m_RTTHeight: 32, m_ReferenceName: Portrait}
    children:
      - {name: RTTCamera, Camera: {}}
  - {name: Shown, RawImage: {}, QBGame.RTTApplyer: {m_ReferenceName: Portrait}}
  - {name: Unknown, RawImage: {}, QBGame.RTTApplyer: {m_ReferenceName: Landscape}}
)");
    // The creator registers its texture under the reference name while the object is built, so it
    // can be looked up right after.
    const Engine::Ref<Engine::RenderTexture> texture = QBGame::RTTCreator::GetRenderTexture("Portrait");
    ASSERT_TRUE(texture);
    const auto imageOf = [&](std::string_view name) {
        return object->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::RawImage>()->GetTexture();
    };
    // The image holds a plain Texture, so the pointer is cast to that base before the two are
    // compared. Being equal means one shared texture, not a copy.
    EXPECT_EQ(imageOf("Shown").Get(), static_cast<Engine::Texture*>(texture.Get()));
    // No creator uses the name Landscape, so this image stays without a texture.
    EXPECT_FALSE(imageOf("Unknown"));
}

TEST_F(UiHelpers, TheRevisionFollowsTheAppVersion) {
    // The revision is the app version with the build number behind it, so the version has to be
    // set before the label is built.
    Engine::Device::Profile().Version = "1.2.0";
    EXPECT_EQ(QBGame::Revision::CompleteRevision(), "1.2.0.2740");
    // The child named Bare has a setter but no Text. It logs this error, and its sibling still
    // gets its label.
    ExpectError("Bare.Text is invalid");
    const auto object = Build(R"(
name: Info
children:
  - {name: Label, Text: {text: x}, QBGame.RevisionSetter: {}}
  - {name: Bare, QBGame.RevisionSetter: {}}
)");
    EXPECT_EQ(TextOf(object, "Label"), "1.2.0.2740");
}

TEST_F(UiHelpers, ALocalizedTextFollowsTheLanguage) {
    const auto object = Build(R"(
name: Texts
children:
  - {name: Done, Text: {text: Common/Done}, QBGame.TextLocalizer_TMP: {}}
  - {name: Retry, Text: {text: anything}, QBGame.TextLocalizer_TMP: {m_OverridenTextId: PopUp/Retry}}
)");
    // Done uses its own text as the term to look up, while Retry takes the overriding id and
    // ignores the text it was built with.
    EXPECT_EQ(TextOf(object, "Done"), "Done");
    EXPECT_EQ(TextOf(object, "Retry"), "Retry");
    // The terms switch first; the texts follow when the framework announces the loaded language.
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("fr"));
    EXPECT_EQ(TextOf(object, "Done"), "Done");
    ASSERT_TRUE(ZADidaz::Localization::LoadLanguage(Engine::SystemLanguage::French));
    EXPECT_EQ(TextOf(object, "Done"), "Terminé");
    EXPECT_EQ(TextOf(object, "Retry"), "Réessayer");
}

}  // namespace
