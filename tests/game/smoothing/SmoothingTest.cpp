/*
 * Checks the components that move a displayed value toward a target over several frames, and those
 * that write a float into a layout property. Most tests build a small scene from text, set a
 * target or flag, run frames with Step or Wait, and then read the value, its speed, or the linked
 * image and label. The frame length decides how far a spring moves, so the tests control it
 * themselves. The last test sets layout values directly and needs no frames.
 */
#include <gmock/gmock.h>

#include "engine/core/math/Mathf.h"
#include "engine/core/reflection/Json.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/smoothing/BoolToSmoothedFloat.h"
#include "game/smoothing/CurvedRectTransformFloat.h"
#include "game/smoothing/FloatSmoothWithCurve.h"
#include "game/smoothing/SmoothFloat.h"
#include "game/smoothing/SmoothFloatCircleProjection.h"
#include "game/smoothing/SmoothInt.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class SmoothingTest : public Testing::EngineFixture {
protected:
    // The pieces are joined into one indented text. Fields go in after six spaces, so further
    // lines that a test passes must begin with six spaces themselves, or they would leave the
    // component's block. The links are relative to Meter, which is why they start with "../".
    Engine::Ref<Engine::GameObject> Gauge(const std::string& component, const std::string& fields) {
        return Build(R"(name: Gauge
children:
  - name: Fill
    Image: {}
  - name: Label
    RectTransform: {size: [400, 120]}
    Text: {text: "", size: 60}
  - name: Meter
    )" + component + R"(:
      smoothedValue: {links: [../Fill:Image]}
      )" + fields + R"(
)");
    }

    static std::string LabelOf(const Engine::Ref<Engine::GameObject>& gauge) {
        return gauge->GetTransform()->Find("Label")->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(SmoothingTest, AGaugeGlidesToItsTargetAndShowsAPercentage) {
    const auto gauge = Gauge("SmoothFloat", R"(TextFormat: "{0:0.0}%"
      TextScore: {links: [../Label:Text]}
      SmoothTime: {ConstantValue: 0.3})");
    const auto meter = gauge->GetTransform()->Find("Meter")->GetComponent<SmoothFloat>();
    const auto fill = gauge->GetTransform()->Find("Fill")->GetComponent<Engine::Image>();
    meter->SetTarget(0.5f);
    // Six frames are too few to arrive, so the fill must lie strictly between start and target,
    // with a positive speed.
    Step(6);
    EXPECT_GT(fill->FillAmount(), 0.0f);
    EXPECT_LT(fill->FillAmount(), 0.5f);
    EXPECT_GT(meter->CurrentVelocity(), 0.0f);
    Wait(3);
    EXPECT_NEAR(meter->SmoothedValue(), 0.5f, 1e-3f);
    // The value is shown times 100 and as a whole number, although the format asks for one
    // decimal: 0.5 reads 50%, and 0.125 reads 12% further down.
    EXPECT_EQ(LabelOf(gauge), "50%");

    // Disabling jumps to the target and forgets the speed.
    meter->SetTarget(0.125f);
    meter->SetEnabled(false);
    EXPECT_FLOAT_EQ(meter->SmoothedValue(), 0.125f);
    EXPECT_EQ(meter->CurrentVelocity(), 0.0f);
    meter->SetEnabled(true);
    Step();
    EXPECT_EQ(LabelOf(gauge), "12%");
}

TEST_F(SmoothingTest, ALongFrameMovesTheSpringByTheCapOnly) {
    const auto gauge = Gauge("SmoothFloat", "TextFormat: \"{0:0.00} pts\"\n      TextScore: {links: [../Label:Text]}");
    const auto meter = gauge->GetTransform()->Find("Meter")->GetComponent<SmoothFloat>();
    meter->SetTarget(1.0f);
    // A single frame of half a second, far above the cap of 0.05 seconds that the spring is given.
    Engine::FrameLoop::Step(0.5);
    float velocity = 0.0f;
    // Works out the same step by hand with 0.05 instead of 0.5 seconds. The gauge sets neither a
    // smooth time nor a top speed, so the two values of 1 match its defaults. The call also fills
    // in velocity, which the later checks use.
    const float expected = Engine::Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(meter->SmoothedValue(), expected);
    EXPECT_FLOAT_EQ(meter->CurrentVelocity(), velocity);
    EXPECT_THAT(LabelOf(gauge), testing::EndsWith(" pts"));

    // Back to 0 at once, but the speed is kept for the next step.
    meter->ResetFeatMeter();
    EXPECT_EQ(meter->SmoothedValue(), 0.0f);
    EXPECT_EQ(LabelOf(gauge), "0.00 pts");
    EXPECT_FLOAT_EQ(meter->CurrentVelocity(), velocity);
}

TEST_F(SmoothingTest, AHeldCounterKeepsItsValueAndStillWritesItsText) {
    const auto gauge = Gauge("ZR2024.SmoothInt", R"(Target: {ConstantValue: 1200}
      TextScore: {links: [../Label:Text]}
      Hold: true)");
    const auto counter = gauge->GetTransform()->Find("Meter")->GetComponent<SmoothInt>();
    // No frame has been stepped yet: the counter starts at its target, not at 0, and has already
    // written its text.
    EXPECT_EQ(LabelOf(gauge), "1,200");
    Engine::Json::FromJsonOverwrite(R"({"Target":{"ConstantValue":5000}})", *counter);
    // Emptied so that the check below can only pass if the held counter writes its text again.
    gauge->GetTransform()->Find("Label")->GetComponent<Engine::Text>()->SetText("");
    Step(30);
    EXPECT_EQ(counter->SmoothedValue(), 1200.0f);
    EXPECT_EQ(LabelOf(gauge), "1,200");
    counter->SetHold(false);
    Step(30);
    // Releasing the hold lets it move toward the 5000 that was set while it was held.
    EXPECT_GT(counter->SmoothedValue(), 1200.0f);
}

TEST_F(SmoothingTest, TheCircleTakesTheShortWayAcrossTheWrapBothWays) {
    const auto gauge = Gauge("SmoothFloatCircleProjection", R"(Target: {ConstantValue: 2}
      SmoothTime: {ConstantValue: 0.2}
      MaxSpeed: {ConstantValue: 4})");
    const auto circle = gauge->GetTransform()->Find("Meter")->GetComponent<SmoothFloatCircleProjection>();
    // The values lie on a circle of length 3, where 3 and 0 are the same point. The start is the
    // target itself, without a glide from 0.
    EXPECT_EQ(circle->SmoothedValue(), 2.0f);

    // Forward, 2 to 0: up toward 3, and 0 once it is there, never through 1.
    circle->SetTarget(0.0f);
    float highest = 2.0f;
    // Ends as soon as the value is exactly 0, which is the wrap; the limit of 120 frames keeps a
    // failure from looping for ever.
    for (int frame = 0; frame < 120 && circle->SmoothedValue() != 0.0f; ++frame) {
        Step();
        EXPECT_TRUE(circle->SmoothedValue() >= 2.0f || circle->SmoothedValue() == 0.0f) << circle->SmoothedValue();
        highest = std::max(highest, circle->SmoothedValue());
    }
    EXPECT_EQ(circle->SmoothedValue(), 0.0f);
    // Shows that the value climbed nearly to 3 before it became 0, and didn't simply jump there
    // from 2.
    EXPECT_GT(highest, 2.9f);
    Wait(1);
    EXPECT_NEAR(circle->SmoothedValue(), 0.0f, 0.05f);

    // Backward, 0 to 2: from 3 down to 2, never through 1.
    circle->SetTarget(2.0f);
    // Starts at the top of the circle and keeps the smallest value seen. A path through 1 would
    // pull it well below 1.99, while the short way, one unit long, ends at 2.
    float lowest = 3.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        lowest = std::min(lowest, circle->SmoothedValue());
    }
    EXPECT_GE(lowest, 1.99f);
    EXPECT_NEAR(circle->SmoothedValue(), 2.0f, 1e-3f);

    // Between neighbours it moves directly.
    circle->SetTarget(1.0f);
    // 2 and 1 are one unit apart without crossing the wrap, so the plain way is the short one.
    Wait(3);
    EXPECT_NEAR(circle->SmoothedValue(), 1.0f, 1e-3f);
}

TEST_F(SmoothingTest, AFlagIsFollowedByTheSpringOrByACurve) {
    const auto gauge = Gauge("BoolToSmoothedFloat", R"(Bool: {ConstantValue: true}
      useCurve: true
      SmoothTime: {ConstantValue: 0.1}
      SmoothCurve: [[0, 0.5], [1, 0.5]])");
    const auto follower = gauge->GetTransform()->Find("Meter")->GetComponent<BoolToSmoothedFloat>();
    // The flag is true from the start, but the value doesn't jump to 1 on being built.
    EXPECT_EQ(follower->SmoothedValue(), 0.0f);
    follower->UpdateLinks();
    Step();
    EXPECT_FLOAT_EQ(follower->SmoothedValue(), 0.5f);
    Step();
    // The constant curve of 0.5 covers half of the remaining distance in each frame: 0, 0.5, 0.75.
    // Halving alone would never reach 1, so the exact 1 after ten more frames comes from snapping
    // to the target once it is close.
    EXPECT_FLOAT_EQ(follower->SmoothedValue(), 0.75f);
    Step(10);
    EXPECT_EQ(follower->SmoothedValue(), 1.0f);

    const Engine::AnimationCurve steep = Engine::AnimationCurve::Constant(0, 1, 1.5f);
    EXPECT_EQ(FloatSmoothWithCurve::Smooth(0.995f, 1.0f, steep, 1.0f, 0.1f), 1.0f);
    // A curve of 1.5 asks for more than the whole distance, 6 on the way from 0 to 4. The result
    // stops at the target and doesn't overshoot.
    EXPECT_EQ(FloatSmoothWithCurve::Smooth(0.0f, 4.0f, steep, 1.0f, 0.1f), 4.0f);
    EXPECT_TRUE(FloatSmoothWithCurve::FastApproximately(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(FloatSmoothWithCurve::FastApproximately(1.0f, 1.0001f, 0.0f));
    // Even with a tolerance of 0 a tiny rounding difference counts as equal, while 0.0001 doesn't.
    EXPECT_TRUE(FloatSmoothWithCurve::FastApproximately(1.0f, 1.0000001f, 0.0f));
}

TEST_F(SmoothingTest, ALayoutFloatDrivesThePropertiesItsBitsName) {
    const auto root = Build(R"(name: Frame
RectTransform: {size: [600, 800]}
children:
  - name: Bar
    RectTransform: {size: [100, 40]}
    RectTransformFloat: {driven: 2, drivingMode: RelativeToParentHeight, value: {ConstantValue: 0.25}}
  - name: Curved
    RectTransform: {size: [100, 40]}
    CurvedRectTransformFloat: {driven: 4096, curve: [[0, 0, 200, 200], [1, 200, 200, 200]], value: {ConstantValue: 0.5}}
  - name: Idle
    RectTransform: {size: [100, 40]}
    RectTransformFloat: {driven: 10, value: {ConstantValue: 9}}
)");
    const auto rect = [&](const char* name) {
        return Engine::RectTransform::Of(root->GetTransform()->Find(name).Get());
    };
    // A quarter of the parent's height of 800, although it is the x position that is driven.
    EXPECT_FLOAT_EQ(rect("Bar")->AnchoredPosition().x, 200.0f);
    // The curve rises in a straight line from 0 to 200, so an input of 0.5 gives 100.
    EXPECT_FLOAT_EQ(rect("Curved")->SizeDelta().x, 100.0f);
    // 10 contains the bit 2 that moves Bar, yet the position stays at 0. The number is matched as
    // a whole, so a sum of bits drives something only if that sum has a meaning of its own, like
    // 768 or 1280 below.
    EXPECT_EQ(rect("Idle")->AnchoredPosition(), Engine::Vector2(0, 0));

    struct Row {
        int driven;
        std::function<float(const Engine::RectTransform&)> read;
    };
    const auto bar = root->GetTransform()->Find("Bar")->GetComponent<RectTransformFloat>();
    for (const Row& row : std::initializer_list<Row>{
             {4, [](const auto& r) { return r.AnchoredPosition().y; }},
             {16, [](const auto& r) { return r.LocalEulerAngles().z; }},
             {64, [](const auto& r) { return r.LocalScale().y; }},
             {768, [](const auto& r) { return r.AnchorMin().y; }},
             {1280, [](const auto& r) { return r.AnchorMax().x; }},
             {8192, [](const auto& r) { return r.SizeDelta().y; }},
             {49152, [](const auto& r) { return r.Pivot().x; }},
         }) {
        // Points the same component at another property for each row. The property must then read
        // the plain 0.75, not a share of the parent's height.
        Engine::Json::FromJsonOverwrite(R"({"driven":)" + std::to_string(row.driven) + "}", *bar);
        bar->SetValue(0.75f);
        EXPECT_NEAR(row.read(*rect("Bar")), 0.75f, 1e-4f) << row.driven;
    }
    const auto curved = root->GetTransform()->Find("Curved")->GetComponent<CurvedRectTransformFloat>();
    curved->SetValue(0.25f);
    EXPECT_FLOAT_EQ(rect("Curved")->SizeDelta().x, 50.0f);
    // Value() gives the result of the curve, 50, not the 0.25 that was passed in.
    EXPECT_FLOAT_EQ(curved->Value(), 50.0f);
}

}  // namespace
}  // namespace Quorvel
