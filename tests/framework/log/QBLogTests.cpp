/*
 * Compares the captured log lines with the trace kept by the log, covering line format, switches
 * per type and dumps of collections.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;
using QBLogTest = Testing::BaseFixture;

TEST_F(QBLogTest, ALineCarriesPrefixTimeAndTypeAndTheTraceDropsThePrefix) {
    QBLog::SetProjectName("QBGame");
    // An empty name is ignored, so the prefix stays QBGame.
    QBLog::SetProjectName("");
    for (int frame = 0; frame < 5; ++frame) {
        Engine::FrameLoop::Step(0.25);
    }
    QBLog::Log("Error", "text");
    QBLog::LogRed("red");
    QBLog::LogYellow("- more", false);
    // Five steps of 0.25 give 1.25. Passing false replaces the time by XX.XX, and the trace then
    // drops time and type too.
    EXPECT_THAT(LogLines(), ElementsAre("QBGame  1.25 - Error - text", "QBGame  1.25 - Errors - red",
                                        "QBGame XX.XX - Errors - - more"));
    // The type name "Error" does not make a line an error; LogRed does.
    EXPECT_THAT(Errors(), ElementsAre("QBGame  1.25 - Errors - red"));
    EXPECT_EQ(QBLog::LogAsString(), " 1.25 - Error - text\n 1.25 - Errors - red\n- more\n");
}

TEST_F(QBLogTest, ATypeThatIsOffIsSilent) {
    QBLog::LogRed("Net", "never enabled");
    QBLog::EnableLogType("Error", false);
    QBLog::LBError("Error", "switched off");
    QBLog::SetIsLog(false);
    QBLog::Log("Warning", "master switch");
    // The master switch silences output without changing the flag of a type.
    EXPECT_TRUE(QBLog::IsLogTypeEnabled("Warning"));
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(QBLog::LogAsString(), "");
}

TEST_F(QBLogTest, PiecesAreJoinedAndCollectionsDumped) {
    enum class ETopic { Sound };
    QBLog::EnableLogType(ETopic::Sound, true);
    QBLog::LBS("Sound");
    // The enum value and the string "Sound" name the same type, so enabling one enables the other.
    // LBS without pieces adds no line.
    QBLog::LB(ETopic::Sound, "count: ", 3, nullptr, std::string("end"));
    QBLog::Log("Sound", MakeHashtable({{"a", nullptr}, {"b", MakeArrayList({1, 2})}}));
    QBLog::Log("Sound", std::map<int, std::string>{{1, "one"}});
    QBLog::Log("Sound", ArrayListPtr());
    // Without a project name the prefix is #####.
    const std::string start = "##### 0.00 - Sound - ";
    EXPECT_THAT(LogLines(),
                ElementsAre(start + "count: 3 | null | end", start + "{\n\ta: \n\tb:\n\t[\n\t\t1\n\t\t2\n\t]\n}\n",
                            start + "{\n\t1: one\n}\n", start + "null\n"));
}

}  // namespace
}  // namespace ZADidaz
