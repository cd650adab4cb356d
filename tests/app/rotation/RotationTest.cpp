/*
 * Checks how dragging over a UI area turns an avatar, how the turn spins on and fades, and when
 * the avatar eases back to rest. SetUp builds the cameras and registers a finder through which an
 * area gets its avatar, so the finder has to be set or cleared before MakeArea is called. Some
 * tests drag with the finger, others call AddRotation on the avatar directly to leave the area
 * out. Turns are compared as degrees of yaw, finger moves as world distances seen by the UI
 * camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/template/camera/CameraController.h"
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "app/toolkit/rotation/ScreenUIToWorldRotator.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

using Engine::QuaternionMath::Euler;

/// Degrees about the vertical axis, signed, of a rotation about that axis.
float Yaw(const Engine::Quaternion& rotation) {
    // A turn by an angle about y has y = sin(angle / 2) and w = cos(angle / 2). For 90 degrees
    // both are about 0.707, atan2 gives 45 and doubling brings back 90.
    return glm::degrees(2.0f * std::atan2(rotation.y, rotation.w));
}

float YawOf(const ScreenUIRotatorObject& avatar) {
    return Yaw(avatar.GetTransform()->LocalRotation());
}

class RotationTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // All cameras stand at z = -10, which the depth checks below count on. The UI camera has
        // an empty culling mask and serves here to convert screen points.
        Build(R"(
name: Cameras
CameraController: {camera: Static}
children:
  - {name: Main, Transform: {position: [0, 0, -10]}, Camera: {}}
  - {name: UICamera, Transform: {position: [0, 0, -10]}, Camera: {cullingMask: 0, depth: 1, clearFlags: Nothing}}
  - name: VirtualCameras
    children:
      - {name: Static, Transform: {position: [0, 0, -10]}, VirtualCamera: {}}
)");
        m_Avatar = Engine::GameObject::Create("Avatar")->AddComponent<ScreenUIRotatorObject>();
        ScreenUIToWorldRotator::SetAvatarFinder([this](Engine::Edition) { return m_Avatar.Get(); });
    }

    void TearDown() override {
        // The finder holds a pointer to this fixture, so it is cleared before the fixture goes.
        ScreenUIToWorldRotator::SetAvatarFinder(nullptr);
        EngineFixture::TearDown();
    }

    // The area takes the edition that is active during this call.
    Engine::Ref<ScreenUIToWorldRotator> MakeArea() {
        const auto area = Build(R"(
name: TurnArea
RectTransform: {size: [1080, 1200]}
Image: {color: "#00000000"}
ScreenUIToWorldRotator: {}
)");
        return area->GetComponent<ScreenUIToWorldRotator>();
    }

    /// Where the area sees a screen point, as a world x.
    static float WorldX(Engine::Vector2 screen) {
        // Five units ahead of the camera at z = -10 is the plane z = -5, the same plane the area
        // uses in 2025.
        return Gameplay::CameraController::UICamera()->ScreenToWorldPoint({screen.x, screen.y, 5.0f}).x;
    }

    Engine::Ref<ScreenUIRotatorObject> m_Avatar;
};

TEST_F(RotationTest, DraggingTurnsTheAvatarFiftyDegreesPerWorldUnitAndItSpinsOnSlowerAfterTheFingerLifts) {
    const Engine::Ref<ScreenUIToWorldRotator> area = MakeArea();
    ASSERT_EQ(area->Target(), m_Avatar.Get());
    const Engine::Vector2 start = PointOf("TurnArea");
    const Engine::Vector2 left = start - Engine::Vector2(60.0f, 0.0f);
    PressAt(start);
    // Read after the press, so that only the move is measured.
    const float before = YawOf(*m_Avatar);

    MoveFinger(left, 0.0);
    // The avatar turns by the world distance times the speed: at fifty degrees per unit, 0.1 units
    // make 5 degrees. Moving left gives a positive yaw.
    const float step = (WorldX(start) - WorldX(left)) * ScreenUIToWorldRotator::c_RotationSpeed;
    // A distance near zero would let the comparison below pass without any turn.
    ASSERT_GT(step, 1.0f);
    EXPECT_NEAR(YawOf(*m_Avatar) - before, step, 0.05f);

    // After the finger lifts the last step goes on each frame, a tenth smaller every time.
    Release();
    const float released = YawOf(*m_Avatar);
    Step();
    const float firstSpin = YawOf(*m_Avatar) - released;
    Step();
    // Taking off the first frame's turn leaves the second frame's alone. Yaws of 30, 40 and 49
    // would give 10 and then 49 - 30 - 10 = 9.
    const float secondSpin = YawOf(*m_Avatar) - released - firstSpin;
    EXPECT_GT(secondSpin, 0.0f);
    EXPECT_LT(secondSpin, firstSpin + 0.001f);
}

TEST_F(RotationTest, ASpinDiesOutAndASecondLaterTheAvatarEasesBackToRest) {
    m_Avatar->AddRotation(Euler(0.0f, 10.0f, 0.0f));
    Step();
    // Each frame keeps nine tenths of the spin: the angle heads for 10 + 9 + 8.1 + ... = 100 degrees.
    ASSERT_TRUE(WaitUntil([&] { return YawOf(*m_Avatar) > 95.0f; }, 2.0));
    const float spun = YawOf(*m_Avatar);

    // Once the spin counts as none, a second of scaled time passes before the return.
    Wait(0.8);
    // Only a lower bound is checked, because the rest of the spin can still add up to five degrees
    // after 95.
    EXPECT_GT(YawOf(*m_Avatar), spun - 1.0f);
    ASSERT_TRUE(WaitUntil([&] { return std::abs(YawOf(*m_Avatar)) < 0.5f; }, 3.0));
}

TEST_F(RotationTest, WithoutSpinTheAvatarTurnsOnlyWhileDragged) {
    // With spinning on, 20 degrees would head for 20 / (1 - 0.9) = 200. Here they are applied once
    // and stay.
    m_Avatar->SetCanBeRotate(false);
    m_Avatar->AddRotation(Euler(0.0f, 20.0f, 0.0f));
    Wait(2.0);
    EXPECT_NEAR(YawOf(*m_Avatar), 20.0f, 0.01f);

    // A last rotation that counts as none lets it return a second later.
    m_Avatar->AddRotation(Euler(0.0f, 0.0f, 0.0f));
    // Half a second is less than the delay, so the avatar must not have moved yet.
    Wait(0.5);
    EXPECT_NEAR(YawOf(*m_Avatar), 20.0f, 0.01f);
    ASSERT_TRUE(WaitUntil([&] { return std::abs(YawOf(*m_Avatar)) < 0.5f; }, 3.0));
}

TEST_F(RotationTest, TheAreaReadsTheFingerFiveUnitsAheadIn2025AndAtTheAvatarsDepthIn2024) {
    // From cameras at z = -10, five units ahead is z = -5, while the avatar's own depth is z = 3.
    // The two editions therefore give clearly different points.
    m_Avatar->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
    const Engine::Ref<ScreenUIToWorldRotator> area2025 = MakeArea();
    Engine::Ref<ScreenUIToWorldRotator> area2024;
    {
        // The scope covers only the making of the area, which keeps its edition after the scope
        // has ended.
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        area2024 = MakeArea();
    }
    ASSERT_EQ(area2024->GetEdition(), Engine::Edition::ZR2024);
    EXPECT_EQ(area2024->Target(), m_Avatar.Get());
    EXPECT_NEAR(area2025->MouseToWorld().z, -5.0f, 1e-3f);
    EXPECT_NEAR(area2024->MouseToWorld().z, 3.0f, 1e-3f);
}

TEST_F(RotationTest, AnAreaWithoutAnAvatarIgnoresDrags) {
    ScreenUIToWorldRotator::SetAvatarFinder(nullptr);
    const Engine::Ref<ScreenUIToWorldRotator> area = MakeArea();
    EXPECT_EQ(area->Target(), nullptr);
    // Without an avatar the area answers the zero vector instead of a point under the finger.
    EXPECT_EQ(area->MouseToWorld(), Engine::Vector3(0.0f));
    Swipe("TurnArea", {-300.0f, 0.0f});
    EXPECT_NEAR(YawOf(*m_Avatar), 0.0f, 0.001f);
}

}  // namespace
}  // namespace QBGame
