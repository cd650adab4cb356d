/*
 * Checks that linkers push a value into texts and variables at the moments the game relies on: at
 * the enable, at an assignment and at a call of UpdateLinks. Most tests take a linker from
 * NewLinker, aim its links at a fresh variable called shown, and read that variable back after a
 * push. Two tests build object trees from YAML instead, so that events, listeners and linkers find
 * one another by content path. A second fixture holds the 2025 edition and a shared target for the
 * linkers that join a controller glyph to a term.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/events/GameEvent.h"
#include "game/binding/linkers/BooleanNotLinker.h"
#include "game/binding/linkers/ColorLerpLinker.h"
#include "game/binding/linkers/SettingsGameEventListener.h"
#include "game/binding/linkers/TermControllerLinker.h"
#include "game/screens/ui/UIManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Variables {
namespace {

class LinkerTest : public Testing::EngineFixture {
protected:
    /// A linker on an object of its own, made disabled so that a test configures it before its first push.
    template <class TLinker>
    Engine::Ref<TLinker> NewLinker(const std::string& name, const std::function<void(TLinker&)>& configure = nullptr) {
        // The object is inactive while the component is added, so the linker's enable waits for
        // SetActive(true) below and sees what configure has set. Without configure the enable
        // passes with no links, and the test has to cause a later push through SetValue,
        // UpdateLinks or a new enable.
        const auto object = Engine::GameObject::Create(name);
        object->SetActive(false);
        const Engine::Ref<TLinker> linker = object->AddComponent<TLinker>();
        if (configure) {
            configure(*linker);
        }
        object->SetActive(true);
        return linker;
    }

    template <class TVariable>
    Engine::Ref<TVariable> NewVariable() {
        return Engine::DataAsset::CreateInstance<TVariable>();
    }
};

TEST_F(LinkerTest, AVariableChangeReachesTheTextThroughItsEventListenerAndLinker) {
    // The variable names its event by path and the listener in the tree names the same path. Both
    // must end at one loaded event, or a raise would not reach the listener.
    AddContent("Data/Score.yaml", "type: IntOnChangeVariable\nvalue: 0\nOnValueChange: Data/ScoreChanged\n");
    AddContent("Data/ScoreChanged.yaml", "type: GameEvent\n");
    const auto root = Build(R"(
name: Scoreboard
children:
  - name: Score
    Text: {}
    IntLinker:
      value: {IsConstantValue: false, Variable: Data/Score}
      links: {links: ["~Score:Text"]}
  - name: Listener
    GameEventListener:
      _Event: Data/ScoreChanged
      Responds: {target: ~Score, method: UpdateLinks}
)");
    const auto text = root->GetTransform()->Find("Score")->GetGameObject()->GetComponent<Engine::Text>();
    // Building the tree enabled the linker, which pushed the 0 from the content before any event
    // was raised.
    EXPECT_EQ(text->GetText(), "0");

    // Loading the path gives the variable that the linker reads. SetValue stores 1234567 and
    // raises Data/ScoreChanged, the listener calls UpdateLinks on Score, and the linker writes the
    // number into the text with its thousands separated.
    const auto score = Engine::Assets::Load<IntOnChangeVariable>("Data/Score");
    score->SetValue(1234567);
    EXPECT_EQ(text->GetText(), "1,234,567");

    // An equal value raises nothing, so nothing is pushed.
    text->SetText("untouched");
    score->SetValue(1234567);
    EXPECT_EQ(text->GetText(), "untouched");
}

TEST_F(LinkerTest, AssigningTheValueMakesAConstantAndLeavesTheVariable) {
    const auto variable = NewVariable<IntVariable>();
    variable->SetValue(4);
    const auto shown = NewVariable<IntVariable>();
    const auto linker = NewLinker<IntLinker>("Linker");
    // The linker was enabled before it had a reference or links, so these two assignments need the
    // explicit UpdateLinks that follows.
    linker->Reference() = IntReference(variable.Get());
    linker->Links().SetLinks({shown});
    linker->UpdateLinks();
    EXPECT_EQ(shown->Value(), 4);

    // Assigning through the linker pushes 9 at once and turns its reference into a constant. The
    // variable it was bound to keeps its 4, so other users of that variable notice nothing.
    linker->SetValue(9);
    EXPECT_EQ(shown->Value(), 9);
    EXPECT_EQ(variable->Value(), 4);
    EXPECT_TRUE(linker->Reference().IsConstantValue);
    // The reference now answers with its constant 9, so neither the new 5 nor the explicit push
    // reaches the target.
    variable->SetValue(5);
    linker->UpdateLinks();
    EXPECT_EQ(shown->Value(), 9);
}

TEST_F(LinkerTest, ALinkerPushesTheVariableAsItIsWhenEnabledAgain) {
    const auto variable = NewVariable<FloatVariable>();
    const auto shown = NewVariable<FloatVariable>();
    const auto linker = NewLinker<FloatLinker>("Linker");
    linker->Reference() = FloatReference(variable.Get());
    linker->Links().SetLinks({shown});
    // Disabled before the change, the linker leaves the target at its default 0. A plain
    // FloatVariable has no change event here, so the enable further down is what carries 0.25
    // over.
    linker->SetEnabled(false);
    variable->SetValue(0.25f);
    EXPECT_FLOAT_EQ(shown->Value(), 0.0f);
    linker->SetEnabled(true);
    EXPECT_FLOAT_EQ(shown->Value(), 0.25f);
}

TEST_F(LinkerTest, APreviousVariantShowsTheValueBeforeTheLatest) {
    const auto latest = NewVariable<IntVariable>();
    const auto before = NewVariable<IntVariable>();
    const auto linker = NewLinker<IntLinkerPrevious>("Linker");
    linker->Links().SetLinks({latest});
    linker->PreviousLinks().SetLinks({before});
    // Two assignments are needed to tell the two sets of links apart: after 3 and then 7, Links
    // has received 7 and PreviousLinks the 3 that it replaced.
    linker->SetValue(3);
    linker->SetValue(7);
    EXPECT_EQ(before->Value(), 3);
    EXPECT_EQ(latest->Value(), 7);
}

TEST_F(LinkerTest, ANotLinkerPushesTheNegationAndAnEditPushesThePlainValue) {
    const auto shown = NewVariable<BooleanVariable>();
    const auto linker = NewLinker<BooleanNotLinker>("Linker");
    linker->Links().SetLinks({shown});
    // The reference holds the plain true and the push turns it into false on the way out.
    linker->Reference().SetValue(true);
    linker->UpdateLinks();
    EXPECT_FALSE(shown->Value());
    // The linker still reports the plain false as its own value while the target receives true, so
    // the negation belongs to the push and not to the stored value.
    linker->SetValue(false);
    EXPECT_FALSE(linker->Value());
    EXPECT_TRUE(shown->Value());

    // An edit in the editor uses the plain rule.
    linker->Validate();
    EXPECT_FALSE(shown->Value());
}

TEST_F(LinkerTest, AColourBlendIsClampedAndReadsItsInputsAtThePush) {
    // The blend runs from the linker's value to ColorB by the sum of T and TOverride, held between
    // 0 and 1. So 0.3 + 0.9 = 1.2 counts as 1 and gives red, -1 counts as 0 and gives black, and
    // 0.25 + 0.25 gives the middle.
    struct Case {
        float t;
        float tOverride;
        Engine::Color expected;
    };
    const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // Its alpha is 0 while that of black is 1, so the half blend also shows that alpha is mixed:
    // 0.5 in red and 0.5 in alpha.
    const Engine::Color red(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Case& each :
         {Case{0.3f, 0.9f, red}, Case{-1.0f, 0.0f, black}, Case{0.25f, 0.25f, {0.5f, 0.0f, 0.0f, 0.5f}}}) {
        const auto shown = NewVariable<ColorVariable>();
        const auto linker = NewLinker<ColorLerpLinker>("Blend");
        linker->Links().SetLinks({shown});
        linker->ColorB = ColorReference(red);
        linker->T = FloatReference(each.t);
        linker->TOverride = each.tOverride;
        // This assignment comes last because it pushes; the end colour and both amounts must be in
        // place by then.
        linker->SetValue(black);
        EXPECT_EQ(shown->Value(), each.expected) << each.t << " + " << each.tOverride;
    }

    const auto shown = NewVariable<ColorVariable>();
    const auto colorB = NewVariable<ColorVariable>();
    colorB->SetValue(red);
    const auto linker = NewLinker<ColorLerpLinker>("Grey");
    linker->Links().SetLinks({shown});
    linker->ColorB = ColorReference(colorB.Get());
    linker->T = FloatReference(0.5f);
    linker->SetValue(black);
    const Engine::Color half(0.5f, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(shown->Value(), half);
    // A change of the end colour pushes nothing by itself, so the target keeps the blend with red.
    // The next UpdateLinks reads white and gives the grey halfway between black and white, with
    // full alpha.
    colorB->SetValue(white);
    EXPECT_EQ(shown->Value(), half);
    linker->UpdateLinks();
    EXPECT_EQ(shown->Value(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(LinkerTest, ATermWithoutTextHidesItsObjectWhenEnabledAndStillPushes) {
    ExpectError("Problem with getting the term : Nowhere/Title");
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const auto shown = NewVariable<TermVariable>();
    const auto object = Engine::GameObject::Create("Title");
    object->SetActive(false);
    const auto linker = object->AddComponent<TermLinker>();
    linker->Links().SetLinks({shown});
    linker->Reference().SetValue(Term("Nowhere/Title"));
    object->SetActive(true);
    // The object was activated just above and is inactive again, so the linker switched off its
    // own object. The target still holds the key, so a missing translation does not stop the push.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(shown->Value().Value, "Nowhere/Title");
}

class TermControllerLinkerTest : public LinkerTest {
protected:
    // The linker is configured before its enable, so a bare call already pushes into shown and the
    // tests may ignore the returned reference.
    Engine::Ref<TermControllerLinker> Linker(bool onRight) {
        return NewLinker<TermControllerLinker>("Hint", [&](TermControllerLinker& linker) {
            linker.Links().SetLinks({shown});
            linker.SetIcon(ControllerIcon::Validate);
            linker.SetIsOnRight(onRight);
            linker.Reference().SetValue(Term("PopUp/Yes"));
        });
    }

    // Declared before shown, so the 2025 edition is in force when that variable is created and is
    // left after the variable is released.
    const Engine::EditionScope edition{Engine::Edition::ZR2025};
    Engine::Ref<TermVariable> shown = NewVariable<TermVariable>();
};

TEST_F(TermControllerLinkerTest, PutsTheGlyphOnTheChosenSideOfTheTranslation) {
    // The manager and its glyph have to stand before the first Linker call, because that call
    // pushes at once; without a manager the term would appear alone, as the next test shows.
    const auto manager = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    manager->ControllerIcons[ControllerIcon::Validate] = "<sprite name=\"Validate\">";
    manager->InitQv();
    Linker(false);
    EXPECT_EQ(shown->Value().Value, "<sprite name=\"Validate\">   Yes");
    // The pushed term carries the finished text in place of a key, and Localized hands that text
    // back unchanged.
    EXPECT_EQ(shown->Value().Localized(), "<sprite name=\"Validate\">   Yes");
    Linker(true);
    EXPECT_EQ(shown->Value().Value, "Yes   <sprite name=\"Validate\">");

    manager->ControllerIcons.clear();
    // A marker value: it survives below, so the failing glyph lookup throws before the links are
    // written.
    shown->SetValue(Term("Before"));
    // Thrown at the enable too, where the frame reports it.
    ExpectError("out_of_range");
    EXPECT_THROW(Linker(false)->UpdateLinks(), std::out_of_range);
    EXPECT_EQ(shown->Value().Value, "Before");
}

TEST_F(TermControllerLinkerTest, WithoutAUiManagerShowsTheTermAlone) {
    Linker(false);
    // With no glyph to add, the key itself is pushed and the translation is left to Localized.
    EXPECT_EQ(shown->Value().Value, "PopUp/Yes");
    EXPECT_EQ(shown->Value().Localized(), "Yes");
}

TEST_F(LinkerTest, TheSettingsListenerPushesTheTermLinkersItCollected) {
    AddContent("Data/LanguageChanged.yaml", "type: GameEvent\n");
    AddContent("Data/Title.yaml", "type: TermVariable\n");
    const auto root = Build(R"(
name: Settings
children:
  - name: Flag
  - name: Listener
    SettingsGameEventListener:
      _Event: Data/LanguageChanged
      Responds: {target: ~Flag, method: SetActive, argument: false}
  - name: Active
    TermLinker:
      value: {ConstantValue: {Value: PopUp/Yes}}
      links: {links: [Data/Title]}
  - name: Disabled
    TermLinker:
      enabled: false
      value: {ConstantValue: {Value: PopUp/No}}
      links: {links: [Data/Title]}
)");
    const auto listener = root->GetComponentInChildren<Event::SettingsGameEventListener>();
    int earlier = 0;
    // A run-time call that exists before the collection. It is not run by the raise below, so
    // collecting replaces the run-time calls of the listener.
    listener->Responds.Subscribe(listener.Get(), [&earlier] { ++earlier; });
    // Collecting twice must not pile up linkers or calls; the counts below are those of a single
    // collection.
    listener->FindAllTermLinker();
    listener->FindAllTermLinker();
    // The disabled linker is collected as well but gets no call. Both linkers write to Data/Title,
    // so a push from the disabled one could leave PopUp/No there.
    EXPECT_EQ(listener->TermLinkers().size(), 2u);
    // One run-time call for the one active linker; the bound call stays beside it.
    EXPECT_EQ(listener->Responds.Count(), 1u);
    EXPECT_EQ(listener->Responds.Calls().size(), 1u);

    const auto title = Engine::Assets::Load<TermVariable>("Data/Title");
    // Overwrites what the enable had pushed, so that PopUp/Yes below can only come from the raise.
    title->SetValue(Term("Other"));
    Engine::Assets::Load<Event::GameEvent>("Data/LanguageChanged")->Raise();
    EXPECT_EQ(title->Value().Value, "PopUp/Yes");
    // The call bound in the content still runs beside the collected one and switches Flag off.
    EXPECT_FALSE(root->GetTransform()->Find("Flag")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(earlier, 0);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
