/*
 * Covers the debugging aids: the on-screen menu with its frame and log lines, the text styles and
 * anchors, the player and team statistics, and the text overlay. The menu tests build a menu from
 * content, step or capture a frame and look through the interface elements that were drawn. The
 * statistics depend on the game mode held by the current GameManager, so that test installs a
 * manager of its own and takes it away at the end. Several tests change the device profile, whose
 * screen size and play state the debugging code reads.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/core/device/Device.h"
#include "engine/core/reflection/Members.h"
#include "engine/ui/debug/Gui.h"
#include "engine/ui/graphics/Polyline.h"
#include "game/debug/DebugInfo.h"
#include "game/debug/DebugMenu.h"
#include "game/debug/DebugStyle.h"
#include "game/debug/PlayerStats.h"
#include "game/debug/TeamStats.h"
#include "game/debug/zr2024/PlayerStats.h"
#include "game/screens/stack/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// Gives the statistics a manager to ask for the game mode, without any scenes behind it.
class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    // Throws so that a scene change nobody expects here is noticed at once.
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

const Engine::Registered<StillGameManager> c_StillGameManagerType;

class DebugTest : public Testing::EngineFixture {
protected:
    // An 800 by 600 menu; mode decides what it shows, and the colour and font size are ones the
    // tests look for.
    Engine::Ref<Engine::GameObject> Menu(const std::string& name, int mode) {
        return Build("name: " + name + "\nRectTransform: {size: [800, 600]}\nDebugMenu: {mode: " +
                     std::to_string(mode) + ", Color: \"#FF00FF\", FontSize: 30}\n");
    }

    static bool HasLabel(const std::string& text) {
        // Searches the elements of the last drawn frame for an exact match, so a frame has to be
        // drawn first.
        for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
            if (element.Text == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DebugTest, TheFirstMenuFramesItsAreaAndListsTheLinesOfTheFrame) {
    // Made-up sizes that can be recognised in the labels further down.
    Engine::Device::Profile().MemoryMegabytes = 7;
    Engine::Device::Profile().GraphicsMemoryMegabytes = 512;
    const auto first = Menu("First", 2);
    const auto frame = first->GetComponent<Engine::Polyline>();
    EXPECT_TRUE(frame->Enabled());
    // A margin of a twentieth takes 40 from the half width of 400 and 30 from the half height of
    // 300. The first point and the third are opposite corners, at (-360, -270) and (360, 270).
    EXPECT_EQ(frame->Points().front(), Engine::Vector2(-360, -270));
    EXPECT_EQ(frame->Points()[2], Engine::Vector2(360, 270));
    EXPECT_EQ(frame->Points().size(), 5u);
    EXPECT_EQ(frame->GetColor(), Engine::Color(1, 0, 1, 1));

    const auto second = Menu("Second", 2);
    // The extra menu is gone after a frame, and its component with it; the first stays the
    // instance.
    Step();
    EXPECT_FALSE(second->GetComponent<DebugMenu>());
    EXPECT_EQ(DebugMenu::Instance().Get(), first->GetComponent<DebugMenu>().Get());

    DebugMenu::Log("Loaded 12 songs");
    EXPECT_THAT(DebugMenu::Instance()->Logs(), testing::ElementsAre("Loaded 12 songs"));
    // Taking the picture draws a frame, which fills the elements HasLabel searches.
    Shot(TempFolder() / "menu.png");
    EXPECT_TRUE(HasLabel("graphicsMemorySize : 512 MB"));
    EXPECT_TRUE(HasLabel("systemMemorySize : 7 MB"));
    // Lines last for a frame: the next one starts with an empty list.
    Step();
    EXPECT_TRUE(DebugMenu::Instance()->Logs().empty());
}

// The default window is half the reference size: the panel is drawn in its pixels, at the canvas's scale.
TEST_F(DebugTest, ThePanelFollowsTheCanvasInAWindowOfAnotherSize) {
    Engine::Device::Profile().ScreenSize = {540, 1170};
    Menu("Half", 2);
    Step();
    std::optional<Engine::Rect> panel;
    for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
        // The panel is the element without text; the labels all carry some.
        if (element.Text.empty()) {
            panel = element.Area;
        }
    }
    // Stops here when no panel was drawn, because the lines below read its value.
    ASSERT_TRUE(panel);
    // 800 x 600 units, a twentieth of it as the margin, at half a pixel to the unit.
    EXPECT_FLOAT_EQ(panel->x, 20.0f);
    EXPECT_FLOAT_EQ(panel->y, 15.0f);
    EXPECT_FLOAT_EQ(panel->width, 360.0f);
    EXPECT_FLOAT_EQ(panel->height, 270.0f);
    for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
        // The font shrinks with the canvas too: 30 at half scale is 15.
        EXPECT_EQ(element.Style.FontSize, 15) << element.Text;
    }
    Engine::Device::Profile().ScreenSize = {1080, 2340};
}

TEST_F(DebugTest, TheModeDecidesTheFrameInPlayAndOutsideItAlwaysShows) {
    // Mode 0 hides the frame in play, but the same mode shows it once IsPlaying is false.
    EXPECT_FALSE(Menu("Off", 0)->GetComponent<Engine::Polyline>()->Enabled());
    Engine::Device::Profile().IsPlaying = false;
    EXPECT_TRUE(Menu("Editing", 0)->GetComponent<Engine::Polyline>()->Enabled());
    Engine::Device::Profile().IsPlaying = true;
    const auto frameOnly = Menu("FrameOnly", 1);
    EXPECT_TRUE(frameOnly->GetComponent<Engine::Polyline>()->Enabled());
    // No DebugInfo component has been built in this test, so the static calls have to cope without
    // one.
    DebugInfo::Log("nothing happens");
    DebugInfo::BeginProfile("load", true);
    DebugInfo::EndProfile();
}

TEST_F(DebugTest, StylesTakeAShareOfTheScreenAndAnchorsStayInsideIt) {
    Engine::Device::Profile().ScreenSize = {1080, 1920};
    DebugStyle style;
    // A small number is a share of the screen, here 0.05 of 1080, which is 54. The 15 further down
    // is used as the size itself.
    style.fontSize = 0.05f;
    EXPECT_EQ(style.FontSize(), 54);
    style.fontSize = 15.0f;
    EXPECT_EQ(style.FontSize(), 15);
    style.FontColor = Engine::Color(0, 0, 1, 1);
    EXPECT_EQ(style.Style().Normal.TextColor, Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(style.Style().FontSize, 15);

    DebugStyle::Anchors2D anchors;
    // The upper edge lies below the lower one, so the width is held at 0 and does not turn
    // negative. The left edge is still 0.2 of 1080, or 216, and the height is a quarter of 1920,
    // or 480.
    anchors.MinX = 0.2f;
    anchors.MaxX = 0.1f;
    anchors.MinY = 0.25f;
    anchors.MaxY = 0.5f;
    EXPECT_EQ(anchors.Rect().width, 0.0f);
    EXPECT_EQ(anchors.Rect().x, 216.0f);
    EXPECT_EQ(anchors.Rect().height, 480.0f);
    anchors.MaxX = 1.0f;
    EXPECT_EQ(anchors.Rect().width, 0.0f) << "kept while the screen keeps its size";
    // A new screen size makes the rectangle be worked out again, and only now does the wider MaxX
    // count: 0.8 of 1080 is 864.
    Engine::Device::Profile().ScreenSize = {1080, 2340};
    EXPECT_EQ(anchors.Rect().width, 864.0f);
}

TEST_F(DebugTest, StatisticsResetWhatTheirModeAsks) {
    const auto manager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    // The statistics find the mode through this instance, so it must be set before the first of
    // them is initialised.
    GameManager::SetInstance(manager.Get());
    manager->SetCurrentGameMode(GameModes::Classic);

    PlayerStats player;
    player.Rank = 2;
    player.NoteCount = 40;
    player.SpecialsComments = {"Perfect!"};
    player.Score = Engine::DataAsset::CreateInstance<DataAssets::Variables::IntVariable>();
    player.Score->SetValue(900);
    // In Classic the score, the note count and the comments are cleared, while the rank of 2
    // survives.
    player.PlayerInit(1);
    EXPECT_EQ(player.Gamemode(), GameModes::Classic);
    EXPECT_EQ(player.Score->Value(), 0);
    EXPECT_EQ(player.NoteCount, 0);
    EXPECT_TRUE(player.SpecialsComments.empty());
    EXPECT_EQ(player.Rank, 2);
    EXPECT_EQ(player.BestAverageComment, "Ok");

    TeamStats team;
    team.MedalTeam = NoteScore::S;
    team.BestDuo_FirstIndex = 3;
    // In Classic the medal and the duo index are left as they were; under Feat, further down, the
    // reset puts them back to D and 0.
    team.TeamInit(0);
    EXPECT_EQ(team.MedalTeam, NoteScore::S);
    EXPECT_EQ(team.BestDuo_FirstIndex, 3);
    manager->SetCurrentGameMode(GameModes::Feat);
    team.TeamReset(0);
    EXPECT_EQ(team.MedalTeam, NoteScore::D);
    EXPECT_EQ(team.BestDuo_FirstIndex, 0);

    ZR2024::PlayerStats older;
    older.Score = Engine::DataAsset::CreateInstance<DataAssets::Variables::IntVariable>();
    older.ScoreMax = Engine::DataAsset::CreateInstance<DataAssets::Variables::IntVariable>();
    // The maximum is still 0, and the percentage is then given as 0 without dividing. With 100 out
    // of 400 it becomes 25.
    EXPECT_EQ(older.ScorePercentage(), 0.0f);
    older.ScoreMax->SetValue(400);
    older.Score->SetValue(100);
    EXPECT_EQ(older.ScorePercentage(), 25.0f);
    older.RapNoteCount = 9;
    older.PlayerReset(0);
    EXPECT_EQ(older.RapNoteCount, 0);
    // The instance was set from a plain pointer to this test's manager, so it is cleared before
    // the test ends.
    GameManager::SetInstance(nullptr);
}

TEST_F(DebugTest, TheTextOverlayKeepsItsDefaultStylesInBothEditions) {
    for (const char* type : {"DebugInfo", "ZR2024.DebugInfo"}) {
        const auto root = Build(std::string("name: Overlay\n") + type + ": {NbFps: 30}\n");
        // Asked for as DebugInfo in both passes, so the 2024 type must be found under that type
        // too.
        const auto info = root->GetComponent<DebugInfo>();
        ASSERT_TRUE(info) << type;
        // Looks a member up by its reflected name, so the test needs no accessor for it.
        const auto read = [&info](const char* path) {
            const std::optional<Engine::MemberPath> member = Engine::MemberPath::Find(info->GetType(), path);
            EXPECT_TRUE(member) << path;
            return member->Get(*info);
        };
        EXPECT_EQ(*read("NbFps").As<int>(), 30);
        EXPECT_EQ(*read("MaxSizePersistent").As<int>(), 20);
        // One row of expected defaults for a style member, which is found by its name.
        struct Style {
            const char* name;
            Engine::Color color;
            Engine::TextAlignment align;
            const char* format;
        };
        for (const Style& style :
             {Style{"defaultStyle", {0, 1, 0, 1}, Engine::TextAlignment::TopLeft, "{0}"},
              Style{"persistentStyle", {0, 0, 1, 1}, Engine::TextAlignment::BottomLeft, "{1:000.000} : {0}"},
              Style{"indexedStyle", {1, 0, 0, 1}, Engine::TextAlignment::TopRight, "{0}[{1}]"}}) {
            // Kept in a variable so that the box is still alive while the pointer taken from it is
            // used.
            const Engine::Boxed boxed = read(style.name);
            const DebugStyle* shown = boxed.As<DebugStyle>();
            ASSERT_TRUE(shown) << style.name;
            EXPECT_EQ(shown->FontColor, style.color) << style.name;
            EXPECT_EQ(shown->Align, style.align) << style.name;
            EXPECT_EQ(shown->StringFormat, style.format) << style.name;
            EXPECT_EQ(shown->FontSize(), 15) << style.name;
        }
        const Engine::Boxed boxedInputs = read("debugInputs");
        const auto* inputs = boxedInputs.As<std::vector<Engine::KeyCode>>();
        ASSERT_TRUE(inputs);
        EXPECT_THAT(*inputs, testing::ElementsAre(Engine::KeyCode::D, Engine::KeyCode::JoystickButton2));
    }
    // The calls that code makes are kept and write nothing.
    DebugInfo::Log("frame");
    DebugInfo::LogPersistent("saved", true);
    DebugInfo::BeginProfile("load", false);
    DebugInfo::EndProfile();
    // Counts cannot be negative, so a sum of 0 means that none of the three texts was logged.
    EXPECT_EQ(CountLogged("frame") + CountLogged("saved") + CountLogged("load"), 0);
}

}  // namespace
}  // namespace Quorvel
