#pragma once

#include <algorithm>
#include <vector>

#include "game/navigation/NavigationSetter.h"

namespace Quorvel::ZR2024 {

/// The 2024 navigation wiring: the same links, except that a grid's bottom leads down from its last
/// `nbButtonsPerLine` items, and that the seam between two grids never wraps. UI thread only.
class NavigationSetter : private Quorvel::NavigationSetter {
    using Base = Quorvel::NavigationSetter;

public:
    using Base::Control;
    using Base::ResetNavigation;
    using Base::SetGridNavigation;
    using Base::SetHorizontalNavigation;
    using Base::SetLeftNavigation;
    using Base::SetRightNavigation;
    using Base::SetUpNavigation;
    using Base::SetVerticalNavigation;

    static void SetDownNavigation(Control selectable, Control down) { Base::SetDownNavigation(selectable, down); }
    /// The last `nbButtonsPerLine` items lead down to `down`: when the last row is short, so do the items above the
    /// gap.
    template <class List>
    static void SetDownNavigation(const List& buttons, Control down, int nbButtonsPerLine) {
        const std::vector<Control> controls = NavigationItems::ControlsOf(buttons);
        if (nbButtonsPerLine < 1) {
            return;
        }
        LastItems(controls, down, std::max(0, static_cast<int>(controls.size()) - nbButtonsPerLine));
    }
    /// The upper grid's last row leads down to the lower grid's first row and back. Both grids must hold items.
    template <class List>
    static void SetNavigationBetweenGrids(const List& upButtons, const List& downButtons, int upNbButtonsPerLine,
                                          int downNbButtonsPerLine) {
        Seam(NavigationItems::ControlsOf(upButtons), NavigationItems::ControlsOf(downButtons), upNbButtonsPerLine,
             downNbButtonsPerLine);
    }
};

}  // namespace Quorvel::ZR2024
