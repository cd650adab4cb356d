#include <algorithm>

#include "engine/core/object/Edition.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/engine/catalog/Catalog.h"

namespace {

class GalleryScene : public Testing::EngineFixture, public testing::WithParamInterface<std::string> {};

TEST_P(GalleryScene, RunsAndDrawsInBothEditionsWithoutAnError) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        Restart();
        Engine::SetActiveEdition(edition);
        Engine::Host::SetResolution({270, 585});
        OpenGalleryScene(GetParam());
        Step(30);
        const Engine::Bitmap screen = Engine::Graphics::CaptureFrame();
        const bool isOneColour = std::equal(screen.Bytes.begin() + 4, screen.Bytes.end(), screen.Bytes.begin());
        EXPECT_FALSE(isOneColour) << "Nothing shows in " << Engine::EditionName(edition);

        for (const Engine::Ref<Engine::Text>& text : Engine::FindObjectsOfType<Engine::Text>()) {
            if (text->IsActiveAndEnabled() && text->Overflow() == Engine::TextOverflow::Overflow) {
                EXPECT_FALSE(text->Layout().IsOverflowing())
                    << Engine::EditionName(edition) << ": '" << text->GetText() << "' does not fit its box";
            }
        }
    }
}

std::string GalleryCaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryScene, testing::ValuesIn(Gallery::Catalog::SceneNames()), &GalleryCaseName);

}  // namespace
