/*
 * Checks the components that compute a result from constants or variables, and the Condition that
 * tests one variable against a reference. Components are built from YAML and evaluate when Do or
 * SetValue is called; a changed answer goes into their Result, which can switch linked objects on
 * and off. The static Compare functions are also called directly to cover the bounds and the
 * values outside their enums. Conditions are filled from JSON through a small component and judged
 * by IsValid.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/content/Assets.h"
#include "engine/core/reflection/Json.h"
#include "game/operators/Condition.h"
#include "game/operators/MinMaxOperator.h"
#include "game/operators/OperatorAverage.h"
#include "game/operators/OperatorBetween.h"
#include "game/operators/OperatorCompare.h"
#include "game/operators/OrAndOperator.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Vars = DataAssets::Variables::IntVariable;

/// Carries a condition, as content would.
class ConditionHolder : public Engine::Behaviour {
public:
    // Names the field for the reader of the content. Together with the registration below, it lets
    // Build create this component from YAML and fill its condition.
    static void Describe(Engine::TypeBuilder<ConditionHolder>& type) {
        type.Field("condition", &ConditionHolder::condition);
    }

    Condition condition;
};

const Engine::Registered<ConditionHolder> c_ConditionHolderType;

class OperatorsTest : public Testing::EngineFixture {};

TEST_F(OperatorsTest, AComparisonShowsAnObjectOnlyWhenItsAnswerChanges) {
    AddContent("Data/Score.yaml", "type: IntVariable\nvalue: 2\n");
    // The second round puts the 2024 prefix before the component's type name and expects the same
    // behaviour, again found as an OperatorCompare.
    for (const std::string edition : {"", "ZR2024."}) {
        const auto root = Build(R"(name: Card
children:
  - name: Badge
    active: false
  - name: Rule
    )" + edition + R"(OperatorCompare:
      value: {IsConstantValue: false, Variable: Data/Score}
      operator: GreaterOrEquals
      comparer: {ConstantValue: 3}
      result: {value: false, links: [../Badge]}
)");
        const auto badge = root->GetTransform()->Find("Badge")->GetGameObject();
        const auto rule = root->GetTransform()->Find("Rule")->GetComponent<OperatorCompare>();
        const auto score = Engine::Assets::Load<Vars>("Data/Score");
        EXPECT_FALSE(badge->ActiveSelf());

        score->SetValue(3);
        EXPECT_FALSE(badge->ActiveSelf()) << "no evaluation without Do";
        // The variable now holds 3, and 3 >= 3 turns the answer from false to true. That change is
        // what activates the badge.
        rule->Do();
        EXPECT_TRUE(badge->ActiveSelf());

        // The same answer again pushes nothing: the object hidden meanwhile stays hidden.
        badge->SetActive(false);
        rule->Do();
        EXPECT_FALSE(badge->ActiveSelf());

        // Assigning the value makes it a constant, leaves the variable, and evaluates at once.
        rule->SetValue(1);
        EXPECT_EQ(rule->Value(), 1);
        EXPECT_EQ(score->Value(), 3);
        EXPECT_FALSE(rule->Result().Value());
        rule->SetValue(7);
        EXPECT_TRUE(badge->ActiveSelf());
        score->SetValue(3);
        Engine::Destroy(root);
        Step();
        // Returns the variable to the 2 it was written with, so the next round again begins with a
        // false answer. It also changes the variable after the rule that read it has been
        // destroyed.
        score->SetValue(2);
    }
}

TEST_F(OperatorsTest, ComparisonsAndRangesAnswerByTheirOperators) {
    using Op = OperatorCompare::OperatorCompareEnum;
    struct Case {
        Op op;
        int value;
        int comparer;
        bool answer;
    };
    // The values sit on or next to the limit, where the strict and the inclusive operators differ:
    // 3 against 3 fails Greater but passes GreaterOrEquals. The last case passes a number outside
    // the enum, which answers false.
    for (const Case& each :
         {Case{Op::Different, 2, 3, true}, Case{Op::Different, 3, 3, false}, Case{Op::Equals, 3, 3, true},
          Case{Op::Greater, 3, 3, false}, Case{Op::GreaterOrEquals, 3, 3, true}, Case{Op::Smaller, 2, 3, true},
          Case{Op::SmallerOrEquals, 4, 3, false}, Case{static_cast<Op>(9), 3, 3, false}}) {
        EXPECT_EQ(OperatorCompare::Compare(each.op, each.value, each.comparer), each.answer)
            << static_cast<int>(each.op) << " " << each.value;
    }

    using Bound = OperatorBetween::OperatorBetweenEnum;
    // Runs from one below the lower bound to one above the upper. Inclusive accepts 3, 4 and 5,
    // Exclusive only 4.
    for (int value = 2; value <= 6; ++value) {
        const bool inside = value >= 3 && value <= 5;
        EXPECT_EQ(OperatorBetween::Compare(Bound::Inclusive, 3, value, Bound::Inclusive, 5), inside) << value;
        EXPECT_EQ(OperatorBetween::Compare(Bound::Exclusive, 3, value, Bound::Exclusive, 5), value == 4) << value;
    }
    // A bound outside the enum acts as an exclusive one: 4 is below 5, but 5 is not.
    EXPECT_TRUE(OperatorBetween::CompareMax(static_cast<Bound>(7), 4, 5));
    EXPECT_FALSE(OperatorBetween::CompareMax(static_cast<Bound>(7), 5, 5));

    const auto between = Build(R"(name: Range
OperatorBetween:
  value: {ConstantValue: 9}
  comparerMin: {ConstantValue: 3}
  comparerMax: {ConstantValue: 5}
)")
                             ->GetComponent<OperatorBetween>();
    EXPECT_FALSE(between->Result().Value());
    // Assigning a value evaluates at once, with no call to Do.
    between->SetValue(4);
    EXPECT_TRUE(between->Result().Value());
}

TEST_F(OperatorsTest, FlagsNumbersAndEmptyListsCombineAsTheirOperatorsSay) {
    // NoneOr begins with a result of true, so reading false afterwards proves that the empty list
    // was really evaluated and not just left at its start value.
    const auto root = Build(R"(name: Sums
children:
  - name: NoneAnd
    OrAndOperator: {operator: And, booleans: []}
  - name: NoneOr
    OrAndOperator: {operator: Or, booleans: [], result: {value: true}}
  - name: Mixed
    OrAndOperator: {operator: Or, booleans: [{ConstantValue: false}, {ConstantValue: true}]}
  - name: Average
    OperatorAverage: {values: [{ConstantValue: 1}, {ConstantValue: 2.5}]}
  - name: NoAverage
    OperatorAverage: {values: []}
  - name: NoMin
    MinMaxOperator: {operator: Min, values: []}
  - name: NoMax
    MinMaxOperator: {operator: Max, values: []}
  - name: Max
    MinMaxOperator: {operator: Max, values: [{ConstantValue: -4}, {ConstantValue: -1.5}]}
)");
    const auto find = [&](const char* name) { return root->GetTransform()->Find(name); };
    EXPECT_TRUE(find("NoneAnd")->GetComponent<OrAndOperator>()->Result().Value());
    EXPECT_FALSE(find("NoneOr")->GetComponent<OrAndOperator>()->Result().Value());
    const auto mixed = find("Mixed")->GetComponent<OrAndOperator>();
    EXPECT_TRUE(mixed->Result().Value());
    // Operation takes the operator as an argument, so the same flags can be tried with And, where
    // the one false flag decides. An operator outside the enum answers false.
    EXPECT_FALSE(mixed->Operation(OrAndOperator::OperatorAndOrEnum::And));
    EXPECT_FALSE(mixed->Operation(static_cast<OrAndOperator::OperatorAndOrEnum>(5)));
    EXPECT_FLOAT_EQ(find("Average")->GetComponent<OperatorAverage>()->Result().Value(), 1.75f);
    // The average of no values is not a number. NaN is unequal even to itself, so it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(find("NoAverage")->GetComponent<OperatorAverage>()->Result().Value()));
    // An empty list gives the value that any real entry would replace: the largest float for Min
    // and the lowest for Max.
    EXPECT_EQ(find("NoMin")->GetComponent<MinMaxOperator>()->Result().Value(), std::numeric_limits<float>::max());
    EXPECT_EQ(find("NoMax")->GetComponent<MinMaxOperator>()->Result().Value(), -std::numeric_limits<float>::max());
    // Both entries are negative, so a search that started from 0 would wrongly return 0. The right
    // answer is the one closer to zero.
    EXPECT_FLOAT_EQ(find("Max")->GetComponent<MinMaxOperator>()->Result().Value(), -1.5f);
}

TEST_F(OperatorsTest, AConditionTestsAVariableOfEachKindAgainstItsReference) {
    AddContent("Data/Checks.yaml", R"(assets:
  Five: {type: IntVariable, value: 5}
  FiveFloat: {type: FloatVariable, value: 5}
  Name: {type: StringVariable, value: Ada}
  Empty: {type: StringVariable, value: ""}
  Flag: {type: BooleanVariable, value: true}
  Red: {type: ColorVariable, value: "#FF0000"}
)");
    const auto check = [this](const std::string& json) {
        // JSON is also valid in YAML's flow style, so the condition goes into the text unchanged.
        // The holder is destroyed after each check, and the answer is read before that.
        const auto holder = Build("name: Check\nConditionHolder: {condition: " + json + "}\n");
        const bool valid = holder->GetComponent<ConditionHolder>()->condition.IsValid();
        Engine::Destroy(holder);
        return valid;
    };
    // The same modeOperator number is read differently for each kind of variable: 5 against 5
    // fails with mode 0 for the IntVariable but holds with mode 0 for the FloatVariable.
    EXPECT_FALSE(check(R"({"variable":"Data/Checks#Five","modeOperator":0,"intRef":{"ConstantValue":5}})"));
    EXPECT_TRUE(check(R"({"variable":"Data/Checks#Five","modeOperator":2,"intRef":{"ConstantValue":5}})"));
    EXPECT_TRUE(check(R"({"variable":"Data/Checks#FiveFloat","modeOperator":0,"floatRef":{"ConstantValue":5}})"));
    EXPECT_FALSE(check(R"({"variable":"Data/Checks#FiveFloat","modeOperator":2})"));
    EXPECT_FALSE(check(R"({"variable":"Data/Checks#Flag"})"));
    EXPECT_TRUE(check(R"({"variable":"Data/Checks#Red","colorRef":{"ConstantValue":"#FF0000"}})"));
    // Without a variable there is nothing to test, and the condition does not hold whatever its
    // mode.
    EXPECT_FALSE(check(R"({"modeOperator":2})"));

    // Against an empty text only "does not equal" can hold, and only for a text that is not empty.
    for (int mode = 0; mode <= 3; ++mode) {
        const std::string modes = R"(,"modeOperatorString":1,"modeCompareString":)" + std::to_string(mode) + "}";
        EXPECT_EQ(check(R"({"variable":"Data/Checks#Name")" + modes), mode == 2) << mode;
        // Even two empty texts do not count as equal: an empty variable fails in all four modes.
        EXPECT_FALSE(check(R"({"variable":"Data/Checks#Empty")" + modes)) << mode;
    }
    // Mode 1 looks for the reference inside the text, and "Ada" contains "d".
    EXPECT_TRUE(check(R"({"variable":"Data/Checks#Name","modeOperatorString":1,"modeCompareString":1,
                          "stringRef":{"ConstantValue":"d"}})"));
    // With modeOperatorString at 0 the reference comes from termRef instead of stringRef.
    EXPECT_TRUE(check(R"({"variable":"Data/Checks#Name","modeOperatorString":0,"modeCompareString":3,
                          "termRef":{"ConstantValue":{"Value":"Common/Genre/Rock"}}})"));
}

}  // namespace
}  // namespace Quorvel
