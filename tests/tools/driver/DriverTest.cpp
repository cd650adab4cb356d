#include <gmock/gmock.h>

#include "tests/support/engine/EngineFixture.h"
#include "tools/driver/DriverScript.h"
#include "tools/gallery/engine/catalog/Catalog.h"
#include "tools/gallery/engine/menu/Shell.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public Testing::EngineFixture {};

TEST_F(DriverTest, RefusesWhatAUserCouldNotDoAndSaysWhy) {
    Build(R"(
name: Home
RectTransform: {anchor: stretch}
children:
  - name: Play
    Image: {}
    Button: {onClick: {target: ~Scrim, method: SetActive, argument: true}}
    children: [{name: Label, Text: {text: Sing now}}]
  - {name: Scrim, active: false, RectTransform: {anchor: stretch}, Image: {color: "#FF0000"}}
)");
    EXPECT_THAT([] { Tap("Scrim"); }, ThrowsMessage<Testing::DriverError>(HasSubstr("No active object")));
    Testing::RunDriverScript("tap Home/text:Sing now; waitfor Scrim;");
    EXPECT_THAT([] { Tap("Play"); }, ThrowsMessage<Testing::DriverError>(HasSubstr("hits TestCanvas/Home/Scrim")));
    EXPECT_THAT([] { Testing::RunDriverScript("wait soon"); },
                ThrowsMessage<Testing::DriverError>(HasSubstr("wait soon: A number is missing")));
    EXPECT_EQ(PixelAt({10, 10}), Engine::Color::Red());
}

TEST_F(DriverTest, TheGalleryMenuOpensASceneAndLeadsBackToItsPlace) {
    for (int index = 0; index < 20; ++index) {
        AddContent("gallery/zz/Scene" + std::to_string(index) + ".yaml", "objects: [{name: Marker}]");
    }
    AddContent("gallery/zz/Part.yaml", "Image: {}");
    EXPECT_THAT(Gallery::Catalog::SceneNames(), testing::Not(testing::Contains("zz/Part")));

    ASSERT_TRUE(Gallery::Show({}));
    Step();
    Tap("Scene9");
    WaitFor("Marker");
    Tap("BackToGallery");
    WaitFor("GalleryMenu");
    EXPECT_TRUE(CanTap("Scene9"));
    EXPECT_FALSE(IsShown("BackToGallery"));
    Tap("Edition");
    Step();
    EXPECT_EQ(Label("Edition"), "2024");
}

}  // namespace
