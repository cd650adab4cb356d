/*
 * Checks the motion classes one by one: a hand that derives acceleration and turn rate from its
 * own transform, an object moved by the controller's samples, a ring of recent samples, and a
 * logger that writes recordings to a text file. The hand and the logger come from a scene, while
 * the TimeModule that supplies the clock sits on a separate QBObject. Frame updates that clock
 * first and steps the scene after it, so the scene works with the current frame's time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/template/gamepad/GamepadController.h"
#include "app/template/motion/IntegratedVirtualSixAxis.h"
#include "app/template/motion/SixAxisRingBuffer.h"
#include "app/template/motion/VirtualSixAxis.h"
#include "app/template/motion/VirtualSixAxisLogger.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/device/Device.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Inputs::SixAxisDataPoint;
using QBGame::Inputs::SixAxisRingBuffer;
using QBGame::Inputs::VirtualSixAxis;
using QBGame::Inputs::VirtualSixAxisLogger;

class Motion : public Testing::EngineFixture {
public:
    /// A held controller with a game clock running.
    Engine::Ref<VirtualSixAxis> LoadHand(const std::string& outputPath = "") {
        AddContent("Scenes/Hand.yaml", R"(objects:
  - name: Hand
    VirtualSixAxis: {}
    VirtualSixAxisLogger: {logLabel: Wave, outputPath: ")" +
                                           outputPath + R"("}
)");
        Engine::Scenes::Load("Hand");
        Root = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
        Root->AddQBComponent<QBGame::Gameplay::TimeModule>();
        // An acceleration taken from positions needs several of them in a row. These frames fill
        // that history before a test moves the hand or reads a value.
        for (int frame = 0; frame < 4; ++frame) {
            Frame();
        }
        return Engine::FindObjectOfType<VirtualSixAxis>();
    }

    void Frame() {
        Root->Update();
        Step(1);
    }

    std::shared_ptr<ZADidaz::QBObject> Root;
};

TEST_F(Motion, AtRestItReadsGravityAndNoTurn) {
    const auto hand = LoadHand();
    Frame();
    EXPECT_NEAR(hand->Acceleration.x, 0.0f, 1e-4f);
    // A still hand reads gravity alone, as one unit straight down.
    EXPECT_NEAR(hand->Acceleration.y, -1.0f, 1e-4f);
    EXPECT_NEAR(hand->Acceleration.z, 0.0f, 1e-4f);
    EXPECT_EQ(hand->AngularVelocity, Engine::Vector3(0, 0, 0));
}

TEST_F(Motion, ASteadyTurnReadsTurnsPerSecondAndAJoltIsCut) {
    const auto hand = LoadHand();
    for (int frame = 0; frame < 10; ++frame) {
        // Scaling the turn by the frame's game time keeps the rate at 90 degrees per second even
        // if frames differ in length. That is 90 / 360 = 0.25 turns per second about y, the value
        // expected after the loop.
        const float seconds = QBGame::Gameplay::TimeModule::DeltaTime();
        hand->GetTransform()->SetRotation(hand->GetTransform()->Rotation() *
                                          Engine::QuaternionMath::Euler(0.0f, 90.0f * seconds, 0.0f));
        Frame();
    }
    EXPECT_NEAR(hand->AngularVelocity.y, 0.25f, 0.01f);

    // A jump of 100 units within one frame gives far more than the limit, so the reading is
    // exactly 7 and can be compared without a tolerance.
    hand->GetTransform()->SetPosition({0, 100, 0});
    Frame();
    EXPECT_EQ(hand->Acceleration.y, 7.0f);
}

TEST_F(Motion, TheControllersSamplesMoveAnIntegratedObject) {
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::WindowsEditor;
    const auto controller = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    controller->AddQBComponent<QBGame::Inputs::GamepadController>();
    AddContent("Scenes/Driven.yaml", "objects:\n  - {name: Driven, IntegratedVirtualSixAxis: {}}\n");
    Engine::Scenes::Load("Driven");
    const auto driven = Engine::FindObjectOfType<QBGame::Inputs::IntegratedVirtualSixAxis>();
    Step(1);
    // The controller has not been updated yet, so there is no motion to apply and the object stays
    // at the origin.
    EXPECT_EQ(driven->GetTransform()->Position(), Engine::Vector3(0, 0, 0));

    // H held makes the keyboard source shake the hand.
    Engine::InputFeed::Key(Engine::KeyCode::H, true);
    for (int frame = 0; frame < 3; ++frame) {
        // The step comes first, so the held key has reached the engine when the controller reads
        // it.
        Step(1);
        controller->Update();
    }
    // The last Update ran after the scene's frame, so its sample can reach the object only in one
    // more step.
    Step(1);
    EXPECT_NE(driven->GetTransform()->Position(), Engine::Vector3(0, 0, 0));
}

TEST(SixAxisRing, KeepsTheNewestFirst) {
    SixAxisRingBuffer ring(3);
    // Four samples go into three places, so sample 1 is overwritten and 4, 3 and 2 remain.
    for (int sample = 1; sample <= 4; ++sample) {
        ring.AddDataPoint({{}, {}, {1, 0, 0, 0}, static_cast<float>(sample)});
    }
    EXPECT_EQ(ring.GetDataPoint(0).TimeStamp, 4.0f);
    EXPECT_EQ(ring.GetDataPoint(1).TimeStamp, 3.0f);
    EXPECT_EQ(ring.GetDataPoint(2).TimeStamp, 2.0f);
    // The index counts back from the newest sample and wraps around: -1 becomes 2, the oldest one
    // kept.
    EXPECT_EQ(ring.GetDataPoint(-1).TimeStamp, 2.0f);
    EXPECT_EQ(ring.HeadIndex(), 2);
    EXPECT_EQ(ring.OrderedData().front().TimeStamp, 4.0f);
    ring.Clear();
    // A cleared ring still answers, with a rotation whose w is 1 instead of 0.
    EXPECT_EQ(ring.GetDataPoint(0).Rotation.w, 1.0f);
}

TEST_F(Motion, TheLoggerAppendsOneBlockPerRecording) {
    const std::string folder = (TempFolder() / "Motion").generic_string();  // no final slash
    const auto hand = LoadHand(folder);
    const auto logger = Engine::FindObjectOfType<VirtualSixAxisLogger>();
    logger->StartLog();
    Frame();
    Frame();
    logger->EndLog();
    // This second call has no new samples but still appends a block, which is why two end marks
    // and only two data lines are expected.
    logger->EndLog();
    EXPECT_TRUE(logger->LoggedData().empty());

    std::ifstream file(logger->FilePath());
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The slash in it has to come from the logger, as the folder was given without one.
    EXPECT_EQ(logger->FilePath().rfind(folder + "/virtualSixAxisLoggerRawData", 0), 0u);
    EXPECT_EQ(written.find("============== Begin Recording. Label,Wave, =================\r\n"
                           "Label, Timestamp, AccX, AccY, AccZ, RotX, RotY, RotZ\r\nWave, "),
              0u);
    size_t blocks = 0;
    for (size_t at = written.find("End Recording"); at != std::string::npos;
         at = written.find("End Recording", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 2u);
    // One line for each of the two frames, in the first block only: label, time, three accelerations, three turns.
    size_t lines = 0;
    // The line break in the pattern keeps the opening mark out of the count, since its label
    // follows a comma and not a new line.
    for (size_t at = written.find("\nWave, "); at != std::string::npos; at = written.find("\nWave, ", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u);
}

}  // namespace
