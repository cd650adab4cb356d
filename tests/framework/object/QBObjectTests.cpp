/*
 * Checks the tree of components that QBObject builds: the order of updates, resets and shutdowns,
 * who may remove a child, and how activity passes down. Objects of the traced type write each call
 * into one vector owned by the fixture, so a test proves an order by comparing that vector.
 * Further tests cover argument reading, the logged tree and counters, the behaviour that hosts
 * such a tree, name cleaning and reference keys.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/log/QBLog.h"
#include "framework/object/ObjectCounter.h"
#include "framework/object/QBBehaviour.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;

// Update and Shutdown note themselves before they call the base, so a parent's entry precedes
// those of its children. Reset does not call the base, so it ends at this object and nothing below
// it is reset.
struct TracedObject : QBObject {
    void Update() override {
        Note("update");
        // Removes the object while its parent is still walking through its children.
        if (LeavesOnUpdate) {
            QBParent()->RemoveQBComponent(this);
        }
        QBObject::Update();
    }
    void Reset() override { Note("reset"); }
    void Shutdown() override {
        Note("shutdown");
        QBObject::Shutdown();
    }
    void OnSetQBActive(QBObject*) override { Note("notified"); }

    // Without a trace nothing is noted, so calls made before the fixture has filled in the fields
    // leave no entry.
    void Note(const std::string& what) const {
        if (Trace) {
            Trace->push_back(Name + " " + what);
        }
    }

    std::string Name;
    std::vector<std::string>* Trace = nullptr;
    bool LeavesOnUpdate = false;
};

class QBObjectTest : public Testing::BaseFixture {
protected:
    // The child is attached first and gets its name and trace afterwards. It keeps a plain pointer
    // to the fixture's vector.
    std::shared_ptr<TracedObject> Add(QBObject& parent, const std::string& name) {
        auto child = parent.AddQBComponent<TracedObject>();
        child->Name = name;
        child->Trace = &m_Trace;
        return child;
    }

    // Leaves the vector empty, so that the next comparison sees only the calls made since.
    std::vector<std::string> TakeTrace() { return std::exchange(m_Trace, {}); }

    // Declared before m_Root and therefore destroyed after it: the objects in the tree point to
    // this vector until they are gone.
    std::vector<std::string> m_Trace;
    QBObject m_Root;
};

TEST_F(QBObjectTest, AnInactiveBranchIsToldAndMissesOnlyTheUpdates) {
    const auto a = Add(m_Root, "A");
    const auto below = Add(*a, "A1");
    Add(m_Root, "B");
    a->SetQBActive(false);
    // The second call changes nothing and so notifies nobody; each name appears only once as
    // notified.
    a->SetQBActive(false);
    m_Root.Update();
    m_Root.Reset();
    // The update skips the inactive A, but the reset still reaches it. A1 has no reset entry
    // because the traced Reset does not go deeper.
    EXPECT_THAT(m_Trace, ElementsAre("A notified", "A1 notified", "B update", "A reset", "B reset"));
    // A1 keeps its own flag; only the answer for the hierarchy takes the inactive parent into
    // account.
    EXPECT_TRUE(below->QBActive());
    EXPECT_FALSE(below->QBActiveInHierarchy());
}

TEST_F(QBObjectTest, ShutdownGoesBackwardsAndClearingForwards) {
    Add(m_Root, "A");
    Add(m_Root, "B");
    m_Root.Shutdown();
    EXPECT_THAT(TakeTrace(), ElementsAre("B shutdown", "A shutdown"));
    Add(m_Root, "A");
    Add(m_Root, "B");
    m_Root.ClearQBComponents();
    // Only the new pair appears, so the earlier Shutdown had already emptied the root.
    EXPECT_THAT(TakeTrace(), ElementsAre("A shutdown", "B shutdown"));
    EXPECT_FALSE(m_Root.GetQBComponent<TracedObject>());
}

TEST_F(QBObjectTest, AChildThatLeavesMidPassSkipsItsNextSibling) {
    Add(m_Root, "A")->LeavesOnUpdate = true;
    Add(m_Root, "B");
    Add(m_Root, "C");
    m_Root.Update();
    // Once A is removed, B moves into the place the pass has just dealt with, and C is next in
    // line. B misses this one update but remains a child.
    EXPECT_THAT(m_Trace, ElementsAre("A update", "A shutdown", "C update"));
}

TEST_F(QBObjectTest, OnlyTheParentRemovesAChild) {
    const auto a = Add(m_Root, "A");
    // Not const, because a successful removal empties the pointer passed in.
    auto below = Add(*a, "A1");
    EXPECT_EQ(below->FindQBParent<TracedObject>().Get(), a.get());
    // A1 belongs to A, not to the root, so the call only logs an error and leaves the pointer
    // alone.
    m_Root.RemoveQBComponent(below);
    EXPECT_TRUE(below);
    EXPECT_TRUE(Logged(">' does not belong ot this object"));
    a->RemoveQBComponent(below);
    EXPECT_FALSE(below);
    EXPECT_THAT(m_Trace, ElementsAre("A1 shutdown"));
}

TEST_F(QBObjectTest, AFailedArgumentAnswersFalseWithTheDefault) {
    const ArrayList args{7, "text"};
    int number = -1;
    EXPECT_TRUE(QBObject::GetArgument(0, args, number));
    EXPECT_EQ(number, 7);
    // Index 1 holds a text instead of a number, 2 lies past the end and -1 before the start. The
    // output is overwritten with 0 each time, which is why it is set to -1 first.
    for (const int index : {1, 2, -1}) {
        number = -1;
        EXPECT_FALSE(QBObject::GetArgument(index, args, number));
        EXPECT_EQ(number, 0);
    }
    EXPECT_EQ(CountLogged("Errors - Unable to extract Argument from args at idx: "), 3);
}

TEST_F(QBObjectTest, TheTreeAndTheCountsAreLogged) {
    // The root already exists when counting begins, so the total of 2 below stands for the child
    // and its own child only.
    ObjectCounter::SetActive(true);
    ObjectCounter::DisplayCountersSinceLastCall("Run", false);
    const auto child = m_Root.AddQBComponent<QBObject>(false);
    child->AddQBComponent<QBObject>();
    child->LogQBComps(true, false, "Object");
    EXPECT_THAT(LogLines().back(), testing::EndsWith(":\n+ ZADidaz.QBObject (1)\n\t- ZADidaz.QBObject (1)\n"));

    ObjectCounter::DisplayCountersSinceLastCall("Run", true);
    EXPECT_TRUE(Logged("Counters for Run - Total:2 - Diff:2\nObjCount: 2, \t\t Type :ZADidaz.QBObject\n"));
    child->ClearQBComponents();
    ObjectCounter::DisplayCountersSinceLastCall("Run", true);
    // The difference is taken against the previous call with the same name: 1 now minus 2 then.
    EXPECT_TRUE(Logged("Counters for Run - Total:1 - Diff:-1\n"));
}

TEST_F(QBObjectTest, ABehaviourDrivesItsComponentsUntilItsEnd) {
    const auto object = Engine::GameObject::Create("Host");
    const auto behaviour = object->AddComponent<QBBehaviour>(Engine::Edition::ZR2024);
    const auto child = Add(behaviour->ComponentContainer(), "A");
    EXPECT_EQ(child->QBBehaviourRoot().Get(), behaviour.Get());
    EXPECT_EQ(child->GetEdition(), Engine::Edition::ZR2024);
    Engine::FrameLoop::Step();
    Engine::DestroyImmediate(object);
    // One frame gives one update, and destroying the host object shuts its components down.
    EXPECT_THAT(m_Trace, ElementsAre("A update", "A shutdown"));
}

TEST_F(QBObjectTest, DecorationsAreStrippedFromTheEndOnly) {
    // Endings are removed one after another: first " (Instance)", then "(Clone)", then "_iDevice".
    // In the next name a 2 follows the ending, so nothing matches.
    EXPECT_EQ(QBBehaviour::CleanObjectName("Icon_iDevice(Clone) (Instance)"), "Icon");
    EXPECT_EQ(QBBehaviour::CleanObjectName("Icon_iDevice2"), "Icon_iDevice2");
}

TEST_F(QBObjectTest, KeysDifferByEnumerationAndByEdition) {
    enum class EFirst { Home };
    enum class ESecond { Home };
    const ReferenceKey older = EditionKey(EFirst::Home, Engine::Edition::ZR2024);
    // Both enumerators have the same name and the same value 0, so only the enumeration's type can
    // tell the keys apart.
    EXPECT_FALSE(ReferenceKey(EFirst::Home) == ReferenceKey(ESecond::Home));
    EXPECT_TRUE(older == EditionKey(EFirst::Home, Engine::Edition::ZR2024));
    EXPECT_EQ(older.Hash(), EditionKey(EFirst::Home, Engine::Edition::ZR2024).Hash());
    EXPECT_FALSE(older == EditionKey(EFirst::Home, Engine::Edition::ZR2025));
    EXPECT_FALSE(older == ReferenceKey(EFirst::Home));
    EXPECT_EQ(older.ToString(), "Home");
    EXPECT_EQ(KeyAs<EFirst>(older), EFirst::Home);
    // Asking for the wrong enumeration gives an empty result instead of converting the number.
    EXPECT_FALSE(KeyAs<ESecond>(older));
}

}  // namespace
}  // namespace ZADidaz
