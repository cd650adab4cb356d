/*
 * Turns lists of controls into explicit neighbour links. The single-control setters, Row,
 * FirstRow, LastItems and Seam all write through Edit, while Grid works out an item's links in one
 * local record and stores it once. The grid helpers share one layout, reading order, in which
 * index / perLine is the row and index % perLine the column. No state is kept between calls and
 * later writes replace earlier ones, so links to outside controls belong after a Grid call that
 * wraps or clears the edges.
 */
#include "game/navigation/NavigationSetter.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

using Control = NavigationSetter::Control;

/// Reads the control's record, lets `change` edit it and writes it back.
template <class Change>
void Edit(Control selectable, Change change) {
    // A null control is skipped here, so lists may hold gaps and the setters need no check of
    // their own.
    if (!selectable) {
        return;
    }
    // The record is edited as a local copy and stored whole, so the mode and the links that
    // `change` leaves alone keep their values.
    Engine::Navigation navigation = selectable->GetNavigation();
    change(navigation);
    selectable->SetNavigation(navigation);
}

/// The number of rows, counted in single precision.
int RowCount(int count, int perLine) {
    // Rounding up counts a short last row: 7 items at 3 to a row give 2.33, hence 3 rows.
    // `perLine` must not be 0, which the callers check first.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine)));
}

}  // namespace

void NavigationSetter::SetHorizontalNavigation(Control selectable, Control left, Control right) {
    Edit(selectable, [&](Engine::Navigation& navigation) {
        navigation.left = left;
        navigation.right = right;
    });
}

void NavigationSetter::SetVerticalNavigation(Control selectable, Control up, Control down) {
    Edit(selectable, [&](Engine::Navigation& navigation) {
        navigation.up = up;
        navigation.down = down;
    });
}

void NavigationSetter::SetLeftNavigation(Control selectable, Control left) {
    Edit(selectable, [&](Engine::Navigation& navigation) { navigation.left = left; });
}

void NavigationSetter::SetRightNavigation(Control selectable, Control right) {
    Edit(selectable, [&](Engine::Navigation& navigation) { navigation.right = right; });
}

void NavigationSetter::SetUpNavigation(Control selectable, Control up) {
    Edit(selectable, [&](Engine::Navigation& navigation) { navigation.up = up; });
}

void NavigationSetter::SetDownNavigation(Control selectable, Control down) {
    Edit(selectable, [&](Engine::Navigation& navigation) { navigation.down = down; });
}

void NavigationSetter::ResetNavigation(Control selectable) {
    Edit(selectable, [](Engine::Navigation& navigation) {
        navigation.up = nullptr;
        navigation.down = nullptr;
        navigation.left = nullptr;
        navigation.right = nullptr;
    });
}

void NavigationSetter::Row(const std::vector<Control>& controls, bool loop, bool vertical) {
    const int count = static_cast<int>(controls.size());
    for (int index = 0; index < count; ++index) {
        // Without `loop` the ends receive null, which removes a link they had before. With it,
        // item 0 of 4 gets item 3 as its previous one, and a lone item gets itself on both sides.
        Control previous = index > 0 ? controls[index - 1] : (loop ? controls[count - 1] : nullptr);
        Control next = index < count - 1 ? controls[index + 1] : (loop ? controls[0] : nullptr);
        if (vertical) {
            SetVerticalNavigation(controls[index], previous, next);
        } else {
            SetHorizontalNavigation(controls[index], previous, next);
        }
    }
}

void NavigationSetter::FirstRow(const std::vector<Control>& controls, Control up, int perLine) {
    // A `perLine` below 1 makes the end 0 or less, so nothing is written.
    const int end = std::min(perLine, static_cast<int>(controls.size()));
    for (int index = 0; index < end; ++index) {
        SetUpNavigation(controls[index], up);
    }
}

void NavigationSetter::LastItems(const std::vector<Control>& controls, Control down, int start) {
    // A start equal to the size, which LastRowStart gives for an unusable grid, writes nothing.
    for (int index = std::max(start, 0); index < static_cast<int>(controls.size()); ++index) {
        SetDownNavigation(controls[index], down);
    }
}

int NavigationSetter::LastRowStart(int count, int perLine) {
    if (perLine < 1 || count == 0) {
        return count;
    }
    // For 7 items at 3 to a row this is 3 * (3 - 1) = 6; for 6 items it is 3, the start of a full
    // row.
    return perLine * (RowCount(count, perLine) - 1);
}

void NavigationSetter::Grid(const std::vector<Control>& controls, int perLine, GridOptions options) {
    const int count = static_cast<int>(controls.size());
    if (perLine < 1 || count == 0) {
        return;
    }
    const int rows = RowCount(count, perLine);
    for (int index = 0; index < count; ++index) {
        const int row = index / perLine;
        const int column = index % perLine;
        const int first = row * perLine;
        // The cap matters in a short last row: with 7 items at 3 to a row, row 2 starts at 6 and
        // ends at min(8, 6) = 6.
        const int last = std::min(first + perLine - 1, count - 1);
        const Control self = controls[index];
        // A gap in the list gets a scratch record that is never stored, so the steps below need no
        // null checks.
        Engine::Navigation navigation = self ? self->GetNavigation() : Engine::Navigation{};
        // Vertical and row-chaining links never lead an item to itself.
        const auto link = [&](Engine::Ref<Engine::Selectable>& slot, int target) {
            // When the target is the item itself, the slot keeps the value it was read with.
            if (controls[target] != self) {
                slot = controls[target];
            }
        };

        if (rows <= 1) {
            // A single row has no vertical neighbours, so `loopVertical` has no effect on it.
            if (options.setNull) {
                navigation.up = nullptr;
                navigation.down = nullptr;
            }
        } else {
            if (row == 0) {
                if (options.loopVertical) {
                    // Wrapping up from a column that the short last row lacks lands on the final
                    // item: of 7 items at 3 to a row, item 1 aims at 1 + 6 = 7 and gets 6.
                    link(navigation.up, std::min(index + perLine * (rows - 1), count - 1));
                } else if (options.setNull) {
                    navigation.up = nullptr;
                }
            }
            if (row == rows - 1) {
                if (options.loopVertical) {
                    // The way back keeps the column: item 6 of those 7 leads down to 6 - 6 = 0.
                    link(navigation.down, std::min({index - perLine * (rows - 1), perLine - 1, count - 1}));
                } else if (options.setNull) {
                    navigation.down = nullptr;
                }
            }
            if (row > 0) {
                link(navigation.up, (row - 1) * perLine + column);
            }
            if (row < rows - 1) {
                // The row below may be the short one: item 4 of 7 aims at 7 and gets 6.
                link(navigation.down, std::min((row + 1) * perLine + column, count - 1));
            }
        }

        if (column == 0) {
            // At a row's ends wrapping wins over chaining, and chaining over clearing. If none is
            // asked for, this step leaves the old link.
            if (options.loopHorizontal) {
                navigation.left = controls[last];
            } else if (options.connectFirstOfRows) {
                if (index > 0) {
                    link(navigation.left, index - 1);
                }
            } else if (options.setNull) {
                navigation.left = nullptr;
            }
        } else if (index == last) {
            if (options.loopHorizontal) {
                navigation.right = controls[first];
            } else if (options.connectLastOfRows) {
                if (index < count - 1) {
                    link(navigation.right, index + 1);
                }
            } else if (options.setNull) {
                navigation.right = nullptr;
            }
        }

        if (column > 0) {
            navigation.left = controls[index - 1];
        } else if (options.setNull && index == count - 1 && !options.connectFirstOfRows) {
            // Reached when the last row holds a single item. With `loopHorizontal` that item has
            // just been linked to itself, and this removes the link.
            navigation.left = nullptr;
        }
        if (index < last) {
            navigation.right = controls[index + 1];
        } else if (options.setNull && index == count - 1 && !options.loopHorizontal) {
            // With `connectLastOfRows` the grid's final item has no next row to lead to and was
            // left alone above, so its old right link is cleared here.
            navigation.right = nullptr;
        }

        if (self) {
            self->SetNavigation(navigation);
        }
    }
}

void NavigationSetter::Seam(const std::vector<Control>& upper, const std::vector<Control>& lower, int upperPerLine,
                            int lowerPerLine) {
    const int upperCount = static_cast<int>(upper.size());
    const int lowerCount = static_cast<int>(lower.size());
    if (upperCount == 0 || lowerCount == 0 || upperPerLine < 1 || lowerPerLine < 1) {
        return;
    }
    const int start = LastRowStart(upperCount, upperPerLine);
    for (int index = start; index < upperCount; ++index) {
        // Columns are matched from the left, and surplus items share the lower row's last one:
        // from a last row of 4 above rows of 2, items 2 and 3 both lead to lower item 1.
        SetDownNavigation(upper[index], lower[std::min({index - start, lowerPerLine - 1, lowerCount - 1})]);
    }
    for (int index = 0; index < std::min(lowerPerLine, lowerCount); ++index) {
        // Likewise upwards: if the upper last row starts at 6 and holds one item, lower items 0 to
        // 2 all lead to upper item 6.
        SetUpNavigation(lower[index], upper[std::min(start + index, upperCount - 1)]);
    }
}

}  // namespace Quorvel
