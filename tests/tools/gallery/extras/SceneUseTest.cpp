#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/terms/Terms.h"
#include "engine/core/object/Edition.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/shell/WordReview.h"
#include "tests/tools/gallery/extras/SceneLook.h"
#include "tools/driver/Sight.h"
#include "tools/gallery/engine/catalog/Catalog.h"
#include "tools/gallery/engine/menu/Menu.h"
#include "tools/gallery/engine/menu/Shell.h"

namespace Gallery {
namespace {

using Engine::KeyCode;

/// The keys that the docs name for a scene, pressed after its buttons.
const std::map<std::string, std::vector<KeyCode>, std::less<>> c_DocumentedKeys = {
    {"progress/Progress", {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::M, KeyCode::T}},
    {"progress/Season",
     {KeyCode::R, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::L}},
    {"template/Level", {KeyCode::F2, KeyCode::F3}},
};

/// The errors that a scene shows on purpose, by a part of their text.
const std::map<std::string, std::vector<std::string>, std::less<>> c_ExpectedErrors = {
    // A state that throws on entering, and a look-up of a name that is not there.
    {"framework/Application", {"Faulty has crashed on Enter()"}},
    {"framework/Dropdown", {"Encore.Button is invalid"}},
    // The effects' group blocked: the sound manager refuses to play in it.
    {"extras/Sound", {"Can't play this element: Chime"}},
    // The sheets' pull asks the online source, which the gallery does not reach.
    {"toolkit/DeveloperPanel", {"RSDManager.PullData() failed"}},
    // The content holds no picture for the share sheet, and the share request says that it goes without one.
    {"toolkit/TestPanels", {"Cannot share Image.png: there is no picture"}},
    // Without the stand-ins the 2024 sign-in's server configuration does not download. The 2024 recap asks for the
    // festival's ranks whenever the phone's internet check says connected, signed in or not: when it starts after that
    // check, the backend's wrapper refuses the lists unsigned, as the festival's own boards are refused.
    {"progress/Progress",
     {"Failed to retrieve/set Server configuration", "Couldn't connect to server", "Not Authenticated"}},
    // Offline, the 2024 festival's boards still ask for their lists, which the backend's wrapper refuses unsigned.
    {"progress/Season",
     {"Failed to retrieve/set Server configuration", "Couldn't connect to server", "Not Authenticated"}},
    {"stage/Round", {"Failed to retrieve/set Server configuration", "Couldn't connect to server"}},
    // The gallery has no backend, so the 2024 editor's save writes the player's save nowhere.
    {"custom/Editor2024", {"PlayfabInstance null"}},
};

/// The warnings that a scene logs on purpose, by a part of their text.
const std::map<std::string, std::vector<std::string>, std::less<>> c_ExpectedWarnings = {
    // Offline, the 2024 recap and festival's boards ask for their lists unsigned, as their expected errors say.
    {"progress/Progress", {"User Not Authenticated"}},
    {"progress/Season", {"User Not Authenticated"}},
};

/// A control that its part leaves without effect, and the text on its scene's screen that says why: a press is let
/// pass only while that text is shown.
struct SaysWhy {
    std::vector<std::string> Controls;  // parts of the controls' places
    std::string Text;                   // a part of the text
};

/// By scene, the controls that may change nothing.
const std::map<std::string, std::vector<SaysWhy>, std::less<>> c_SaysWhyNothingChanges = {
    // Quit leaves the level that the pause interrupts; the scene pauses none.
    {"shell/Pause", {{{"Buttons/HomeButton"}, "Quit the level has none to leave"}}},
    {"template/Level",
     {// The level's ends only end a level that has begun.
      {{"Ends/Win", "Ends/Lose"}, "Win and Lose end a level only once Play has begun it"},
      // The camera's switch waits while the level is paused.
      {{"Row/Camera"}, "paused: the camera waits"}}},
};

/// Texts that a scene shows as they stand although they name a term: the debug panel lists its actions by name, and
/// the 2024 season pages show their fixed text without a season.
const std::map<std::string, std::vector<std::string>, std::less<>> c_LiteralTexts = {
    {"toolkit/DeveloperPanel", {"\"ResetSave\""}},
    {"progress/Progress", {"Season Info not retrieved"}},
    {"progress/Season", {"Season Info not retrieved"}},
};

/// A tab that is chosen already stays so when pressed, by design: it waits until another tab is chosen.
bool IsChosenTab(const Engine::Selectable& control) {
    const auto* toggle = dynamic_cast<const Engine::Toggle*>(&control);
    return toggle != nullptr && toggle->IsOn() && toggle->Group() && !toggle->Group()->AllowSwitchOff();
}

/// A control that a person sees and could press now, the ways out of the scene among them.
bool IsPressable(const Engine::Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable() &&
           dynamic_cast<const Engine::Scrollbar*>(&control) == nullptr &&
           Testing::Sight::IsShown(*control.GetGameObject());
}

/// The controls that a person can press now, in hierarchy order.
std::vector<Engine::Ref<Engine::GameObject>> PressableControls() {
    std::vector<Engine::Ref<Engine::GameObject>> pressable;
    for (const Engine::Ref<Engine::Selectable>& control : Engine::FindObjectsOfType<Engine::Selectable>()) {
        if (IsPressable(*control)) {
            pressable.push_back(control->GetGameObject());
        }
    }
    return pressable;
}

/// The places of those controls, which tell one screen of a scene from another.
std::string ScreenOf(const std::vector<Engine::Ref<Engine::GameObject>>& controls) {
    std::string screen;
    for (const Engine::Ref<Engine::GameObject>& control : controls) {
        screen += PlaceOf(*control) + "\n";
    }
    return screen;
}

/// What was pressed where, and which controls led to another screen or out of the scene.
struct Presses {
    std::set<std::string> OnScreen;          // a control's place on a screen
    std::map<std::string, int> LeadingAway;  // a control that changed the screen, by its place: its presses
    std::set<std::string> LeadingOut;        // a control that led back to the gallery's menu, by its place
};

/// The most presses of a control that leads to another screen, as a menu's button does.
constexpr int c_MostPressesOfOne = 5;

/// The first control not yet pressed on this screen, or else one that led away before and may open the way to
/// others; null when there is none.
Engine::Ref<Engine::GameObject> NextControl(Presses& presses) {
    std::vector<Engine::Ref<Engine::GameObject>> pressable = PressableControls();
    const std::string screen = ScreenOf(pressable);
    // A way out once pressed leads out from every screen alike: the scene would only open again.
    std::erase_if(pressable, [&presses](const Engine::Ref<Engine::GameObject>& control) {
        return presses.LeadingOut.contains(PlaceOf(*control));
    });
    for (const Engine::Ref<Engine::GameObject>& control : pressable) {
        if (!IsChosenTab(*control->GetComponent<Engine::Selectable>()) &&
            presses.OnScreen.insert(PlaceOf(*control) + "\n" + screen).second) {
            return control;
        }
    }
    for (int times = 1; times < c_MostPressesOfOne; ++times) {
        for (const Engine::Ref<Engine::GameObject>& control : pressable) {
            if (IsChosenTab(*control->GetComponent<Engine::Selectable>())) {
                continue;
            }
            const auto leading = presses.LeadingAway.find(PlaceOf(*control));
            if (leading != presses.LeadingAway.end() && leading->second == times) {
                return control;
            }
        }
    }
    return nullptr;
}

/// Enough for the largest scene's controls and those that its presses bring up.
constexpr int c_MostPresses = 60;

/// Scenes drawn by the immediate-mode interface and in lines, which have no controls or texts to find: the names'
/// demo, once opened, shows its list buttons only so, and nothing else until one is pressed.
const std::set<std::string, std::less<>> c_DrawnImmediately = {"binding/Names", "framework/DebugPanel",
                                                               "utilities/Debug"};

/// How long a wait may show no way on, and the mark of a text that says that something is under way.
constexpr double c_LongestWait = 30.0;
constexpr std::string_view c_Ellipsis = "\u2026";

bool ShowsAWait() {
    return std::ranges::any_of(Testing::Driver::Labels(), [](const std::string& label) {
        return label.ends_with(c_Ellipsis) || label.ends_with("...");
    });
}

bool ShowsText(std::string_view fragment) {
    return std::ranges::any_of(Testing::Driver::Labels(),
                               [fragment](const std::string& label) { return label.find(fragment) != label.npos; });
}

/// The gallery's menu shows: a way out of the scene was taken.
bool LeftTheScene() {
    return Engine::FindObjectOfType<Menu>() != nullptr;
}

/// A header's arrow that a person could press, also one that keeps a slot for its place.
bool ShowsHeaderArrow() {
    return std::ranges::any_of(std::array{"Header/Back", "Header/BackSlot/BackButton"}, [](const char* path) {
        const Engine::Ref<Engine::GameObject> arrow = Engine::GameObject::Find(path);
        const Engine::Selectable* control = arrow ? arrow->GetComponent<Engine::Selectable>().Get() : nullptr;
        return control != nullptr && IsPressable(*control);
    });
}

class SceneUse : public Testing::EngineFixture, public testing::WithParamInterface<std::string> {
protected:
    /// The scene as the gallery's window shows it, with its ways out, from a fresh process state.
    void Open(Engine::Edition edition) {
        Restart();
        Engine::SetActiveEdition(edition);
        // The gallery's own window.
        Engine::Host::SetResolution({540, 1170});
        ASSERT_TRUE(Show({.Scene = GetParam(), .Edition = edition})) << GetParam();
        Step();
        Wait(1);
    }

    /// A text that says that something is under way must, within c_LongestWait, go or be joined by a control.
    void CheckWaitEnds(Engine::Edition edition) {
        const auto waitingWithoutWayOn = [] { return ShowsAWait() && PressableControls().empty(); };
        if (!waitingWithoutWayOn()) {
            return;
        }
        EXPECT_TRUE(WaitUntil([&waitingWithoutWayOn] { return !waitingWithoutWayOn(); }, c_LongestWait))
            << "In " << Engine::EditionName(edition) << " the wait shows no way on after " << c_LongestWait
            << " s but the corner button: " << testing::PrintToString(Labels());
    }

    /// A press must change what a person sees, beyond what changes on its own, unless the scene says why not.
    void CheckPressChanged(Engine::Edition edition, const std::string& place, const SceneLook& earlier,
                           const SceneLook& before) {
        if (ChangedBeyondItsOwn(earlier, before, SceneLook::Now())) {
            return;
        }
        if (const auto says = c_SaysWhyNothingChanges.find(GetParam()); says != c_SaysWhyNothingChanges.end()) {
            for (const SaysWhy& why : says->second) {
                const bool listed = std::ranges::any_of(
                    why.Controls, [&place](const std::string& control) { return place.find(control) != place.npos; });
                if (listed && ShowsText(why.Text)) {
                    return;
                }
            }
        }
        ADD_FAILURE() << "In " << Engine::EditionName(edition) << " pressing " << place
                      << " changes nothing that a person sees";
    }

    /// The phone's back key presses the header's arrow where one shows: it leads back within the scene or out of it.
    void CheckBackKey(Engine::Edition edition) {
        if (!ShowsHeaderArrow()) {
            return;
        }
        const SceneLook earlierLook = SceneLook::Now();
        Wait(0.5);
        const SceneLook beforeLook = SceneLook::Now();
        PressKey(KeyCode::Escape);
        Wait(0.5);
        if (!LeftTheScene()) {
            Review(edition, "the key Escape");
            CheckPressChanged(edition, "the key Escape", earlierLook, beforeLook);
        }
    }

    void CheckWarnings() {
        const auto expected = c_ExpectedWarnings.find(GetParam());
        for (const std::string& warning : Warnings()) {
            const bool claimed = expected != c_ExpectedWarnings.end() &&
                                 std::ranges::any_of(expected->second, [&warning](const std::string& fragment) {
                                     return warning.find(fragment) != warning.npos;
                                 });
            EXPECT_TRUE(claimed) << "A warning that the scene does not expect: " << warning;
        }
    }

    /// What is shown after `step` must not be blank nor show a raw key.
    void Review(Engine::Edition edition, const std::string& step) {
        const std::string where = std::string(Engine::EditionName(edition)) + ", after " + step;
        if (!c_DrawnImmediately.contains(GetParam())) {
            EXPECT_FALSE(Labels().empty() && PressableControls().empty()) << "The screen is blank in " << where;
        }
        // Only raw keys: the gallery's own words may be a term's text in another language.
        std::vector<std::string> rawKeys;
        for (const std::string& fault : Testing::WordReview::Of(*Engine::Terms::FindLanguage("ENGLISH"))) {
            const auto literals = c_LiteralTexts.find(GetParam());
            const bool literal = literals != c_LiteralTexts.end() &&
                                 std::ranges::any_of(literals->second, [&fault](const std::string& text) {
                                     return fault.find(text) != std::string::npos;
                                 });
            if (fault.find("raw key") != std::string::npos && !literal) {
                rawKeys.push_back(fault);
            }
        }
        EXPECT_THAT(rawKeys, testing::IsEmpty()) << where;
    }
};

TEST_P(SceneUse, EveryControlChangesWhatIsSeenAndEveryWaitEnds) {
    const std::string& scene = GetParam();
    if (const auto expected = c_ExpectedErrors.find(scene); expected != c_ExpectedErrors.end()) {
        for (const std::string& error : expected->second) {
            AllowErrors(error);
        }
    }
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        Open(edition);
        Review(edition, "opening");
        CheckWaitEnds(edition);
        // Each control, also those that a press brought up; one pressed again opens the way to others, as a menu's
        // button does. A way out leads to the gallery's menu, and the scene opens again for the others.
        Presses presses;
        std::set<std::string> pressed;
        for (int press = 0; press < c_MostPresses; ++press) {
            const Engine::Ref<Engine::GameObject> next = NextControl(presses);
            if (!next) {
                break;
            }
            const std::string name = next->Name();
            const std::string place = PlaceOf(*next);
            pressed.insert(place);
            const std::string before = ScreenOf(PressableControls());
            const SceneLook earlierLook = SceneLook::Now();
            Wait(0.5);
            const SceneLook beforeLook = SceneLook::Now();
            TapAt(Testing::Sight::ScreenPoint(*next, Engine::Vector2(0.5f)));
            Wait(0.5);
            if (LeftTheScene()) {
                presses.LeadingOut.insert(place);
                Open(edition);
                continue;
            }
            Review(edition, "pressing " + name);
            CheckPressChanged(edition, place, earlierLook, beforeLook);
            CheckWaitEnds(edition);
            if (ScreenOf(PressableControls()) != before || presses.LeadingAway.contains(place)) {
                ++presses.LeadingAway[place];
            }
        }
        // Every control is pressed once at least: the presses must not run out first.
        if (const Engine::Ref<Engine::GameObject> left = NextControl(presses);
            left && !pressed.contains(PlaceOf(*left))) {
            ADD_FAILURE() << "In " << Engine::EditionName(edition) << " the " << c_MostPresses
                          << " presses ran out before " << PlaceOf(*left) << " was pressed";
        }
        if (const auto keys = c_DocumentedKeys.find(scene); keys != c_DocumentedKeys.end()) {
            for (const KeyCode key : keys->second) {
                PressKey(key);
                Wait(0.5);
                Review(edition, "the key " + std::to_string(static_cast<int>(key)));
            }
        }
        CheckBackKey(edition);
    }
    CheckWarnings();
}

std::string SceneCaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, SceneUse, testing::ValuesIn(Catalog::SceneNames()), &SceneCaseName);

}  // namespace
}  // namespace Gallery
