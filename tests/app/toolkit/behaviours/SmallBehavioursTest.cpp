#include <gmock/gmock.h>

#include "app/toolkit/behaviours/Helpers.h"
#include "app/toolkit/behaviours/IOName.h"
#include "app/toolkit/behaviours/TimeProfiler.h"
#include "app/toolkit/gui/CopyrightSetter.h"
#include "app/toolkit/gui/Fps.h"
#include "app/toolkit/gui/LevelSetter.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/graphics/Text.h"
#include "framework/log/QBLog.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class SmallBehavioursTest : public Testing::EngineFixture {};

TEST_F(SmallBehavioursTest, TheProfilerCountsStepsBetweenMarks) {
    ZADidaz::QBLog::SetIsLog(true);
    ZADidaz::QBLog::EnableLogType(TimeProfiler::c_Tag, true);
    // Not recorded while the profiler is off. If it were, the first mark after activation would
    // already be logged as step 1.
    TimeProfiler::MarkTime("Boot");
    EXPECT_EQ(CountLogged("TimeProfiler.MarkTime"), 0);
    TimeProfiler::ActivateTimProfiler();
    TimeProfiler::MarkTime("Boot");
    Engine::FrameLoop::Step(0.5);
    TimeProfiler::MarkTime("Boot");
    EXPECT_EQ(CountLogged("TimeProfiler.MarkTime('Boot') -> '1' - 0.5"), 1);
    // True closes the series after logging step 2. The next mark with that name starts a new one
    // and, like every first mark, logs nothing, so the total stays at two.
    TimeProfiler::MarkTime("Boot", true);
    EXPECT_EQ(CountLogged("TimeProfiler.MarkTime('Boot') -> '2'"), 1);
    TimeProfiler::MarkTime("Boot");
    EXPECT_EQ(CountLogged("TimeProfiler.MarkTime"), 2);
}

TEST_F(SmallBehavioursTest, TheFrameRateIsCountedOverPeriods) {
    const auto object = Build("{name: Counter, RectTransform: {size: [300, 80]}, Text: {text: x}, Fps: {}}");
    const auto text = object->GetComponent<Engine::Text>();
    // The placeholder x is cleared at once, so no made-up rate shows before the first period is
    // over.
    EXPECT_EQ(text->GetText(), "");
    Wait(0.5);
    EXPECT_EQ(text->GetText(), "60 Fps");
    // One frame in 1.2 s is a rate of about 0.8, and the label shows 0, not 1.
    Engine::FrameLoop::Step(1.2);
    EXPECT_EQ(text->GetText(), "0 Fps");
}

TEST_F(SmallBehavioursTest, LabelsShowTheLevelAndTheYear) {
    // Set before the label is built, as the text is read without a frame in between. The source
    // counts from 0 and the label from 1.
    Gui::LevelSetter::SetCurrentLevelIndexSource([](Engine::Edition) { return std::optional(0); });
    const auto level = Build("{name: Level, RectTransform: {size: [300, 80]}, Text: {}, LevelSetter: {}}");
    EXPECT_EQ(level->GetComponent<Engine::Text>()->GetText(), "Level 1");
    const auto copyright = Build("{name: Copyright, RectTransform: {size: [800, 80]}, Text: {}, CopyrightSetter: {}}");
    EXPECT_THAT(copyright->GetComponent<Engine::Text>()->GetText(),
                testing::HasSubstr(std::to_string(Engine::DateTime::Now().Year())));
    EXPECT_THAT(copyright->GetComponent<Engine::Text>()->GetText(), testing::HasSubstr("Work in progress"));
}

TEST_F(SmallBehavioursTest, PathsLieBelowThePersistentFolder) {
    const std::string folder = Engine::DataFolders::Persistent().string() + "/Logs";
    // With false the file name is ignored and the folder alone comes back, without a trailing
    // slash.
    EXPECT_EQ(Helpers::GetFilePath("Logs", false, "a.txt"), folder);
    EXPECT_EQ(Helpers::GetFilePath("Logs", true, "a.txt"), folder + "/a.txt");
}

TEST_F(SmallBehavioursTest, NameLabelsAreCopiesOfTheFirst) {
    ExpectError("IOName.CreateUIName() failed - s_Instance == null");
    // Has to come before the layer is built: with no IOName in existence there is nothing to copy,
    // so the call logs the error and returns an empty reference.
    EXPECT_FALSE(IOName::CreateUIName(nullptr, "Nobody"));
    const auto layer = Build(R"(
name: Names
RectTransform: {anchor: stretch}
children:
  - {name: Label, RectTransform: {size: [300, 80]}, Text: {text: x}, IOName: {}}
)");
    const auto target = Engine::GameObject::Create("Singer");
    const auto label = IOName::CreateUIName(target, "Ada");
    ASSERT_TRUE(label);
    Step();
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Ada");
    // The label in the layer serves as the pattern and is hidden; the copy is switched on by
    // itself.
    EXPECT_FALSE(layer->GetTransform()->Find("Label")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace QBGame
