#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "game/navigation/NavigationItems.h"

namespace Quorvel {

/// Writes explicit neighbour links into selectable controls, so that pad and keyboard navigation moves between
/// controls made at run time: single links, rows and columns, grids in reading order, a grid's first and last row
/// towards an outside control, and the seam between two grids. Each operation rewrites only the links that it is asked
/// for and leaves a control's mode alone: links take effect on controls whose mode is explicit. Lists hold buttons,
/// selectables, `ISelectableItem`s, UI objects or button displays, or are `IArray`s of them. A grid has
/// `nbButtonsPerLine` items to a row, only the last row may be shorter; a count below 1 wires nothing. UI thread only.
class NavigationSetter {
public:
    using Control = Engine::Selectable*;

    static void SetHorizontalNavigation(Control selectable, Control left, Control right);
    static void SetVerticalNavigation(Control selectable, Control up, Control down);
    static void SetLeftNavigation(Control selectable, Control left);
    static void SetRightNavigation(Control selectable, Control right);
    static void SetUpNavigation(Control selectable, Control up);
    static void SetDownNavigation(Control selectable, Control down);
    /// Clears all four links.
    static void ResetNavigation(Control selectable);

    /// A row: each item leads left and right to its neighbours; the ends lead to each other when `loop` is set.
    template <class List>
    static void SetHorizontalNavigation(const List& buttons, bool loop) {
        Row(NavigationItems::ControlsOf(buttons), loop, false);
    }
    /// A column, likewise with up and down.
    template <class List>
    static void SetVerticalNavigation(const List& buttons, bool loop) {
        Row(NavigationItems::ControlsOf(buttons), loop, true);
    }
    /// The grid's first row leads up to `up`.
    template <class List>
    static void SetUpNavigation(const List& buttons, Control up, int nbButtonsPerLine) {
        FirstRow(NavigationItems::ControlsOf(buttons), up, nbButtonsPerLine);
    }
    /// The grid's last row leads down to `down`.
    template <class List>
    static void SetDownNavigation(const List& buttons, Control down, int nbButtonsPerLine) {
        const std::vector<Control> controls = NavigationItems::ControlsOf(buttons);
        LastItems(controls, down, LastRowStart(static_cast<int>(controls.size()), nbButtonsPerLine));
    }
    /// Links a grid within itself. `loopHorizontal` and `loopVertical` wrap rows and columns; `connectLastOfRows` and
    /// `connectFirstOfRows` chain the ends of consecutive rows; `setNull` clears the edge links that lead nowhere.
    template <class List>
    static void SetGridNavigation(const List& buttons, int nbButtonsPerLine, bool loopHorizontal, bool loopVertical,
                                  bool connectLastOfRows, bool connectFirstOfRows, bool setNull) {
        Grid(NavigationItems::ControlsOf(buttons), nbButtonsPerLine,
             {loopHorizontal, loopVertical, connectLastOfRows, connectFirstOfRows, setNull});
    }
    /// The upper grid's last row leads down to the lower grid's first row and back; with `loop`, also the lower
    /// grid's last row to the upper grid's first row. Both grids must hold items.
    template <class List>
    static void SetVerticalNavigationBetweenGrids(const List& upButtons, const List& downButtons,
                                                  int upNbButtonsPerLine, int downNbButtonsPerLine, bool loop) {
        const std::vector<Control> upper = NavigationItems::ControlsOf(upButtons);
        const std::vector<Control> lower = NavigationItems::ControlsOf(downButtons);
        Seam(upper, lower, upNbButtonsPerLine, downNbButtonsPerLine);
        if (loop) {
            Seam(lower, upper, downNbButtonsPerLine, upNbButtonsPerLine);
        }
    }

protected:
    struct GridOptions {
        bool loopHorizontal;
        bool loopVertical;
        bool connectLastOfRows;
        bool connectFirstOfRows;
        bool setNull;
    };

    static void Row(const std::vector<Control>& controls, bool loop, bool vertical);
    static void FirstRow(const std::vector<Control>& controls, Control up, int perLine);
    /// Every item from `start` on leads down to `down`.
    static void LastItems(const std::vector<Control>& controls, Control down, int start);
    /// The first position of the grid's last row.
    static int LastRowStart(int count, int perLine);
    static void Grid(const std::vector<Control>& controls, int perLine, GridOptions options);
    static void Seam(const std::vector<Control>& upper, const std::vector<Control>& lower, int upperPerLine,
                     int lowerPerLine);
};

}  // namespace Quorvel
