/*
 * Checks how values and texts are shown: numbers with units, their culture, missing translations,
 * and two components that size texts. The number and translation tests compare returned strings,
 * while the component tests build objects, step frames and read sizes. Language, asset loader and
 * warning switch are set through classes rather than objects, so the order of calls within a test
 * matters: each default is checked before it is changed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/toolkit/display/DisplayHelper.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/display/TextSizer.h"
#include "app/toolkit/display/TmpTextNormalizer.h"
#include "engine/content/Assets.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/Localization.h"
#include "framework/misc/Misc.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

using UI::Utils::DisplayHelper;

class DisplayTest : public Testing::EngineFixture {};

TEST_F(DisplayTest, LargeCountsGetAThousandPowerUnit) {
    // The unit is chosen before rounding: 999999 / 1000 = 999.999 takes k and then rounds to
    // 1000.0. After T come letter pairs, one for each further factor of 1000: aa is 1e15, az is 25
    // steps on at 1e90, and ba follows at 1e93. Negative numbers get no unit.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},      {0.5, "0.5"},        {999, "999"},      {1000, "1k"},     {1500, "1.5k"},
        {2000, "2k"},  {999999, "1000.0k"}, {1234567, "1.2M"}, {1e12, "1T"},     {1e15, "1aa"},
        {1e18, "1ab"}, {1e90, "1az"},       {1e93, "1ba"},     {-1500, "-1500"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DisplayHelper::DisplayWithUnit(value, "F1", "", ""), text) << value;
    }
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(int64_t{1500}), "1.5k");
    // The first format serves scaled values with a fraction and the second whole ones, so 1.5
    // becomes 1.50 and 2 stays 2. The last argument goes between number and unit.
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(1500.0, "F2", "F0", " "), "1.50 k");
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(2000.0, "F2", "F0", " "), "2 k");
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(INFINITY, "F1", "", ""), "Infinity");
}

TEST_F(DisplayTest, TheCultureFollowsTheLanguage) {
    // Has to be in place before LoadLanguage, which gets its assets through this loader; names are
    // looked up under Common/.
    ZADidaz::Misc::SetAssetLoader([](const std::string& name, bool, const Engine::TypeInfo& type) {
        return Engine::Assets::Load("Common/" + name, type);
    });
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(1500.0f), "1.5k");
    ASSERT_TRUE(ZADidaz::Localization::LoadLanguage(Engine::SystemLanguage::French));
    EXPECT_EQ(DisplayHelper::DisplayWithUnit(1500.0f), "1,5k");
    // French groups digits with a narrow no-break space. The escape takes exactly four hex digits,
    // so the 234 after it is plain text.
    EXPECT_EQ(DisplayHelper::DisplayWithThousandsSeparator(int64_t{1234567}, "N0"), "1\u202F234\u202F567");
}

TEST_F(DisplayTest, AMissingTranslationFallsBackToItsId) {
    EXPECT_EQ(LocalizationWrapper::GetLocalizedText(std::nullopt), "nullText");
    EXPECT_EQ(LocalizationWrapper::GetLocalizedText(std::string("No/Such/Term")), "No/Such/Term");
    // Covers both calls above: neither a null id nor an unknown one is logged until warnings are
    // switched on.
    EXPECT_EQ(CountLogged("Localized text not found"), 0);
    LocalizationWrapper::SetShowLocalizationWarnings(true);
    EXPECT_EQ(LocalizationWrapper::GetLocalizedText(std::string("No/Such/Term")), "No/Such/Term");
    EXPECT_EQ(CountLogged("Localized text not found. TextId: No/Such/Term"), 1);
}

TEST_F(DisplayTest, ASizerFitsItsTextWithinBoundsAndOnlyOnChange) {
    const auto object = Build(R"(
name: Bubble
RectTransform: {size: [200, 80]}
TextSizer: {text: ~Label:Text, controlAxes: Horizontal, minSize: [100, 0], maxSize: [300, 100000], padding: [20, 0],
            resizeTextObject: false}
children:
  - {name: Label, RectTransform: {size: [200, 80]}, Text: {text: Hi, size: 40, wrap: false}}
)");
    const auto sizer = object->GetComponent<TextSizer>();
    auto* rect = Engine::RectTransform::Of(object);
    const auto label = object->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Engine::Text>();
    sizer->Refresh(true);
    // Hi is narrower than the minimum of 100, and the padding is added after the limit: 100 + 20 =
    // 120. The long text stops at 300 + 20 = 320 in the same way. The height stays 80, as only the
    // horizontal axis is controlled.
    EXPECT_FLOAT_EQ(rect->Size().x, 120.0f);
    EXPECT_FLOAT_EQ(rect->Size().y, 80.0f);

    label->SetText("A sentence far too long to fit in three hundred units");
    Step();
    EXPECT_FLOAT_EQ(rect->Size().x, 320.0f);

    // Resized from outside, it fits again; left alone, it keeps what it has.
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, 50.0f);
    Step();
    EXPECT_FLOAT_EQ(rect->Size().x, 320.0f);
}

TEST_F(DisplayTest, TextsShareTheSmallestAutomaticSize) {
    const auto object = Build(R"(
name: Titles
RectTransform: {size: [600, 300]}
TmpTextNormalizer: {activeOnChildren: true}
children:
  - {name: Short, RectTransform: {size: [600, 100]}, Text: {text: Hi, size: 60, autoSize: true, minSize: 10}}
  - {name: Long, RectTransform: {size: [600, 100]}, Text: {text: A much longer title than that, size: 60, autoSize: true, minSize: 10}}
)");
    Step(2);
    const auto normalizer = object->GetComponent<TmpTextNormalizer>();
    ASSERT_EQ(normalizer->Texts().size(), 2u);
    // Long does not fit at 60, and the size it needs is given to Short too. Automatic sizing is
    // then off, so that Short cannot grow back.
    const float size = normalizer->Texts()[0]->FontSize();
    EXPECT_LT(size, 60.0f);
    EXPECT_EQ(normalizer->Texts()[1]->FontSize(), size);
    EXPECT_FALSE(normalizer->Texts()[0]->AutoSize());

    normalizer->NormalizeText();
    Step();
    // Four entries for two children: a second run adds to the list and does not replace it. The
    // shared size must not shrink further.
    EXPECT_EQ(normalizer->Texts().size(), 4u);
    EXPECT_EQ(normalizer->Texts()[0]->FontSize(), size);
}

}  // namespace
}  // namespace QBGame
