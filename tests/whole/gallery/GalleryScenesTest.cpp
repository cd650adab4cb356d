/*
 * Opens every scene of the gallery catalog in turn under both editions, on a small portrait
 * screen, and inspects it after 30 steps. A scene fails when the captured frame is a single
 * colour, when a text in overflow mode outgrows its box, or when a usable control takes touches on
 * too small an area. The helper measures that area in the canvas's reference units, so the limit
 * doesn't depend on the screen's resolution.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/object/Edition.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/engine/catalog/Catalog.h"

namespace {

/// The box, in reference units, around the parts of an overlay control that take a touch.
std::optional<Engine::Vector2> TouchTarget(Engine::Selectable& control) {
    // The bounds start inside out, so the first corner replaces both. If no graphic counts, low
    // stays above high, which is how the empty case is told apart below.
    Engine::Vector2 low(INFINITY);
    Engine::Vector2 high(-INFINITY);
    float scale = 1.0f;
    for (const Engine::Ref<Engine::Graphic>& graphic : control.GetComponentsInChildren<Engine::Graphic>()) {
        const Engine::Ref<Engine::Canvas> canvas = graphic->GetCanvas();
        if (!graphic->RaycastTarget() || !canvas || canvas->GetRenderMode() != Engine::RenderMode::Overlay) {
            continue;
        }
        scale = canvas->ScaleFactor();
        const Engine::Rect area = graphic->RaycastPadding().Shrink(graphic->GetRectTransform()->GetRect());
        for (const Engine::Vector2 corner :
             {area.Position(), area.Position() + Engine::Vector2(area.width, area.height)}) {
            const Engine::Vector4 world = graphic->GetRectTransform()->LocalToWorld() * Engine::Vector4(corner, 0, 1);
            low = glm::min(low, Engine::Vector2(world));
            high = glm::max(high, Engine::Vector2(world));
        }
    }
    if (low.x > high.x) {
        return std::nullopt;
    }
    // World units of an overlay canvas are divided by its scale factor: 65 wide at a scale of 0.5
    // gives 130.
    return (high - low) / scale;
}

class GalleryScene : public Testing::EngineFixture, public testing::WithParamInterface<std::string> {};

TEST_P(GalleryScene, RunsInBothEditionsAndKeepsToTheDesign) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        Restart();
        Engine::SetActiveEdition(edition);
        Engine::Host::SetResolution({270, 585});
        OpenGalleryScene(GetParam());
        Step(30);
        const Engine::Bitmap screen = Engine::Graphics::CaptureFrame();
        // Compares the bytes with themselves four further on, one pixel's worth. They match
        // throughout only if each pixel repeats the first. The capture must hold at least four
        // bytes.
        const bool isOneColour = std::equal(screen.Bytes.begin() + 4, screen.Bytes.end(), screen.Bytes.begin());
        EXPECT_FALSE(isOneColour) << "Nothing shows in " << Engine::EditionName(edition);

        for (const Engine::Ref<Engine::Text>& text : Engine::FindObjectsOfType<Engine::Text>()) {
            if (text->IsActiveAndEnabled() && text->Overflow() == Engine::TextOverflow::Overflow) {
                EXPECT_FALSE(text->Layout().IsOverflowing())
                    << Engine::EditionName(edition) << ": '" << text->GetText() << "' does not fit its box";
            }
        }
        for (const Engine::Ref<Engine::Selectable>& control : Engine::FindObjectsOfType<Engine::Selectable>()) {
            // A drag on the list beside a scroll bar does what a drag on the bar does.
            const bool isScrollbar = control.As<Engine::Scrollbar>() != nullptr;
            const std::optional<Engine::Vector2> size = TouchTarget(*control);
            if (control->IsActiveAndEnabled() && control->IsInteractable() && size && !isScrollbar) {
                // The shorter side decides: 200 x 120 fails, 130 x 130 passes.
                EXPECT_GE(std::min(size->x, size->y), 130.0f)
                    << Engine::EditionName(edition) << ": " << control->GetGameObject()->Name() << " takes touches on "
                    << size->x << " x " << size->y;
            }
        }
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so "Main Menu-2" becomes
// "Main_Menu_2". Scene names that differ only in punctuation would collide.
std::string GalleryCaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // The unsigned parameter matters, as std::isalnum is undefined for negative values.
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, GalleryScene, testing::ValuesIn(Gallery::Catalog::SceneNames()), &GalleryCaseName);

}  // namespace
