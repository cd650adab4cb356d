/*
 * Follows values from holders through linkers to their final targets: scene objects, variables,
 * comparisons, material controllers, smoothers and layout. A holder pushes to its links when it is
 * set, and a linker keeps the value and pushes it further; most targets can be read straight away,
 * while the smoother needs frames. Some chains are wired in code and others in YAML, and one test
 * drives a whole gallery scene under both editions. Game values such as difficulties, songs, keys,
 * masteries and themes take the same route.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/BooleanNotLinker.h"
#include "game/binding/linkers/Linkers.h"
#include "game/controllers/ColorAnimationMaterialController.h"
#include "game/controllers/FloatMaterialController.h"
#include "game/keyboard/KeyLinker.h"
#include "game/masteries/MasteryFamilies.h"
#include "game/operators/OperatorBetween.h"
#include "game/operators/OperatorCompare.h"
#include "game/smoothing/RectTransformFloat.h"
#include "game/smoothing/SmoothFloat.h"
#include "game/songs/linkers/SongLinkers.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Link {
namespace {

using DataAssets::Variables::BooleanNotLinker;
using DataAssets::Variables::IntLinker;
using DataAssets::Variables::IntReference;
using DataAssets::Variables::IntVariable;

/// Values that reach linkers, and through them further targets, or the components of the general utilities.
class LinkChainTest : public Testing::EngineFixture {
protected:
    template <class T>
    Engine::Ref<T> Component(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(LinkChainTest, AFlagPassesThroughANotLinkerToASceneObject) {
    const auto shown = Engine::GameObject::Create("Shown");
    const auto linker = Component<BooleanNotLinker>("Not");
    linker->Links().SetLinks({shown});
    LinkableBoolean holder;
    holder.SetLinks({linker});
    holder.SetValue(true);
    EXPECT_FALSE(shown->ActiveSelf());
    // The linker stores the value as it came in and inverts it on the way out: it holds true while
    // the object is hidden.
    EXPECT_TRUE(linker->Enabled());
    holder.SetValue(false);
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(LinkChainTest, ALinkedLinkerBecomesAConstantEvenWhenBoundToAVariable) {
    const auto variable = Engine::DataAsset::CreateInstance<IntVariable>();
    variable->SetValue(2);
    const auto linker = Component<IntLinker>("Linker");
    // The linker now reads 2 through the variable. The push below turns its reference into a
    // constant, so 8 stays in the linker and the shared variable is not overwritten.
    linker->Reference() = IntReference(variable.Get());
    LinkableInt holder;
    holder.SetLinks({linker});
    holder.SetValue(8);
    EXPECT_TRUE(linker->Reference().IsConstantValue);
    EXPECT_EQ(linker->Value(), 8);
    EXPECT_EQ(variable->Value(), 2);
}

TEST_F(LinkChainTest, MaterialControllersTakeTheValueForTheirNextFrame) {
    const Engine::Color magenta(1.0f, 0.0f, 1.0f, 1.0f);
    // Both controllers sit on the tile and control the same image. No frame is stepped, so the
    // test covers what each controller received and not how the image is drawn.
    const auto tile = Build(R"(name: Tile
Image: {}
ColorAnimationMaterialController: {ImageControlled: .}
FloatMaterialController: {ImageControlled: .}
)");
    const auto colour = tile->GetComponent<ColorAnimationMaterialController>();
    LinkableColor colours;
    colours.SetLinks({colour});
    colours.SetValue(magenta);
    EXPECT_EQ(colour->Value(), magenta);

    const auto number = tile->GetComponent<FloatMaterialController>();
    LinkableFloat floats;
    floats.SetLinks({number});
    floats.SetValue(0.8f);
    EXPECT_FLOAT_EQ(number->Value(), 0.8f);
}

TEST_F(LinkChainTest, AnIntegerVariableShowsAnObjectThroughAComparison) {
    // The variable names the event it raises on a change, and the listener below answers by
    // calling UpdateLinks. This closes the path from the asset to the linker, which would
    // otherwise not push the new value.
    AddContent("Data/Stars.yaml", "type: IntOnChangeVariable\nvalue: 0\nOnValueChange: Data/StarsChanged\n");
    AddContent("Data/StarsChanged.yaml", "type: GameEvent\n");
    const auto root = Build(R"(
name: Stars
children:
  - name: Crown
    active: false
  - name: Count
    IntLinker:
      value: {IsConstantValue: false, Variable: Data/Stars}
      links: {links: ["~Count:OperatorCompare", "~Range:OperatorBetween"]}
    OperatorCompare:
      operator: GreaterOrEquals
      comparer: {ConstantValue: 3}
      result: {links: [~Crown]}
  - name: Range
    OperatorBetween: {}
  - name: Listener
    GameEventListener:
      _Event: Data/StarsChanged
      Responds: {target: ~Count, method: UpdateLinks}
)");
    const auto crown = root->GetTransform()->Find("Crown")->GetGameObject();
    const auto stars = Engine::Assets::Load<DataAssets::Variables::IntOnChangeVariable>("Data/Stars");
    // Setting 3 raises the event, the listener calls UpdateLinks, and the linker reads the
    // variable and pushes 3 to both operators. 3 >= 3 holds, so the crown appears within this
    // call, with no frame stepped.
    stars->SetValue(3);
    EXPECT_TRUE(crown->ActiveSelf());
    EXPECT_EQ(root->GetComponentInChildren<OperatorBetween>()->Value(), 3);
    // 1 >= 3 is false, and that result is pushed as well, hiding the crown again.
    stars->SetValue(1);
    EXPECT_FALSE(crown->ActiveSelf());
}

TEST_F(LinkChainTest, AFloatReachesAComparisonTruncatedTowardZero) {
    const auto compare = Component<OperatorCompare>("Compare");
    LinkableFloat holder;
    holder.SetLinks({compare});
    // Truncation turns -2.7 into -2, where rounding down would give -3. Values beyond the int
    // range, such as 3e9, stop at its limits; a plain cast of them would be undefined behaviour in
    // C++.
    for (const auto& [pushed, expected] :
         std::vector<std::pair<float, int>>{{-2.7f, -2},
                                            {2.7f, 2},
                                            {3e9f, std::numeric_limits<int>::max()},
                                            {-3e9f, std::numeric_limits<int>::min()}}) {
        holder.SetValue(pushed);
        EXPECT_EQ(compare->Value(), expected) << pushed;
    }
}

TEST_F(LinkChainTest, ASmootherTakesOnlyItsTargetAndGlidesTowardIt) {
    const auto gauge = Build(R"(
name: Gauge
Text: {}
SmoothFloat:
  SmoothTime: {ConstantValue: 0.1}
  MaxSpeed: {ConstantValue: 100}
  TextFormat: "%"
  TextScore: {links: [".:Text"]}
)");
    const auto smoother = gauge->GetComponent<SmoothFloat>();
    const auto text = gauge->GetComponent<Engine::Text>();
    LinkableFloat holder;
    holder.SetLinks({smoother});
    holder.SetValue(0.5f);
    // The push sets the target alone; the smoothed value stays at 0 until a frame runs.
    EXPECT_FLOAT_EQ(smoother->SmoothedValue(), 0.0f);
    Step();
    // After one frame the value lies strictly between start and target, which rules out both a
    // smoother that ignores the push and one that jumps.
    EXPECT_GT(smoother->SmoothedValue(), 0.0f);
    EXPECT_LT(smoother->SmoothedValue(), 0.5f);
    Step(120);
    // With a SmoothTime of 0.1, these frames suffice to settle at 0.5, which the "%" format shows
    // as 50%.
    EXPECT_EQ(text->GetText(), "50%");
}

TEST_F(LinkChainTest, ALayoutFloatTakesThePushedValueAsItsConstant) {
    const auto bar = Build(R"(
name: Bar
RectTransform: {}
RectTransformFloat: {m_Rect: .}
)")
                         ->GetComponent<RectTransformFloat>();
    LinkableFloat holder;
    holder.SetLinks({bar});
    // The component has no value of its own in the content, so the 0.3 read back can have come
    // from the push alone.
    holder.SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
}

}  // namespace
}  // namespace Quorvel::Link

namespace Quorvel::Link {
namespace {

class LinksScene : public Testing::EngineFixture {};

TEST_F(LinksScene, ValuesReachTheScreenThroughLinkersWiredInContent) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        // Restarting and choosing the edition come before the scene is opened, so each pass loads
        // it afresh under its own edition.
        Restart();
        Engine::SetActiveEdition(edition);
        OpenGalleryScene("binding/Links");
        EXPECT_EQ(Label("Score"), "1,234,567");
        EXPECT_EQ(Label("BlendValue"), "30%");

        // The percentage glides to its value, so it gets time to settle before it is read.
        Step(180);
        EXPECT_EQ(Label("Percent"), "25%");
        Tap("Fill100");
        Step(1);
        // One frame after the tap the label must not have arrived yet; the longer wait afterwards
        // shows that it does get there.
        EXPECT_NE(Label("Percent"), "100%");
        Step(240);
        EXPECT_EQ(Label("Percent"), "100%");

        // The two objects are opposites driven by one flag, so a tap has to swap both. Checking
        // them together catches a missing inversion.
        EXPECT_FALSE(IsShown("Connected"));
        EXPECT_TRUE(IsShown("Waiting"));
        Tap("Flag");
        EXPECT_TRUE(IsShown("Connected"));
        EXPECT_FALSE(IsShown("Waiting"));
    }
}

// The fixture comes from the earlier unnamed namespace; within one translation unit these blocks
// are the same namespace. Each scope below builds its own chain for one kind of value.
TEST_F(LinkChainTest, GameValuesPassThroughTheirLinkersIntoTheirVariables) {
    using namespace DataAssets::Variables;
    {
        const auto variable = Engine::DataAsset::CreateInstance<DifficultyVariable>();
        const auto linker = Component<DifficultyLinker>("Difficulty");
        linker->Links().SetLinks({variable});
        LinkableDifficulty holder;
        holder.SetLinks({linker});
        holder.SetValue(Difficulty::Hard);
        EXPECT_EQ(linker->Value(), Difficulty::Hard);
        EXPECT_EQ(variable->Value(), Difficulty::Hard);
    }
    {
        const auto song = Engine::DataAsset::CreateInstance<GameSong>();
        const auto variable = Engine::DataAsset::CreateInstance<GameSongOnChangeVariable>();
        const auto linker = Component<GameSongLinker>("Song");
        LinkableGameSong holder;
        // Variable and linker are linked side by side here, so the linker is an end point with no
        // targets of its own. The handles are compared by the object they refer to.
        holder.SetLinks({variable, linker});
        holder.SetValue(song);
        EXPECT_EQ(variable->Value().Get(), song.Get());
        EXPECT_EQ(linker->Value().Get(), song.Get());
    }
    {
        const auto variable = Engine::DataAsset::CreateInstance<KeyVariable>();
        const auto linker = Component<KeyLinker>("Key");
        linker->Links().SetLinks({variable});
        // The value is set on the linker itself, without a holder, and must still travel on to the
        // variable.
        linker->SetValue(Key{{}, "enter"});
        EXPECT_EQ(variable->Value().value, "enter");
    }
    {
        const auto mastery = std::make_shared<Mastery>();
        const auto variable = Engine::DataAsset::CreateInstance<MasteryOnChangeVariable>();
        LinkableMastery holder;
        holder.SetLinks({variable});
        // No change event is assigned to this variable, and setting it works without one.
        holder.SetValue(mastery);
        EXPECT_EQ(variable->Value(), mastery);
    }
}

TEST_F(LinkChainTest, EachEditionsThemeReachesOnlyItsOwnVariables) {
    const auto theme2025 = Engine::DataAsset::CreateInstance<DataAssets::Variables::ThemeVariable>();
    const auto theme2024 = Engine::DataAsset::CreateInstance<ZR2024::DataAssets::Variables::ThemeVariable>();
    const auto linker2024 = Component<ZR2024::DataAssets::Variables::ThemeLinker>("Theme");
    ZR2024::Link::LinkableTheme holder;
    // The 2025 variable comes first, so a target that doesn't fit must not stop the push from
    // reaching the links after it.
    holder.SetLinks({theme2025, linker2024, theme2024});
    // The editions have separate Theme enums. Casting to and from int lets the test compare them
    // by number: 2 arrives at both 2024 targets, while the 2025 variable stays at its initial 0.
    holder.SetValue(static_cast<ZR2024::Theme>(2));
    EXPECT_EQ(static_cast<int>(theme2024->Value()), 2);
    EXPECT_EQ(static_cast<int>(linker2024->Value()), 2);
    EXPECT_EQ(static_cast<int>(theme2025->Value()), 0);
}

}  // namespace
}  // namespace Quorvel::Link
