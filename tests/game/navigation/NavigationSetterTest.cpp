/*
 * Checks the functions that link lists, grids and pairs of grids of controls by their index, with
 * no regard to position. The tests create bare buttons, call NavigationSetter and compare each
 * button's four links as one text. A link that a call does not set keeps its old value, so the
 * results of successive calls on the same buttons build on each other. Some cases run the 2024
 * variant, which picks the bottom row and joins two grids in its own way.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "game/containers/IArray.h"
#include "game/navigation/NavigationSetter.h"
#include "game/navigation/zr2024/NavigationSetter.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// An item that stands for a button of its own, as the avatar entries and colour setters do.
struct Entry : ISelectableItem {
    explicit Entry(Engine::Selectable* selectable) : control(selectable) {}
    Engine::Ref<Engine::Selectable> control;
    Engine::Ref<Engine::Selectable> Selectable() const override { return control; }
};

/// A button display's shape: the wiring reaches its `button`.
struct Display {
    Engine::Ref<Engine::Button> button;
};

// Smallest IArray that the setters can walk. It owns its entries, and at() makes an index past the
// end throw instead of reading foreign memory.
class Entries : public IArray<Entry> {
public:
    explicit Entries(std::vector<Entry> entries) : m_Entries(std::move(entries)) {}
    int Count() const override { return static_cast<int>(m_Entries.size()); }
    const Entry& operator[](int index) const override { return m_Entries.at(index); }

private:
    std::vector<Entry> m_Entries;
};

class NavigationSetterTest : public Testing::EngineFixture {
protected:
    // Names run from prefix0 upwards, and the expected texts rely on them. The pointers do not own
    // the buttons, which belong to their game objects. Another prefix keeps a second group apart
    // in the results.
    std::vector<Engine::Button*> MakeButtons(int count, const std::string& prefix = "B") {
        std::vector<Engine::Button*> buttons;
        for (int index = 0; index < count; ++index) {
            buttons.push_back(
                Engine::GameObject::Create(prefix + std::to_string(index))->AddComponent<Engine::Button>().Get());
        }
        return buttons;
    }

    /// "up,down,left,right" as names, "-" for none.
    static std::string Links(const Engine::Selectable* control) {
        const Engine::Navigation& navigation = control->GetNavigation();
        const auto name = [](const Engine::Ref<Engine::Selectable>& target) {
            return target ? target->GetGameObject()->Name() : std::string("-");
        };
        return name(navigation.up) + "," + name(navigation.down) + "," + name(navigation.left) + "," +
               name(navigation.right);
    }

    static std::vector<std::string> AllLinks(const std::vector<Engine::Button*>& buttons) {
        std::vector<std::string> links;
        for (const Engine::Button* button : buttons) {
            links.push_back(Links(button));
        }
        return links;
    }
};

TEST_F(NavigationSetterTest, SingleLinksChangeOnlyTheirSideAndKeepTheMode) {
    const auto buttons = MakeButtons(3);
    Engine::Navigation explicitMode;
    explicitMode.mode = Engine::Navigation::Mode::Explicit;
    explicitMode.wrapAround = true;
    buttons[0]->SetNavigation(explicitMode);

    // The arguments are the control, then left, then right, just as SetVerticalNavigation takes up
    // before down. A null target clears its side, as the next calls show.
    NavigationSetter::SetHorizontalNavigation(buttons[0], buttons[1], buttons[2]);
    NavigationSetter::SetUpNavigation(buttons[0], buttons[2]);
    EXPECT_EQ(Links(buttons[0]), "B2,-,B1,B2");
    NavigationSetter::SetVerticalNavigation(buttons[0], nullptr, buttons[1]);
    NavigationSetter::SetRightNavigation(buttons[0], nullptr);
    EXPECT_EQ(Links(buttons[0]), "-,B1,B1,-");
    EXPECT_EQ(buttons[0]->GetNavigation().mode, Engine::Navigation::Mode::Explicit);
    EXPECT_TRUE(buttons[0]->GetNavigation().wrapAround);
    NavigationSetter::ResetNavigation(buttons[0]);
    EXPECT_EQ(Links(buttons[0]), "-,-,-,-");
}

TEST_F(NavigationSetterTest, RowsAndColumnsLinkNeighboursAndWrapOnlyWhenAsked) {
    const auto buttons = MakeButtons(3);
    NavigationSetter::SetHorizontalNavigation(buttons, true);
    // With wrapping, the first button's left leads to the last and the last one's right to the
    // first. Up and down stay empty, since a row sets only its own two sides.
    EXPECT_EQ(AllLinks(buttons), (std::vector<std::string>{"-,-,B2,B1", "-,-,B0,B2", "-,-,B1,B0"}));
    NavigationSetter::SetVerticalNavigation(buttons, false);
    // The left and right links of the row are still there, because the column call writes only up
    // and down.
    EXPECT_EQ(AllLinks(buttons), (std::vector<std::string>{"-,B1,B2,B1", "B0,B2,B0,B2", "B1,-,B1,B0"}));

    const auto alone = MakeButtons(1, "A");
    NavigationSetter::SetHorizontalNavigation(alone, true);
    // A single button that wraps is its own neighbour on both sides. Without wrapping, the next
    // call clears those links again.
    EXPECT_EQ(Links(alone[0]), "-,-,A0,A0");
    NavigationSetter::SetHorizontalNavigation(alone, false);
    EXPECT_EQ(Links(alone[0]), "-,-,-,-");
}

TEST_F(NavigationSetterTest, GridsFollowTheirOptions) {
    struct Case {
        const char* name;
        int count;
        int perLine;
        bool loopHorizontal, loopVertical, connectLast, connectFirst, setNull;
        std::vector<std::string> links;
    };
    // Each text reads up, down, left, right. Seven buttons by three make the rows B0 B1 B2, B3 B4
    // B5 and B6. B4 and B5 have nothing straight below them, so their down link goes to B6, the
    // end of the short row. With wrapping columns, the whole top row leads up to B6, while B6
    // leads down to B0. P0 marks a side that the call left alone.
    const Case cases[] = {
        {"7 by 3, plain",
         7,
         3,
         false,
         false,
         false,
         false,
         false,
         {"-,B3,P0,B1", "-,B4,B0,B2", "-,B5,B1,P0", "B0,B6,P0,B4", "B1,B6,B3,B5", "B2,B6,B4,P0", "B3,-,P0,P0"}},
        {"7 by 3, wrapping columns",
         7,
         3,
         false,
         true,
         false,
         false,
         false,
         {"B6,B3,P0,B1", "B6,B4,B0,B2", "B6,B5,B1,P0", "B0,B6,P0,B4", "B1,B6,B3,B5", "B2,B6,B4,P0", "B3,B0,P0,P0"}},
        {"one row, cleared", 3, 4, false, false, false, false, true, {"-,-,-,B1", "-,-,B0,B2", "-,-,B1,-"}},
        {"a chain",
         5,
         2,
         false,
         false,
         true,
         true,
         true,
         {"-,B2,P0,B1", "-,B3,B0,B2", "B0,B4,B1,B3", "B1,B4,B2,B4", "B2,-,B3,-"}},
        {"wrapping rows, one alone at the end",
         3,
         2,
         true,
         false,
         false,
         false,
         false,
         {"-,B2,B1,B1", "-,B2,B0,B0", "B0,-,B2,P0"}},
        {"wrapping rows, cleared", 3, 2, true, false, false, false, true, {"-,B2,B1,B1", "-,B2,B0,B0", "B0,-,-,P0"}},
    };
    // In the chain, connectLast leads the end of one row to the start of the next, B1 to B2, and
    // connectFirst leads back. Clearing does not reach every open side: B0 keeps P0 on its left
    // there, and so does the lone B2 on its right when the rows wrap.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto buttons = MakeButtons(test.count);
        // A link that no rule sets keeps what it held.
        const auto before = MakeButtons(1, "P");
        for (Engine::Button* button : buttons) {
            // Gives both horizontal sides a known target, so that a side which was cleared shows
            // "-" and one that was skipped shows P0. Up and down start empty.
            NavigationSetter::SetHorizontalNavigation(button, before[0], before[0]);
        }
        NavigationSetter::SetGridNavigation(buttons, test.perLine, test.loopHorizontal, test.loopVertical,
                                            test.connectLast, test.connectFirst, test.setNull);
        EXPECT_EQ(AllLinks(buttons), test.links);
    }
}

TEST_F(NavigationSetterTest, FirstAndLastRowsLeadOutOfTheGrid) {
    const auto out = MakeButtons(1, "Out");
    const auto grid = MakeButtons(7);
    // The last argument is the number of items in a row. Going up, only B0 to B2 get the link;
    // going down, only B6 does, as the last row holds a single item.
    NavigationSetter::SetUpNavigation(grid, out[0], 3);
    NavigationSetter::SetDownNavigation(grid, out[0], 3);
    EXPECT_EQ(AllLinks(grid), (std::vector<std::string>{"Out0,-,-,-", "Out0,-,-,-", "Out0,-,-,-", "-,-,-,-", "-,-,-,-",
                                                        "-,-,-,-", "-,Out0,-,-"}));

    // Six items fill two rows exactly. The bottom must then be the full row F3 to F5, and not an
    // empty row after it.
    const auto full = MakeButtons(6, "F");
    NavigationSetter::SetDownNavigation(full, out[0], 3);
    EXPECT_EQ(Links(full[2]), "-,-,-,-");
    EXPECT_EQ(Links(full[3]), "-,Out0,-,-");
    EXPECT_EQ(Links(full[5]), "-,Out0,-,-");

    // The 2024 bottom is the last n items: the short last row and the two above its gap.
    const auto grid2024 = MakeButtons(7, "G");
    ZR2024::NavigationSetter::SetDownNavigation(grid2024, out[0], 3);
    EXPECT_EQ(Links(grid2024[3]), "-,-,-,-");
    // G4 and G5 belong to the middle row, but they are among the last three items, so they lead
    // out together with G6.
    EXPECT_EQ(Links(grid2024[4]), "-,Out0,-,-");
    EXPECT_EQ(Links(grid2024[6]), "-,Out0,-,-");

    // A count below 1 wires nothing.
    NavigationSetter::SetUpNavigation(full, out[0], 0);
    NavigationSetter::SetGridNavigation(full, 0, true, true, true, true, true);
    // F0 would have received an upward link from either call if a row length of 0 were accepted.
    EXPECT_EQ(Links(full[0]), "-,-,-,-");
}

TEST_F(NavigationSetterTest, TheSeamBetweenGridsMeetsTheShorterRowAtItsEnd) {
    const auto upper = MakeButtons(5, "U");  // rows U0 U1 U2 / U3 U4
    const auto lower = MakeButtons(4, "D");  // rows D0 / D1 / D2 / D3
    // The numbers are the row lengths of the upper and the lower grid. U4 sits in the second
    // column, which the one-wide lower grid lacks, so it goes to the end of that row, D0. D0 in
    // the first column goes up to U3.
    NavigationSetter::SetVerticalNavigationBetweenGrids(upper, lower, 3, 1, false);
    EXPECT_EQ(Links(upper[2]), "-,-,-,-");
    EXPECT_EQ(Links(upper[3]), "-,D0,-,-");
    EXPECT_EQ(Links(upper[4]), "-,D0,-,-");
    EXPECT_EQ(Links(lower[0]), "U3,-,-,-");
    EXPECT_EQ(Links(lower[1]), "-,-,-,-");

    // The last argument also joins the outer edges: the lower grid's last row leads down to the
    // upper grid's first, and that first row leads up to D3.
    NavigationSetter::SetVerticalNavigationBetweenGrids(upper, lower, 3, 1, true);
    EXPECT_EQ(Links(lower[3]), "-,U0,-,-") << "the lower grid's bottom leads back to the top";
    EXPECT_EQ(Links(upper[0]), "D3,-,-,-");
    EXPECT_EQ(Links(upper[1]), "D3,-,-,-");

    const auto upper2024 = MakeButtons(2, "X");
    const auto lower2024 = MakeButtons(2, "Y");
    ZR2024::NavigationSetter::SetNavigationBetweenGrids(upper2024, lower2024, 2, 2);
    // Both grids are two wide here, so each button meets the one in its own column.
    EXPECT_EQ(AllLinks(upper2024), (std::vector<std::string>{"-,Y0,-,-", "-,Y1,-,-"}));
    EXPECT_EQ(AllLinks(lower2024), (std::vector<std::string>{"X0,-,-,-", "X1,-,-,-"}));
}

TEST_F(NavigationSetterTest, EveryItemKindLinksItsControl) {
    const auto buttons = MakeButtons(2);
    Entries entries({Entry(buttons[0]), Entry(buttons[1])});
    NavigationSetter::SetHorizontalNavigation(entries, false);
    EXPECT_EQ(AllLinks(buttons), (std::vector<std::string>{"-,-,-,B1", "-,-,B0,-"}));

    const std::vector<Display> displays{{Engine::Ref<Engine::Button>(buttons[0])},
                                        {Engine::Ref<Engine::Button>(buttons[1])}};
    // With two wrapping items, the neighbour above and the one below are the same button. The
    // horizontal links are left over from the call before.
    NavigationSetter::SetVerticalNavigation(displays, true);
    EXPECT_EQ(AllLinks(buttons), (std::vector<std::string>{"B1,B1,-,B1", "B0,B0,B0,-"}));

    // Listed in reverse, so B1 now comes first and the left and right links swap over. The order
    // of the list decides, not the names or the order of creation.
    const std::vector<Engine::Ref<Engine::GameObject>> objects{buttons[1]->GetGameObject(),
                                                               buttons[0]->GetGameObject()};
    NavigationSetter::SetHorizontalNavigation(objects, false);
    EXPECT_EQ(AllLinks(buttons), (std::vector<std::string>{"B1,B1,B1,-", "B0,B0,-,B0"}));
}

}  // namespace
}  // namespace Quorvel
