/*
 * Checks how variables store values and raise change events, and how references choose between a
 * constant and a shared variable. In the main fixture a variable made by Watched raises one common
 * event, and a counter registered on it in SetUp tells how often that happened. Further tests load
 * variables from YAML, where type names, enumeration names and the edition come from the content.
 * The last fixtures cover enumerations and the game's own value types, partly with the same
 * counter.
 */
#include <cmath>
#include <limits>

#include "engine/content/Assets.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/binding/events/GameEvent.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"
#include "game/binding/variables/MultiplierVariable.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Variables {
namespace {

using Event::GameEvent;

/// Counts the raises of an event and what a variable held at each.
class Counter : public Engine::DataAsset, public Event::IEventListener {
public:
    int Order() const override { return 0; }
    void OnEventRaised() override { ++raises; }

    int raises = 0;
};

class VariableTest : public Testing::EngineFixture {
protected:
    template <class Variable>
    Engine::Ref<Variable> Watched() {
        // The variable raises the fixture's event, so several watched variables in one test add to
        // the same counter.
        const Engine::Ref<Variable> variable = Engine::DataAsset::CreateInstance<Variable>();
        variable->SetOnValueChange(changed);
        return variable;
    }

    // Kept by the fixture, as are the variables' raises: gtest makes a new fixture for a test, so
    // event and counter start fresh.
    Engine::Ref<GameEvent> changed = Engine::DataAsset::CreateInstance<GameEvent>();
    Engine::Ref<Counter> counter = Engine::DataAsset::CreateInstance<Counter>();

    void SetUp() override { changed->RegisterListener(counter.Get()); }
};

TEST_F(VariableTest, RaisesAfterStoringADifferentValue) {
    const auto number = Watched<IntOnChangeVariable>();
    // Reads the variable in the middle of the raise. That it sees 6 shows that the value is stored
    // before the event goes out, so listeners may read the variable.
    struct Reader : Engine::DataAsset, Event::IEventListener {
        int Order() const override { return 1; }
        void OnEventRaised() override { seen = variable->Value(); }
        Engine::Ref<IntOnChangeVariable> variable;
        int seen = 0;
    };
    const Engine::Ref<Reader> reader = Engine::DataAsset::CreateInstance<Reader>();
    reader->variable = number;
    changed->RegisterListener(reader.Get());

    // A new variable already holds 0, so this is no change and raises nothing.
    number->SetValue(0);
    EXPECT_EQ(counter->raises, 0);
    number->SetValue(6);
    EXPECT_EQ(counter->raises, 1);
    EXPECT_EQ(reader->seen, 6);
    // Raise sends the event without a change of value.
    number->Raise();
    EXPECT_EQ(counter->raises, 2);

    // With no event set, assigning and raising must still work; the value is stored and the
    // counter stays at 2.
    const Engine::Ref<IntOnChangeVariable> silent = Engine::DataAsset::CreateInstance<IntOnChangeVariable>();
    silent->SetValue(4);
    silent->Raise();
    EXPECT_EQ(silent->Value(), 4);
    EXPECT_EQ(counter->raises, 2);
}

TEST_F(VariableTest, TellsAChangeByTheRulesOfItsValueType) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Clears the counter before the assignment, so raises from preparing a variable do not count
    // and each expectation stands alone.
    const auto expectRaises = [&](auto&& assign, int raises, const char* what) {
        counter->raises = 0;
        assign();
        EXPECT_EQ(counter->raises, raises) << what;
    };

    const auto decimal = Watched<FloatOnChangeVariable>();
    // The two zeros compare equal, so a change of sign alone is no change.
    expectRaises([&] { decimal->SetValue(-0.0f); }, 0, "-0 after +0");
    expectRaises([&] { decimal->SetValue(nan); }, 1, "NaN after 0");
    // NaN differs from itself under ==, so assigning it again raises each time. Equals follows
    // another rule and finds two NaN values equal, as the line below shows.
    expectRaises([&] { decimal->SetValue(nan); }, 1, "NaN after NaN");
    EXPECT_TRUE(decimal->Equals(nan));

    const auto colour = Watched<ColorOnChangeVariable>();
    colour->SetValue({0.0f, 0.0f, 0.0f, 1.0f});
    // Colours are compared by squared distance with a small tolerance: a step of 0.000001 gives
    // 1e-12 and passes as equal, while 0.00002 gives 4e-10 and counts as a change.
    expectRaises([&] { colour->SetValue({0.000001f, 0.0f, 0.0f, 1.0f}); }, 0, "a colour 1e-12 away");
    expectRaises([&] { colour->SetValue({0.00002f, 0.0f, 0.0f, 1.0f}); }, 1, "a colour 4e-10 away");

    const auto text = Watched<StringOnChangeVariable>();
    // A new text variable holds no text at all, which is kept apart from an empty one, so the step
    // from one to the other raises both ways.
    expectRaises([&] { text->SetValue(std::string()); }, 1, "empty after absent");
    expectRaises([&] { text->SetValue(std::nullopt); }, 1, "absent after empty");
    expectRaises([&] { text->SetValue(std::nullopt); }, 0, "absent after absent");

    const auto sprite = Watched<SpriteOnChangeVariable>();
    const Engine::Ref<Engine::Sprite> picture = Engine::Create<Engine::Sprite>();
    expectRaises([&] { sprite->SetValue(picture); }, 1, "a sprite after none");
    // A destroyed sprite compares equal to none, so clearing the variable afterwards is no change
    // and its listeners are not told.
    Engine::DestroyImmediate(picture.Get());
    expectRaises([&] { sprite->SetValue(nullptr); }, 0, "none after a destroyed sprite");
}

TEST_F(VariableTest, MissingVariablesReadAsTheDefault) {
    EXPECT_FALSE(BooleanVariable::Read(nullptr));
    EXPECT_EQ(ColorVariable::Read(nullptr), Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(StringVariable::Read(nullptr), std::nullopt);

    const Engine::Ref<IntVariable> gone = Engine::DataAsset::CreateInstance<IntVariable>();
    gone->SetValue(3);
    IntReference reference(gone.Get());
    EXPECT_EQ(reference.Value(), 3);
    // The reference still names the destroyed variable, but it reads the default 0 and not the
    // last 3.
    Engine::DestroyImmediate(gone.Get());
    EXPECT_EQ(reference.Value(), 0);
    EXPECT_FLOAT_EQ(FloatReference::Read(nullptr), 0.0f);
    // The cast picks the constructor that takes a variable, so this is a reference to a missing
    // variable and not a constant.
    EXPECT_EQ(StringReference(static_cast<StringVariable*>(nullptr)).Value(), std::nullopt);
}

TEST_F(VariableTest, AReferenceKeepsAnAssignedValueAsItsConstant) {
    IntReference constant(7);
    EXPECT_EQ(constant.Value(), 7);

    const auto shared = Watched<IntOnChangeVariable>();
    shared->SetValue(3);
    // Storing 3 has raised the event once; from here on, just the change to 4 should count.
    counter->raises = 0;
    IntReference reference(shared.Get());
    EXPECT_FALSE(reference.IsConstantValue);
    EXPECT_EQ(reference.Value(), 3);
    shared->SetValue(4);
    EXPECT_EQ(reference.Value(), 4);
    // An assignment goes into the reference's own constant and switches it on. The shared variable
    // keeps 4 and raises nothing, so the counter stays at 1.
    reference.SetValue(9);
    EXPECT_EQ(reference.Value(), 9);
    EXPECT_TRUE(reference.IsConstantValue);
    EXPECT_EQ(shared->Value(), 4);
    EXPECT_EQ(reference.Variable.Get(), shared.Get());
    EXPECT_EQ(counter->raises, 1);
    // The link to the variable was kept, so switching the constant off shows the shared 4 again.
    reference.IsConstantValue = false;
    EXPECT_EQ(reference.Value(), 4);

    EXPECT_TRUE(FloatReference(std::nanf("")).Equals(std::nanf("")));
    EXPECT_EQ(FloatReference(2.5f).ToString(), "2.5");
    EXPECT_EQ(BooleanReference(true).ToString(), "True");
}

TEST_F(VariableTest, LoadsFromContentAndSharesOneAssetForAPath) {
    AddContent("Data/Score.yaml", "type: IntOnChangeVariable\nvalue: 12\nOnValueChange: Data/Scored\n");
    AddContent("Data/Scored.yaml", "type: GameEvent\n");
    const auto first = Engine::Assets::Load<IntOnChangeVariable>("Data/Score");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Value(), 12);
    ASSERT_TRUE(first->OnValueChangeGetter());
    first->SetValue(40);
    // Loaded by the same path, though as the base type, the asset shows the 40 set above, so both
    // references name one object. A change at run time is seen by all who load the path.
    EXPECT_EQ(Engine::Assets::Load<IntVariable>("Data/Score")->Value(), 40);
    // After the restart the value comes from the content again and the earlier 40 is gone.
    Restart();
    // The prefix in the type name decides the edition of the loaded object, as GetEdition
    // confirms.
    AddContent("Data/Score.yaml", "type: ZR2024.IntOnChangeVariable\nvalue: 12\n");
    const auto again = Engine::Assets::Load<IntVariable>("Data/Score");
    EXPECT_EQ(again->Value(), 12);
    EXPECT_EQ(again->GetEdition(), Engine::Edition::ZR2024);
}

TEST_F(VariableTest, AMultiplierLoadedFromContentStartsAgainAtZeroWithoutRaising) {
    // The type may also be written with its namespaces, joined by dots.
    AddContent("Data/Multiplier.yaml",
               "type: Quorvel.DataAssets.Variables.MultiplierVariable\nmultiplierValue: 3\nmultiplierScore: 1200\n"
               "multiplierStepProgress: 0.75\nmultiplierChangedEvent: Data/Changed\n");
    AddContent("Data/Changed.yaml", "type: GameEvent\n");
    const auto multiplier = Engine::Assets::Load<MultiplierVariable>("Data/Multiplier");
    ASSERT_TRUE(multiplier && multiplier->multiplierChangedEvent);
    EXPECT_EQ(multiplier->multiplierValue, 3);
    EXPECT_EQ(multiplier->multiplierScore, 1200);
    EXPECT_FLOAT_EQ(multiplier->multiplierStepProgress, 0.75f);
    // The multiplier has an event of its own, so the counter must be registered there and not just
    // on the fixture's event.
    multiplier->multiplierChangedEvent->RegisterListener(counter.Get());

    // Clears the three numbers that the content had filled and stays silent, so listeners do not
    // learn of the reset from the event.
    multiplier->Init();
    EXPECT_EQ(multiplier->multiplierValue, 0);
    EXPECT_EQ(multiplier->multiplierScore, 0);
    EXPECT_EQ(multiplier->multiplierStepProgress, 0.0f);
    EXPECT_EQ(counter->raises, 0);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::DataAssets::Variables {
namespace {

class EnumFamilyTest : public Testing::EngineFixture {};

TEST_F(EnumFamilyTest, EnumerationsCompareByNumberAndLoadByName) {
    // The value is given by name and the event is written in place, without a file of its own.
    AddContent("Data/Medal.yaml",
               "type: ZR2024.MedalOnChangeVariable\nvalue: Gold\nOnValueChange: {type: GameEvent}\n");
    const auto medal = Engine::Assets::Load<MedalOnChangeVariable>("Data/Medal");
    ASSERT_TRUE(medal);
    EXPECT_EQ(medal->Value(), Medal::Gold);
    EXPECT_EQ(medal->ToString(), "Gold");
    // A reference without a variable reads as the default of its enumeration, which is a real
    // value such as Bronze; a caller cannot tell it from a stored one.
    EXPECT_EQ(MedalReference(static_cast<MedalVariable*>(nullptr)).Value(), Medal::Bronze);
    EXPECT_EQ(InputIdReference(static_cast<InputIdVariable*>(nullptr)).Value(), InputId::Left);
    EXPECT_EQ(GameModesVariable::Read(nullptr), GameModes::Career);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::DataAssets::Variables {
namespace {

// Built on VariableTest for its Watched helper and its counter.
class GameFamilyTest : public VariableTest {};

TEST_F(GameFamilyTest, TermsChangeWithTheirKeyAndEachEditionSortsItsOwnWay) {
    const auto term = Watched<TermOnChangeVariable>();
    term->SetValue(Term("PopUp/Yes"));
    // Same key, other edition: this raises nothing, so terms are compared by key and the count
    // stays at the 1 from the first assignment.
    term->SetValue(Term("PopUp/Yes", Engine::Edition::ZR2024));
    EXPECT_EQ(counter->raises, 1);
    EXPECT_EQ(term->ToString(), "PopUp/Yes");
    EXPECT_EQ(TermVariable::Read(nullptr).Value, "");

    // Both files have the same text, and the folder decides the edition. The name Genre becomes 5
    // in the 2024 enumeration and 6 in the 2025 one, so the number of a sort type must not be
    // carried from one edition to the other.
    AddContent("ZR2024/Data/Sort.yaml", "type: SortTypeOnChangeVariable\nvalue: Genre\n");
    AddContent("ZR2025/Data/Sort.yaml", "type: SortTypeOnChangeVariable\nvalue: Genre\n");
    {
        const auto sort = Engine::Assets::Load<ZR2024::DataAssets::Variables::SortTypeVariable>("ZR2024/Data/Sort");
        ASSERT_TRUE(sort);
        EXPECT_EQ(static_cast<int>(sort->Value()), 5);
    }
    const auto sort = Engine::Assets::Load<SortTypeVariable>("ZR2025/Data/Sort");
    ASSERT_TRUE(sort);
    EXPECT_EQ(static_cast<int>(sort->Value()), 6);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Variables
