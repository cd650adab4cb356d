#include <cmath>

#include "framework/containers/Pair.h"
#include "framework/containers/Recycler.h"
#include "framework/containers/SuperStruct.h"
#include "framework/containers/TreeNode.h"
#include "framework/containers/Triple.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz {
namespace {

using ContainerTest = Testing::BaseFixture;
using IntTriple = Triple<int, int, int>;
using FloatPair = Pair<float, float>;

TEST_F(ContainerTest, PairsAndTriplesHashCompareAndPrintByContent) {
    EXPECT_EQ(IntPair(1, 2).GetHashCode(), 131071);
    EXPECT_EQ(IntTriple(0, 1, 3).GetHashCode(), static_cast<int>(3072032000u));
    EXPECT_TRUE(FloatPair(NAN, 0.0f) == FloatPair(-NAN, -0.0f));
    EXPECT_EQ(FloatPair(NAN, 0.0f).GetHashCode(), FloatPair(-NAN, -0.0f).GetHashCode());
    EXPECT_EQ(IntTriple(1, 2, -3).ToString(), "(1, 2, -3)");

    const Hashtable table{{std::make_shared<IntPair>(1, 2), "found"}};
    EXPECT_EQ(table.Get(std::make_shared<Pair<int, int>>(1, 2)), "found");
    EXPECT_FALSE(table.ContainsKey(std::make_shared<FloatPair>(1.0f, 2.0f)));
    EXPECT_FALSE(IntPair(1, 2).Equals(Value(std::make_shared<IntTriple>(1, 2, 0))));

    // Each instantiation has its own width.
    Pair<int, int>::SetHashWidth(1);
    EXPECT_EQ(IntPair(1, 2).GetHashCode(), 3);
    EXPECT_EQ(FloatPair::HashWidth(), 65535);

    IntPair recycled(5, 6);
    recycled.Recycle();
    EXPECT_TRUE(recycled == IntPair(0, 0));
}

TEST_F(ContainerTest, IntegersRoundToEvenAndWrap) {
    EXPECT_EQ(IntPairExtensions::ToIntPair({2.5f, -3.5f}).ToString(), "(2, -4)");
    EXPECT_EQ(TripleExtensions::ToIntTriple({0.5f, 1.5f, 1.49f}).ToString(), "(0, 2, 1)");
    EXPECT_EQ((IntPair(2147483647, 1) + IntPair(1, 1)).ToString(), "(-2147483648, 2)");
}

TEST_F(ContainerTest, ASuperStructAnswersNothingOutsideItsRow) {
    const SuperStruct row({1, "two", nullptr});
    EXPECT_EQ(row.GetItem<std::string>(1), "two");
    EXPECT_EQ(row.GetItem<int>(5), 0);
    EXPECT_TRUE(row.GetItem(-1).IsNull());
    EXPECT_EQ(*row.GetTypes().front(), typeid(int));
    EXPECT_EQ(row.GetTypeOf(3), nullptr);
}

TEST_F(ContainerTest, ATreeListsThePathAndShutsDownWhole) {
    TreeNode<int> root;
    root.SetData(1);
    const auto leaf = root.PushData(0)->PushData(3);
    EXPECT_TRUE(root.IsRootNode() && !root.IsLeaf() && leaf->IsLeaf() && !leaf->IsRootNode());

    std::vector<int> path = {9};
    leaf->GetPath(path, true);
    EXPECT_THAT(path, testing::ElementsAre(1, 0, 3, 9));
    root.Shutdown();
    EXPECT_EQ(leaf->Data(), 0);

    TreeNode<HashtablePtr> nullRoot;
    std::vector<HashtablePtr> tables;
    nullRoot.PushData(MakeHashtable())->GetPath(tables);
    EXPECT_EQ(tables.size(), 1u);
}

TEST_F(ContainerTest, TheRecyclerHandsBackWhatItWasGiven) {
    const auto pair = Recycler::Create<IntPair>();
    pair->SetA(5);
    Recycler::Return(pair);
    EXPECT_EQ(Recycler::Create<IntPair>()->A(), 5);

    const auto list = Recycler::Create<Recycler::List<IntPair>>();
    list->push_back(pair);
    Recycler::ReturnListQB(list, true, true);
    EXPECT_EQ(Recycler::Create<Recycler::List<IntPair>>(), list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(pair->A(), 0);

    Recycler::Return<IntPair>(nullptr);
    EXPECT_NE(Recycler::Create<IntPair>(), pair);
    EXPECT_EQ(Recycler::Create<IntPair>(), pair);
    Recycler::Log();
    EXPECT_TRUE(Logged("ZADidaz.IntPair = 2"));
}

}  // namespace
}  // namespace ZADidaz
