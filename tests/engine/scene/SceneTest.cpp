/*
 * Drives objects through FrameLoop::Step and checks the order of their hooks, destruction from
 * inside a hook, calls on destroyed objects, cloning and reparenting. A probe component adds the
 * name of the hook it is in to one shared string and then calls a shared callback, through which a
 * test can act in the middle of that hook. Taking the string also empties it, so a comparison
 * covers what ran since the last one.
 */
#include <gmock/gmock.h>

#include "engine/core/math/QuaternionMath.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

std::string s_Hooks;
// Called after the hook's name is noted, so a hook that destroys its own object still appears in
// the record. It may capture a test's locals by reference and is static, so the fixture's
// destructor has to clear it.
std::function<void(Behaviour&, const std::string& hook)> s_InHook;

class HookProbe : public Behaviour {
public:
    static void Describe(TypeBuilder<HookProbe>& type) { type.Field("others", &HookProbe::others); }

    std::vector<Ref<Object>> others;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        // The space comes before a name and not after it, so the record compares with a plain
        // literal: "awake" followed by "enable" gives "awake enable".
        s_Hooks += (s_Hooks.empty() ? "" : " ") + hook;
        if (s_InHook) {
            s_InHook(*this, hook);
        }
    }
};

class SceneTest : public Testing::BaseFixture {
protected:
    SceneTest() { s_Hooks.clear(); }
    ~SceneTest() override { s_InHook = nullptr; }

    static std::string TakeHooks() { return std::exchange(s_Hooks, ""); }
};

TEST_F(SceneTest, RunsTheHooksInOrderAndPutsThemOffWhileInactive) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->SetActive(false);
    const Ref<HookProbe> probe = GameObject::Create("Child", parent->GetTransform())->AddComponent<HookProbe>();
    FrameLoop::Step();
    EXPECT_EQ(TakeHooks(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeHooks(), "awake enable");
    FrameLoop::Step();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Destroy(parent);
    EXPECT_TRUE(probe);
    FrameLoop::Step();
    // The first Step gives "start update late" and the two SetEnabled calls give "disable enable"
    // at once. Destroy leaves the probe alive until the second Step, which still runs "update
    // late" and then "disable destroy". Start does not run again after the component is enabled
    // anew.
    EXPECT_EQ(TakeHooks(), "start update late disable enable update late disable destroy");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrItsParentInAnyHook) {
    for (const std::string fatal : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        const Ref<GameObject> parent = GameObject::Create("Parent");
        // Set again in each round, because the lambda refers to this round's parent and hook name.
        s_InHook = [&](Behaviour& probe, const std::string& hook) {
            if (hook == fatal) {
                DestroyImmediate(probe.GetGameObject());
                DestroyImmediate(parent);
            }
        };
        const Ref<HookProbe> probe = GameObject::Create("Child", parent->GetTransform())->AddComponent<HookProbe>();
        FrameLoop::Step();
        // For "disable" and "destroy" this call is what brings the fatal hook about, so the
        // destruction starts again from within itself. For the earlier hooks the probe is already
        // gone, and the call must do nothing.
        DestroyImmediate(probe);
        FrameLoop::Step();

        const std::string hooks = TakeHooks();
        // The same first and last position means that the destroy hook ran once, however often the
        // object was destroyed; nothing may run after it.
        EXPECT_TRUE(hooks.ends_with("destroy") && hooks.find("destroy") == hooks.rfind("destroy")) << hooks;
        EXPECT_THAT(Scenes::Roots(), testing::IsEmpty()) << fatal;
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(SceneTest, AStaleHandleThrowsAndTheFrameGoesOn) {
    const Ref<GameObject> gone = GameObject::Create("Gone");
    DestroyImmediate(gone);
    s_InHook = [gone](Behaviour&, const std::string& hook) {
        if (hook == "update") {
            gone->SetActive(false);
        }
    };
    GameObject::Create("User")->AddComponent<HookProbe>();

    FrameLoop::Step();
    FrameLoop::Step();

    // The exception ends the update hook alone: "late" follows in both frames, and the second
    // frame calls update again, hence two logged errors.
    EXPECT_EQ(TakeHooks(), "awake enable start update late update late");
    EXPECT_EQ(CountLogged("GameObject has been destroyed"), 2);
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const Ref<GameObject> outsider = GameObject::Create("Outsider");
    const Ref<GameObject> original = GameObject::Create("Card");
    const Ref<GameObject> label = GameObject::Create("Label", original->GetTransform());
    // One handle points into the object that is cloned and one outside it. The first must lead to
    // the copy's own label, the second to the same outsider.
    original->AddComponent<HookProbe>(Edition::ZR2024)->others = {label->GetTransform(), outsider};

    const Ref<HookProbe> copy = Instantiate(original->GetComponent<HookProbe>());

    EXPECT_EQ(copy->Name(), "Card(Clone)");
    EXPECT_EQ(copy->GetEdition(), Edition::ZR2024);
    EXPECT_EQ(copy->others[0].Get(), copy->GetTransform()->Find("Label").Get());
    EXPECT_EQ(copy->others[1].Get(), outsider.Get());
}

TEST_F(SceneTest, ReparentsKeepingTheWorldOrTheLocalPlacement) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale(Vector3(2));
    parent->SetLocalEulerAngles({0, 90, 0});
    Transform* child = GameObject::Create("Child")->GetTransform();
    child->SetLocalPosition({0, 0, 1});

    child->SetParent(parent, false);
    // The parent's scale turns (0, 0, 1) into (0, 0, 2), its quarter turn about y into (2, 0, 0),
    // and its position adds 10 to x.
    EXPECT_LT(glm::distance(child->Position(), Vector3(12, 0, 0)), 1e-4f);
    child->SetParent(nullptr, true);
    // Keeping the world placement writes the parent's share into the child's local values, so the
    // position becomes 12 and the scale 2.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_EQ(child->LocalScale(), Vector3(2));

    child->SetParent(parent);
    // A parent below its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
