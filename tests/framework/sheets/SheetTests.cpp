#include "engine/content/ContentFiles.h"
#include "engine/net/http/WebRequest.h"
#include "framework/sheets/RSD.h"
#include "tests/framework/data/DataTest.h"
#include "tests/support/standins/StandIns.h"

namespace ZADidaz {
namespace {

// Describe ties the column name to the member, which is how a row gets its value.
struct TimeRow : BaseRSD {
    static void Describe(Engine::TypeBuilder<TimeRow>& type) {
        type.Field("ConnectionWaitingTime", &TimeRow::ConnectionWaitingTime);
    }

    float ConnectionWaitingTime = 0.0f;
};

struct LevelRow : BaseRSD {
    static void Describe(Engine::TypeBuilder<LevelRow>& type) {
        type.Field("Name", &LevelRow::Name);
        type.Field("Level", &LevelRow::Level);
        type.Field("Speeds", &LevelRow::Speeds);
    }

    std::string Name;
    // Starts at a level other than the one in the sheet, so that reading Warning proves the cell
    // was used.
    Engine::LogLevel Level = Engine::LogLevel::Info;
    FloatCell Speeds;
};

// Uses at() so that a sheet without rows throws instead of reading beyond the end.
float WaitingTime() {
    return RSD::GetSheet<TimeRow>("Time").at(0)->ConnectionWaitingTime;
}

// Records the order of the callbacks. ReadRows looks up the sheet inside the callback, which shows
// whether the new rows are already in place when listeners run.
struct PullListener : Engine::Owner {
    void ReadRows() { Calls.push_back(fmt::format("rows {}", WaitingTime())); }
    void Apply() { Calls.emplace_back("apply"); }

    std::vector<std::string> Calls;
};

using SheetTest = Testing::BaseFixture;

TEST_F(SheetTest, RowsAreTypedAndSkippedOnesLeftOut) {
    WriteFile("content/Test/All.sheets", "[Levels]");
    WriteFile("content/Test/Levels.sheet", R"(
- {Name: Forest, Level: Warning, Speeds: [1.5, 3]}
- {Name: Cave, Skip: true}
- {Speeds: fast, Name: Sea}
)");
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
    RSD::SetRSDPath("Test/All");

    const auto rows = RSD::GetSheet<LevelRow>("Levels");
    // The skipped row leaves no gap, so Sea moves up to index 1. Its unreadable cell costs the
    // cell and not the row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Level, Engine::LogLevel::Warning);
    // Two numbers fill x and y, and z becomes 0.
    EXPECT_EQ(BaseRSD::GetVector3(rows[0]->Speeds), Engine::Vector3(1.5f, 3, 0));
    EXPECT_EQ(rows[1]->Name, "Sea");
    EXPECT_TRUE(Logged("Column Speeds of LevelRow was not read: Test/Levels.sheet:4"));
    EXPECT_TRUE(RSD::GetSheet<LevelRow>("Other").empty());
}

TEST_F(SheetTest, AMissingAssetIsReportedOnceAndNeverRetried) {
    // This first request fails because no assets are loaded, and the attempt still counts: the
    // path set afterwards is refused.
    EXPECT_TRUE(RSD::GetSheet<TimeRow>("Time").empty());
    LoadAssetsFromCommon();
    RSD::SetRSDPath("Common/RapidSheetData/RSD");
    RSD::PullData();
    EXPECT_FALSE(RSD::Initialized());
    EXPECT_EQ(CountLogged("RSD file not found, please check if ManagersInitializer exist in the scene"), 1);
    EXPECT_TRUE(Logged("RSDManager.SetRSDPath() failed because it has already been initialized"));
}

TEST_F(SheetTest, APullReplacesTheRowsAndAFailedOneKeepsThem) {
    Testing::StandIns standIns;
    LoadAssetsFromCommon();
    EXPECT_GT(WaitingTime(), 0.0f);

    PullListener listener;
    RSD::RegisterOnPullSuccess(&listener, &PullListener::Apply, false);
    // Registered second but with true, and still called before Apply.
    RSD::RegisterOnPullSuccess(&listener, &PullListener::ReadRows, true);
    const auto pull = [&] {
        // Calls and log are emptied first, so that the wait ends on this pull's outcome and not on
        // an earlier one.
        listener.Calls.clear();
        ClearLog();
        RSD::PullData();
        return Testing::Eventually([&] { return !listener.Calls.empty() || Logged("RSDManager.PullData() failed"); },
                                   Engine::WebRequest::CompleteFinished) &&
               !listener.Calls.empty();
    };

    standIns.Command("sheets set Time 1 ConnectionWaitingTime 7.5");
    ASSERT_TRUE(pull());
    EXPECT_THAT(listener.Calls, testing::ElementsAre("rows 7.5", "apply"));

    RSD::UnregisterOnPullSuccess(&listener, &PullListener::ReadRows);
    ASSERT_TRUE(pull());
    EXPECT_THAT(listener.Calls, testing::ElementsAre("apply"));

    // The Time row is valid but the Input row is not, and the whole reply must be dropped: the
    // waiting time stays 7.5 and does not become 1.
    standIns.Command(R"(reply /sheets 200 '{"Time":[{"ConnectionWaitingTime":1}], "Input":[4]}')");
    EXPECT_FALSE(pull());
    standIns.Command("fail /sheets digits");
    EXPECT_FALSE(pull());
    EXPECT_TRUE(Logged("the JSON text makes more than 100000 values"));
    standIns.Kill();
    EXPECT_FALSE(pull());
    EXPECT_TRUE(Logged("RSDManager.PullData() failed"));
    EXPECT_EQ(WaitingTime(), 7.5f);
}

TEST_F(SheetTest, ListCellsGiveColoursAndRanges) {
    // 256 wraps round to 0 in a byte, 128 becomes 128/255, and the missing channels are 1.
    EXPECT_EQ(BaseRSD::GetColor(IntArray{256, 128}), Engine::Color(0, 128 / 255.0f, 1, 1));
    EXPECT_EQ(BaseRSD::GetColor(FloatArray{0.5f}), Engine::Color(0.5f, 1, 1, 1));
    // A quarter of the way from 10 to 0 is 7.5, cut to 7. The same reversed pair as floats gives
    // 10.
    EXPECT_EQ(BaseRSD::Range(IntArray{10, 0}, 0.25f), 7);
    EXPECT_EQ(BaseRSD::Range(FloatArray{10, 0}, 0.25f), 10.0f);
    // The first two numbers are the bounds; 5 ends at the upper one, 3, and the 9 plays no part.
    EXPECT_EQ(BaseRSD::Range(FloatArray{1, 3, 9}, 5.0f), 3.0f);
    EXPECT_THAT(BaseRSD::Range(FloatArray{1, 3}), testing::AllOf(testing::Ge(1.0f), testing::Le(3.0f)));
    EXPECT_EQ(BaseRSD::Range(IntArray{4}) + BaseRSD::Range(IntArray{}), 4);
    EXPECT_EQ(BaseRSD::Range(BaseRSD::IntCell()), 0);
    // The missing cell is logged, the empty list before it is not.
    EXPECT_EQ(CountLogged("LevelModule.Range() failed - values == null"), 1);
}

}  // namespace
}  // namespace ZADidaz
