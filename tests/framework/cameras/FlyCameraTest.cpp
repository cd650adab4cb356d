/*
 * Simulated key events drive a fly camera frame by frame, and the results are read back mostly
 * from the object's transform. Keys fed in through InputFeed count as held until they are fed
 * again as released, so a test chooses how many frames see them. The fixture steps one frame after
 * adding the component, so each test begins with a camera that has already run. Preset poses pass
 * through Preferences as text, which ties the camera's keys to stored strings.
 */
#include "engine/core/storage/Preferences.h"
#include "engine/core/text/Culture.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/GameObject.h"
#include "framework/cameras/FlyCamera.h"
#include "tests/support/base/VectorMatchers.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

using Engine::InputFeed;
using Engine::KeyCode;
using Engine::Vector3;
using Testing::IsNear;

class FlyCameraTest : public Testing::EngineFixture {
protected:
    FlyCameraTest() {
        m_Object = Engine::GameObject::Create("Camera");
        m_Fly = m_Object->AddComponent<FlyCamera>();
        Step();
    }

    Engine::Transform& Trans() { return *m_Object->GetTransform(); }

    // Holds the keys down through one frame, then lets them go in the next.
    void Chord(std::initializer_list<KeyCode> keys) {
        // All keys go down before the frame is stepped, so a modifier and its function key are
        // seen held together.
        for (const KeyCode key : keys) {
            InputFeed::Key(key, true);
        }
        Step();
        for (const KeyCode key : keys) {
            InputFeed::Key(key, false);
        }
        // The release needs a frame of its own. Without it, a second Chord with the same key would
        // release and press between two frames, and no new press could be noticed.
        Step();
    }

    Engine::Ref<Engine::GameObject> m_Object;
    Engine::Ref<FlyCamera> m_Fly;
};

TEST_F(FlyCameraTest, PresetsSurviveADecimalCommaAndPreviewWhileHeld) {
    // French text writes 1.5 as "1,5", which would clash with the comma that separates the
    // coordinates. The stored preset must therefore keep its decimal points.
    Engine::Culture::SetCurrent(Engine::Culture::Named("fr-FR"));
    Trans().SetPosition({1.5f, 2.25f, -3});
    Trans().SetEulerAngles({0, 30, 0});
    Chord({KeyCode::LeftControl, KeyCode::F3});
    ASSERT_TRUE(Engine::Preferences::HasKey("F3Pos"));
    EXPECT_EQ(Engine::Preferences::GetString("F3Pos"), "1.5, 2.25, -3");

    // The camera leaves the saved pose so that the preview is visible, and the origin becomes the
    // pose it must return to on release.
    Trans().SetPosition({0, 0, 0});
    Trans().SetEulerAngles({0, 0, 0});
    InputFeed::Key(KeyCode::F3, true);
    Step();
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(1.5f, 2.25f, -3)));
    EXPECT_NEAR(Trans().EulerAngles().y, 30, 0.01f);
    InputFeed::Key(KeyCode::F3, false);
    Step();
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(0)));

    // A key without a preset does nothing.
    Chord({KeyCode::F4});
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(0)));

    Chord({KeyCode::LeftShift, KeyCode::F3});
    EXPECT_TRUE(m_Fly->Locked());
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(1.5f, 2.25f, -3)));
    // The arrow stays down for ten frames to show that a locked camera ignores movement keys.
    InputFeed::Key(KeyCode::UpArrow, true);
    Step(10);
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(1.5f, 2.25f, -3)));

    // A damaged preset falls back to one unit up, unturned.
    Engine::Preferences::SetString("F5Pos", "nonsense");
    InputFeed::Key(KeyCode::UpArrow, false);
    Chord({KeyCode::LeftShift, KeyCode::F5});
    EXPECT_THAT(Trans().Position(), IsNear(Vector3(0, 1, 0)));
}

TEST_F(FlyCameraTest, ControlKeepsTheFlightLevel) {
    Trans().SetEulerAngles({45, 0, 0});
    InputFeed::Key(KeyCode::LeftControl, true);
    InputFeed::Key(KeyCode::UpArrow, true);
    // The camera is pitched by 45 degrees, so flying forward would also change its height. With
    // control held, y stays at exactly 0 while z grows; once control is released, the arrow that
    // is still held takes y below -1.
    Step(30);
    EXPECT_FLOAT_EQ(Trans().Position().y, 0);
    EXPECT_GT(Trans().Position().z, 1);

    InputFeed::Key(KeyCode::LeftControl, false);
    Step(30);
    EXPECT_LT(Trans().Position().y, -1);
}

TEST_F(FlyCameraTest, PlusAndMinusModulateTheShiftFactor) {
    for (int press = 0; press < 3; ++press) {
        Chord({KeyCode::Plus});
    }
    // The value equals 0.5 * 1.1 * 1.1 * 1.1. The minus key then multiplies by 0.9 rather than
    // dividing by 1.1: 0.59895, not 0.605, a gap wider than the tolerance.
    EXPECT_NEAR(m_Fly->Shift(), 0.6655f, 1e-4f);
    Chord({KeyCode::KeypadMinus});
    EXPECT_NEAR(m_Fly->Shift(), 0.6655f * 0.9f, 1e-4f);

    Chord({KeyCode::H});
    EXPECT_FALSE(m_Fly->DisplayGui());
}

TEST_F(FlyCameraTest, ATargetEndsFreeTargetingAndIsLookedAt) {
    const auto target = Engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition({10, 0, 0});
    m_Fly->SetFreeTargeting(true);
    m_Fly->SetTargetNode(target->GetTransform());
    // The target lies 10 units along x from a camera at the origin, so the direction to it is (1,
    // 0, 0).
    Step();
    EXPECT_FALSE(m_Fly->FreeTargeting());
    EXPECT_THAT(Trans().Forward(), IsNear(Vector3(1, 0, 0)));
}

}  // namespace
}  // namespace ZADidaz
