/*
 * Checks how AutoNavigation turns the positions of controls into explicit up, down, left and right
 * links. Most tests build a layout from YAML, run SetAutoNavigation or a single FindSelectable
 * search, and compare the links or the control found. A search scores the candidates from the
 * listed selectables, and settings, predicates and the candidates' own navigation modes can change
 * its outcome. The last test opens a gallery scene and follows the resulting links with the arrow
 * keys.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "game/navigation/AutoNavigation.h"
#include "game/navigation/AutoNavigationElement.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Direction = AutoNavigation::Direction;

/// Buttons of 100 x 100 placed in content, wired by an AutoNavigation that lists them in order.
class AutoNavigationTest : public Testing::EngineFixture {
protected:
    /// `buttons` is YAML of the children, each with a name and a position; `options` extends the component.
    /// The buttons in braces, so that they are listed in the order written.
    AutoNavigation& Make(std::initializer_list<std::string> buttons, const std::string& options = "",
                         const std::string& type = "AutoNavigation") {
        std::string yaml = "RectTransform: {anchor: stretch}\nchildren:\n";
        for (const std::string& button : buttons) {
            yaml += button;
        }
        // m_Names is complete by now, because the Button calls in the caller's braces are
        // evaluated, left to right, before this body runs. Nothing empties it, so a test should
        // call Make once; a second call would list the first call's names again.
        yaml += "  - name: Wiring\n    " + type + ": {selectables: [" + m_Names + "]" + options + "}\n";
        Build(yaml);
        return *Get<AutoNavigation>("Wiring");
    }

    /// A button at (x, y), with extra components or fields.
    std::string Button(const std::string& name, float x, float y, const std::string& extra = "") {
        // Each name becomes a "~Name" reference, with a comma before all but the first: "~A, ~B".
        m_Names += (m_Names.empty() ? "" : ", ") + ("~" + name);
        return "  - {name: " + name + ", RectTransform: {pos: [" + std::to_string(x) + ", " + std::to_string(y) +
               "], size: [100, 100]}, Image: {}, Button: {" + extra + "}}\n";
    }

    Engine::Selectable* Control(const std::string& name) { return Get<Engine::Button>(name).Get(); }

    /// "up,down,left,right" as names, "-" for none.
    std::string Links(const std::string& name) {
        const Engine::Navigation& navigation = Control(name)->GetNavigation();
        const auto nameOf = [](const Engine::Ref<Engine::Selectable>& target) {
            return target ? target->GetGameObject()->Name() : std::string("-");
        };
        return nameOf(navigation.up) + "," + nameOf(navigation.down) + "," + nameOf(navigation.left) + "," +
               nameOf(navigation.right);
    }

    std::string m_Names;
};

TEST_F(AutoNavigationTest, LinksARowToItsNeighboursOnly) {
    // "Above" lies straight over B but is not interactable, so B must end up with no upward link.
    AutoNavigation& wiring = Make(
        {Button("A", -300, 0), Button("B", 0, 0), Button("C", 300, 0), Button("Above", 0, 600, "interactable: false")});
    wiring.SetAutoNavigation();

    EXPECT_EQ(Links("A"), "-,-,-,B");
    EXPECT_EQ(Links("B"), "-,-,A,C");
    EXPECT_EQ(Links("C"), "-,-,B,-");
    EXPECT_EQ(Control("B")->GetNavigation().mode, Engine::Navigation::Mode::Explicit);
}

TEST_F(AutoNavigationTest, ScoresAlongTheDirectionAndNearness) {
    AutoNavigation& wiring = Make({Button("From", 0, 0), Button("Ahead", 400, 0), Button("Aside", 200, 150)});
    float score = 0.0f;
    // Straight ahead 100: 100 x 1 - 100² x 1.
    ASSERT_TRUE(wiring.TryGetScore({0, 0, 0}, {100, 0, 0}, {1, 0}, 1.0f, 1.0f, score));
    EXPECT_FLOAT_EQ(score, -9900.0f);
    EXPECT_FALSE(wiring.TryGetScore({0, 0, 0}, {0, 100, 0}, {1, 0}, 1.0f, 1.0f, score)) << "at right angles";
    EXPECT_FALSE(wiring.TryGetScore({0, 0, 0}, {-100, 0, 0}, {1, 0}, 1.0f, 1.0f, score)) << "behind";
    // The control lies 0.01 behind the origin, yet it counts as found. Only the distance part is
    // left in the score: -(0.01² x 2) = -0.0002, so the fifth argument weighs the distance.
    ASSERT_TRUE(wiring.TryGetScore({0, 0, 0}, {-0.01f, 0, 0}, {1, 0}, 1.0f, 2.0f, score)) << "on the origin";
    EXPECT_FLOAT_EQ(score, -0.0002f);

    // The nearer control wins although the other lies further along.
    EXPECT_EQ(wiring.FindSelectable(Control("From"), Direction::Right)->GetGameObject()->Name(), "Aside");
    wiring.navigationSettings.distanceWeight = 0.0f;
    EXPECT_EQ(wiring.FindSelectable(Control("From"), Direction::Right)->GetGameObject()->Name(), "Ahead");
}

TEST_F(AutoNavigationTest, AControlOnTheOriginIsFoundInEveryDirection) {
    AutoNavigation& wiring = Make({Button("A", 0, 0, ""), Button("B", 0, 0)});
    for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        // Measured between edges, B's left edge at -50 would lie behind A's right edge at 50.
        // Centres coincide instead, so the offset is zero whichever way the search goes.
        AutoNavigation::OriginData centre;
        centre.originType = AutoNavigation::OriginType::Center;
        wiring.navigationSettings.originPoints.elements.push_back({direction, centre});
    }
    wiring.SetAutoNavigation();
    EXPECT_EQ(Links("A"), "B,B,B,B");
    EXPECT_EQ(Links("B"), "A,A,A,A");
}

TEST_F(AutoNavigationTest, KeepsTheEarlierOfEqualCandidates) {
    // Upper and Lower mirror each other about From's axis, so both lie equally far along and
    // equally far away. The list order alone settles the tie.
    AutoNavigation& wiring = Make({Button("From", 0, 0), Button("Upper", 300, 100), Button("Lower", 300, -100)});
    EXPECT_EQ(wiring.FindSelectable(Control("From"), Direction::Right)->GetGameObject()->Name(), "Upper");
    // Swaps the places in the list, not on the screen; index 0 is From.
    std::swap(wiring.selectables[1], wiring.selectables[2]);
    EXPECT_EQ(wiring.FindSelectable(Control("From"), Direction::Right)->GetGameObject()->Name(), "Lower");
}

TEST_F(AutoNavigationTest, JudgesModesAtEachSearch) {
    AutoNavigation& wiring =
        Make({Button("A", 0, 0), Button("B", 300, 0, "navigation: {mode: None}"), Button("C", 600, 0)});
    // Controls are wired in list order, and wiring one makes its mode Explicit. A therefore passes
    // over B, whose mode is still None, but by C's turn B has been wired and can be found.
    wiring.SetAutoNavigation();
    EXPECT_EQ(Links("A"), "-,-,-,C") << "B had no navigation when A was wired";
    EXPECT_EQ(Links("C"), "-,-,B,-") << "B was explicit by then";
}

TEST_F(AutoNavigationTest, WithoutResetKeepsLinksThatFindNothing) {
    AutoNavigation& wiring =
        Make({Button("A", 0, 0), Button("B", 300, 0), Button("Far", 0, 900)}, ", resetNavigation: false");
    // Takes Far out of the candidates while its button stays in the scene. The searches up and
    // left of A now find nothing, which is the case where resetNavigation matters.
    wiring.selectables.pop_back();
    Engine::Navigation navigation = Control("A")->GetNavigation();
    navigation.up = Control("Far");
    navigation.left = Control("Far");
    Control("A")->SetNavigation(navigation);

    wiring.SetAutoNavigation(Control("A"));
    // The search to the right found B and wrote that link in spite of the setting; only the empty
    // results left the old links alone. With the reset on, the same empty results clear them.
    EXPECT_EQ(Links("A"), "Far,-,Far,B");
    wiring.resetNavigation = true;
    wiring.SetAutoNavigation(Control("A"));
    EXPECT_EQ(Links("A"), "-,-,-,B");
}

TEST_F(AutoNavigationTest, LimitsTheDistanceInLocalUnitsScaledToTheWorld) {
    // Right edge of From at 50, left edge of Next at 150: 100 local units apart, 200 in the world.
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - name: Row
    RectTransform: {size: [1000, 200], scale: [2, 2, 1]}
    children:
      - {name: From, RectTransform: {pos: [0, 0], size: [100, 100]}, Image: {}, Button: {}}
      - {name: Next, RectTransform: {pos: [200, 0], size: [100, 100]}, Image: {}, Button: {}}
  - name: Wiring
    AutoNavigation: {selectables: [~From, ~Next]}
)");
    AutoNavigation& wiring = *Get<AutoNavigation>("Wiring");
    struct Case {
        float limit;
        bool found;
    };
    // The row's scale of 2 turns a limit of 100 into 200 world units, exactly the gap, and an
    // equal distance still passes. A limit of 99.5 reaches only 199.
    for (const Case& test : {Case{100.0f, true}, Case{99.5f, false}, Case{50.0f, false}}) {
        wiring.navigationSettings.maxDistance = EnumArray<Direction, float>({{Direction::Right, test.limit}});
        EXPECT_EQ(static_cast<bool>(wiring.FindSelectable(Control("From"), Direction::Right)), test.found)
            << test.limit;
    }
    wiring.navigationSettings.maxDistance = EnumArray<Direction, float>({{Direction::Left, 1.0f}});
    EXPECT_TRUE(wiring.FindSelectable(Control("From"), Direction::Right)) << "another direction's limit";
}

TEST_F(AutoNavigationTest, AnElementReplacesTheSettingsOfItsControl) {
    // A custom origin on Next's left side puts it behind From, so From finds nothing to the right.
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: From, RectTransform: {pos: [0, 0], size: [100, 100]}, Image: {}, Button: {}}
  - name: Next
    RectTransform: {pos: [300, 0], size: [100, 100]}
    Image: {}
    Button: {}
    AutoNavigationElement:
      navigationSettings:
        originPoints: {elements: [{key: Left, value: {originType: Custom, customPoint: [-400, 0]}}]}
  - name: Wiring
    AutoNavigation: {selectables: [~From, ~Next]}
)");
    AutoNavigation& wiring = *Get<AutoNavigation>("Wiring");
    // Next stands at 300, so its custom point of -400 lands at -100, left of From's right edge at
    // 50. Seen from From it is behind when searching right, and seen from that point From is not
    // to the left either.
    EXPECT_FALSE(wiring.FindSelectable(Control("From"), Direction::Right));
    EXPECT_FALSE(wiring.FindSelectable(Control("Next"), Direction::Left))
        << "searching from its own origin, which lies left of From";
    Engine::Destroy(Get<AutoNavigationElement>("Next").Get());
    // The element has to be gone before the next search. Next then falls back on the settings of
    // Wiring, and its left edge at 250 lies ahead of From again.
    Step();
    EXPECT_TRUE(wiring.FindSelectable(Control("From"), Direction::Right));
}

TEST_F(AutoNavigationTest, OneDirectionAtATimeKeepsTheOtherLinks) {
    AutoNavigation& wiring =
        Make({Button("A", 0, 0, "navigation: {mode: None}"), Button("B", 300, 0), Button("C", -300, 0)});
    Engine::Navigation navigation = Control("A")->GetNavigation();
    // C is really to the left of A. Putting it in the up link gives a value that no search upwards
    // would find, so its survival shows that up was not touched.
    navigation.up = Control("C");
    Control("A")->SetNavigation(navigation);

    wiring.SetRightNavigation(Control("A"));
    // Setting a single side is enough to move A from None to Explicit.
    EXPECT_EQ(Links("A"), "C,-,-,B");
    EXPECT_EQ(Control("A")->GetNavigation().mode, Engine::Navigation::Mode::Explicit);
    wiring.SetLeftNavigation(Control("A"));
    wiring.SetDownNavigation(Control("A"));
    EXPECT_EQ(Links("A"), "C,-,C,B") << "nothing below keeps down empty; up stays";
}

TEST_F(AutoNavigationTest, TheLastPredicateDecides) {
    AutoNavigation& wiring = Make({Button("A", 0, 0), Button("B", 300, 0)});
    // Add returns a handle, which is kept so that this one predicate can be removed later.
    const int refuse = wiring.FindPredicate.Add([](Engine::Selectable*, Direction) { return false; });
    EXPECT_FALSE(wiring.FindSelectable(Control("A"), Direction::Right));
    wiring.FindPredicate.Add([](Engine::Selectable*, Direction direction) { return direction == Direction::Right; });
    // Both predicates are registered here. The first still refuses, but the answer of the one
    // added last counts, and it allows Right only, which is why the search to the left from B
    // fails.
    EXPECT_TRUE(wiring.FindSelectable(Control("A"), Direction::Right));
    EXPECT_FALSE(wiring.FindSelectable(Control("B"), Direction::Left));
    wiring.FindPredicate.Remove(refuse);
    EXPECT_TRUE(wiring.FindSelectable(Control("A"), Direction::Right));
}

TEST_F(AutoNavigationTest, The2024NameMakesTheSameComponent) {
    // The type name with the edition in front selects the 2024 component, yet Get<AutoNavigation>
    // still finds it through the common type.
    AutoNavigation& wiring = Make({Button("A", 0, 0), Button("B", 300, 0)}, "", "ZR2024.Quorvel.AutoNavigation");
    wiring.SetAutoNavigation();
    EXPECT_EQ(wiring.GetEdition(), Engine::Edition::ZR2024);
    EXPECT_EQ(Links("A"), "-,-,-,B");
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

// Uses the fixture without Make, because the controls and their wiring come from the gallery
// scene.
class AutoNavigationScene : public Testing::EngineFixture {};

TEST_F(AutoNavigationScene, ArrowKeysFollowTheLinksWorkedOutFromTheLayout) {
    for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        Restart();
        Engine::SetActiveEdition(edition);
        OpenGalleryScene("widgets/AutoNavigation");
        Step(2);
        // The label begins with the selected control and then lists its four links. After a key
        // press only that beginning is compared, so these checks follow the selection and not the
        // links of the new control.
        EXPECT_EQ(Label("Links"), "Play: ← —   → Songs   ↑ —   ↓ Avatars");
        PressKey(Engine::KeyCode::DownArrow);
        Step();
        EXPECT_EQ(Label("Links").substr(0, 8), "Avatars:");
        PressKey(Engine::KeyCode::UpArrow);
        Step();
        EXPECT_EQ(Label("Links").substr(0, 5), "Play:");
    }
}

}  // namespace
}  // namespace Quorvel
