/*
 * Checks how a Value compares, casts and carries objects, how a Hashtable orders and matches its
 * keys, and how a QBHashtable passes changes upwards. The table tests rely on the casting rules of
 * the first ones, since nested tables are read back through As. A write to a nested QBHashtable
 * marks the topmost table, so the order of writes and commits decides what the state checks see.
 */
#include <cmath>

#include "framework/data/Errors.h"
#include "framework/data/QBHashtable.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz {
namespace {

using ValueTest = Testing::BaseFixture;
using QBHashtableTest = Testing::BaseFixture;

enum class EFruit { Apple, Pear };
// Saw and Apple share the number 0, so just their enum types tell them apart.
enum class ETool { Saw };

struct Drawn {
    virtual ~Drawn() = default;
    int Sides = 3;
};

struct Named {
    virtual ~Named() = default;
    std::string Label = "triangle";
};

// The bases are unrelated and Named comes second, so moving between them needs a run-time cast
// that adjusts the pointer. Their virtual destructors make that possible.
struct Shape : Drawn, Named {};

TEST_F(ValueTest, KeepsKindsApart) {
    const ArrayList distinct = {nullptr, "", "0", 0, std::int64_t{0}, 0u, 0.0f, 0.0, false, EFruit::Apple, ETool::Saw};
    // The pairs run in both orders and include each value with itself, which covers symmetry as
    // well.
    for (std::size_t a = 0; a < distinct.size(); ++a) {
        for (std::size_t b = 0; b < distinct.size(); ++b) {
            EXPECT_EQ(distinct[a] == distinct[b], a == b) << a << " and " << b;
        }
    }
    EXPECT_EQ(Value(EFruit::Pear).ToString(), "Pear");
    EXPECT_EQ(Value(5).FullTypeName(), "System.Int32");
    // A cast does not convert between number types, so a double cannot be read as a float. A null
    // throws for an int but reads as a null pointer for a table.
    EXPECT_THROW(Value(5.0).As<float>(), InvalidCastError);
    EXPECT_THROW(Value().As<int>(), NullValueError);
    EXPECT_EQ(Value().As<HashtablePtr>(), nullptr);
}

TEST_F(ValueTest, ASharedObjectIsReadAsAnyOfItsClasses) {
    const auto shape = std::make_shared<Shape>();
    const Value value = std::shared_ptr<Named>(shape);
    EXPECT_EQ(value.As<std::shared_ptr<Shape>>(), shape);
    EXPECT_EQ(value.As<std::shared_ptr<Drawn>>()->Sides, 3);
    EXPECT_EQ(value.As<std::shared_ptr<Named>>()->Label, "triangle");
    EXPECT_FALSE(value.Is<HashtablePtr>());
    // Equality looks at the object, not at the base class it was stored through.
    EXPECT_EQ(value, Value(shape));
    EXPECT_NE(value, Value(std::make_shared<Shape>()));
}

TEST_F(ValueTest, CarriesCallbacksAndEngineObjects) {
    using Callback = std::function<int()>;
    EXPECT_EQ(Value(Callback([] { return 7; })).As<Callback>()(), 7);
    // An empty function is stored as null.
    EXPECT_TRUE(Value(Callback()).IsNull());

    const auto asset = Engine::Create<Engine::TextAsset>("text");
    const Value value = asset;
    EXPECT_EQ(value.As<Engine::Ref<Engine::Asset>>().Get(), asset.Get());
    Engine::DestroyImmediate(asset);
    // The value still refers to the asset, yet it reads as null once the engine has destroyed it.
    EXPECT_TRUE(value.IsNull());
}

TEST_F(ValueTest, ATableKeepsItsOrderAndFindsEqualKeys) {
    Hashtable table{{"b", 1}, {NAN, 2}, {0.0f, 3}, {EFruit::Pear, nullptr}};
    // The UTF-16 text finds the key b and replaces 1 by 4 in place, so b stays first. In the same
    // way -0.0f removes the key 0.0f.
    table.Set(Data::StringUtf16("b"), 4);
    table.Remove(-0.0f);
    table.Add("a", 5);
    EXPECT_THAT(Hashtable(table).Keys(), testing::ElementsAre(Value("b"), Value(NAN), Value(EFruit::Pear), Value("a")));
    EXPECT_EQ(table.Get("b"), 4);
    // NaN keys match each other here, whatever their sign, unlike under the float comparison.
    EXPECT_EQ(table.Get(-NAN), 2);
    EXPECT_TRUE(table.ContainsKey(EFruit::Pear));
    EXPECT_THROW(table.Add("a", 6), std::invalid_argument);
    EXPECT_THROW(table.Set(nullptr, 6), NullValueError);
}

TEST_F(QBHashtableTest, AChangeTravelsToTheTopUntilTheLinkIsCut) {
    const HashtablePtr source = MakeHashtable({{"list", MakeArrayList({MakeHashtable({{"leaf", MakeHashtable()}})})}});
    // The constructor turns the plain tables into QBHashtables, also the one inside the list, as
    // the casts below show.
    auto top = std::make_shared<QBHashtable>(source);
    const auto middle = top->Get("list").List()->front().As<std::shared_ptr<QBHashtable>>();
    const auto leaf = middle->Get("leaf").As<std::shared_ptr<QBHashtable>>();
    EXPECT_TRUE(top->IsClean());
    // The table sits in a list, not directly under a key, so no key is found for it.
    EXPECT_TRUE(top->FindFirstKeyFor(middle, false).IsNull());

    leaf->SetValue("a", 1, QBHashtable::EState::Updated);
    EXPECT_EQ(top->State(), QBHashtable::EState::Updated);
    EXPECT_TRUE(middle->IsClean() && leaf->IsClean());
    // The list is skipped in the chain: the parent is the table that holds the list.
    EXPECT_THAT(middle->Parents(), testing::ElementsAre(top.get()));

    middle->SetValue("leaf", 0);
    // Overwriting leaf has itself marked the top, so it is committed before the next write can be
    // judged.
    top->Commit();
    leaf->SetValue("a", 2);
    EXPECT_TRUE(leaf->IsDirty() && top->IsClean());
    EXPECT_TRUE(leaf->Parents().empty());

    top.reset();
    // With its parent gone, middle is a top itself and keeps its own state.
    middle->SetValue("b", 1);
    EXPECT_TRUE(middle->IsDirty());
}

TEST_F(QBHashtableTest, ATypedReadStoresAMissingDefaultAndReportsAnotherKind) {
    QBHashtable table;
    EXPECT_EQ(table.GetValue<HashtablePtr>("none", nullptr), nullptr);
    // A null default is not stored, so reading it leaves the table clean, while the 5 below is
    // stored and marks it.
    EXPECT_TRUE(table.IsClean());
    EXPECT_EQ(table.GetValue("n", 5), 5);
    EXPECT_TRUE(table.IsDirty());
    EXPECT_EQ(table.GetValue("n", 9), 5);

    EXPECT_EQ(table.GetValue<std::string>("n", "other"), "other");
    EXPECT_TRUE(Logged("QBHashtable.GetValue<System.String> differs from System.Int32 for the key n"));
    EXPECT_EQ(table.GetValue(nullptr, 3), 3);
    EXPECT_TRUE(Logged("QBHashtable.GetValue<T> has invalid null key"));
    // Neither the read of another kind nor the null key has added an entry.
    EXPECT_EQ(table.Count(), 1);
}

}  // namespace
}  // namespace ZADidaz
