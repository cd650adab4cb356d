/*
 * Renders images, gradients, icons and text and samples pixels of the result, then checks text
 * measurement, links, language changes and theme contrast. Objects are built from YAML, and
 * PointOf turns fractions of a rectangle into the screen points that are sampled or tapped. Text
 * is queried right after it changes, with no Step between.
 */
#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/terms/Terms.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/canvas/GlyphTexture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using UiGraphicsTest = Testing::EngineFixture;

TEST_F(UiGraphicsTest, ImagesCoverWhatTheirFieldsSay) {
    struct Case {
        const char* Component;
        // A point that must be covered, as a fraction of the rectangle from its bottom left
        // corner; Dark is one that must stay uncovered or black.
        Vector2 Lit;
        Vector2 Dark;
    };
    // The points lie just on either side of an edge. A vertical fill of 0.3 from origin 1 starts
    // at the top and covers heights above 0.7, so 0.72 is lit and 0.68 dark. Origin 2 with 0.3
    // runs clockwise from the top through 108 degrees, just past the right-hand side.
    const Case cases[] = {
        {"Image: {radius: [200, 0, 0, 0]}", {0.98f, 0.98f}, {0.02f, 0.98f}},
        {"Image: {alpha: 0, outline: 20}", {0.02f, 0.5f}, {0.5f, 0.5f}},
        {"Image: {fill: Horizontal, fillAmount: 0.3}", {0.28f, 0.5f}, {0.32f, 0.5f}},
        {"Image: {fill: Vertical, fillOrigin: 1, fillAmount: 0.3}", {0.5f, 0.72f}, {0.5f, 0.68f}},
        {"Image: {fill: Radial360, fillOrigin: 2, fillAmount: 0.3}", {0.95f, 0.45f}, {0.45f, 0.95f}},
        {"Image: {fill: Radial360, fillClockwise: false, fillAmount: 0.2}", {0.6f, 0.05f}, {0.95f, 0.45f}},
        {"Image: {}\nLinearGradient: {to: [0, 0, 0, 1], direction: Right}", {0.01f, 0.5f}, {0.99f, 0.5f}},
        {"Image: {}\nCornerGradient: {color3: [0, 0, 0, 1]}", {0.99f, 0.01f}, {0.01f, 0.01f}},
        {"Polyline: {relative: true, points: [[0, 0], [1, 1]]}", {0.3f, 0.3f}, {0.3f, 0.7f}},
        {"Icon: {icon: stop}", {0.5f, 0.5f}, {0.2f, 0.5f}},
    };
    for (const Case& shown : cases) {
        const Ref<GameObject> object = Build(fmt::format("RectTransform: {{size: [400, 400]}}\n{}", shown.Component));
        // PointOf looks the object up by this name, so each one is destroyed before the next case
        // takes the name.
        object->SetName("Shown");
        EXPECT_GT(PixelAt(PointOf("Shown", shown.Lit)).r, 0.95f) << shown.Component;
        EXPECT_LT(PixelAt(PointOf("Shown", shown.Dark)).r, 0.05f) << shown.Component;
        DestroyImmediate(object);
    }
}

TEST_F(UiGraphicsTest, ASlicedSpriteKeepsItsBorder) {
    const Ref<Texture2D> texture = Texture2D::Create(30, 30);
    texture->SetPixels(std::vector<Color>(30 * 30, Color::Red()));
    // Green fills only the middle ninth, leaving a red frame 10 pixels wide.
    texture->SetPixels(10, 10, 10, 10, std::vector<Color>(10 * 10, Color::Green()));
    // Point filtering keeps red and green from blending at the border, so the exact comparisons
    // below can hold.
    texture->SetFilter(FilterMode::Point);
    texture->Apply();

    const Ref<GameObject> object =
        Build("RectTransform: {anchor: bottom-left, size: [600, 600]}\nImage: {type: Sliced}");
    object->GetComponent<Image>()->SetSprite(Sprite::Create(texture, {0, 0, 30, 30}, {}, 100, Vector4(10.0f)));
    // The border stays 10 wide at this size. Plain stretching from 30 to 600 would widen it to 200
    // and make the second sample red as well.
    EXPECT_EQ(PixelAt({8, 300}), Color::Red());
    EXPECT_EQ(PixelAt({12, 300}), Color::Green());
}

TEST_F(UiGraphicsTest, TextAnswersAtOnceAndLooksTheSameAfterTheAtlasStartsAgain) {
    const Ref<Text> text =
        Build("RectTransform: {size: [300, 60]}\nText: {text: Hi, autoSize: true, minSize: 8}")->GetComponent<Text>();
    const float oneLine = text->PreferredHeight();
    EXPECT_EQ(text->FontSize(), 44.0f);
    // The pivot is in the centre of the 300 wide box, so its left edge is at -150.
    EXPECT_EQ(text->CharacterRect(0).XMin(), -150.0f);
    text->SetText("Far too many words for so small a box");
    EXPECT_LT(text->FontSize(), 30.0f);
    // The preferred height grows with the extra lines even though the automatic font size has
    // dropped.
    EXPECT_GT(text->PreferredHeight(), 2.5f * oneLine);

    const Bitmap before = Graphics::CaptureFrame();
    const ShapedText filler("W", {});
    // Places the same glyph at ever larger sizes until the atlas is full and starts a new
    // generation. The loop relies on the generation still being 0; otherwise its body would not
    // run.
    for (float size = 200.0f; GlyphTexture::Get().Generation() == 0; size += 0.5f) {
        GlyphTexture::Get().Place(filler.MainFont(), filler.GlyphsOf(filler.Units()[0])[0].Index, size, {});
    }
    // The text has to place its glyphs again to give the same picture. Comparing inside
    // EXPECT_TRUE keeps a failure from printing the frame's bytes.
    EXPECT_TRUE(Graphics::CaptureFrame().Bytes == before.Bytes);
}

TEST_F(UiGraphicsTest, OnlyATapOnALinkReportsIt) {
    OpenGalleryScene("kit/Text");
    const Ref<Text> text = Get<Text>("Links");
    const auto tapCharacter = [&](int position) {
        TapAt(text->GetTransform()->TransformPoint({text->CharacterRect(position).Center(), 0.0f}));
    };
    // Character 1 lies outside the links, so the label keeps its initial text.
    tapCharacter(1);
    EXPECT_EQ(Label("Tapped"), "Tap a link");
    tapCharacter(text->Links().at(1).First);
    EXPECT_EQ(Label("Tapped"), "help");
}

TEST_F(UiGraphicsTest, LocalizeCatchesUpWithTheLanguage) {
    const Ref<GameObject> label = Build("Text: {}\nLocalize: Gallery/Greeting");
    Terms::SetCurrentLanguage("fr");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "On chante, {0} ?");
    label->SetActive(false);
    // The label is inactive during this change, so it has to fetch the new text when it is
    // activated again.
    Terms::SetCurrentLanguage("it");
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Cantiamo, {0}?");
}

float Luminance(const Color& color) {
    // The weights apply to linear light, hence the conversion first. They add up to 1, so white
    // gives 1 and black 0; alpha is left out.
    return glm::dot(Vector3(color.Linear().ToVector4()), Vector3(0.2126f, 0.7152f, 0.0722f));
}

TEST_F(UiGraphicsTest, TheThemesKeepTextReadable) {
    for (const char* path : {"themes/ZR2024", "themes/ZR2025"}) {
        const Node& theme = ContentFiles::ReadYaml(path);
        const auto color = [&](const char* name) { return Color::Parse(theme[name].AsText()).value(); };
        const auto expectContrast = [&](const char* ink, const Color& ground) {
            const float ratio = (Luminance(color(ink)) + 0.05f) / (Luminance(ground) + 0.05f);
            // Taking the larger of the ratio and its inverse makes the check work for light ink on
            // dark ground and the reverse.
            EXPECT_GE(std::max(ratio, 1.0f / ratio), 4.5f) << path << ": " << ink << " on " << ground.ToHexRgb();
        };
        expectContrast("onAccent", color("accent"));
        expectContrast("onAccent", color("accentDeep"));
        for (const char* ground : {"skyLeft", "skyRight", "panel"}) {
            for (const char* ink : {"inkSoft", "inkFaint", "accentLight", "danger"}) {
                // The card is translucent, so the ink is really seen against a mix: with an alpha
                // of 0.25, one part card to three parts ground.
                expectContrast(ink, Color::Lerp(color(ground), color("card"), color("card").a));
            }
        }
    }
}

}  // namespace
}  // namespace Engine
