/*
 * Places children in equal cells, one axis at a time. Measure reports the room wanted, then
 * Arrange positions the children within the room given. Both take the grid's shape from Counts and
 * the cell's size from ActualCell, which can depend on the inner width, so the horizontal axis has
 * to be arranged before the vertical one is measured.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float c_FallbackCellWidth = 100.0f;

int LinesFor(int count, int perLine) {
    // Division rounded up: 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
    return (count + perLine - 1) / perLine;
}

const Registered<GridLayoutGroup> c_GridLayoutGroupType;

}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("columns", &GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns);
    type.Property("rows", &GridLayoutGroup::Rows, &GridLayoutGroup::SetRows);
    type.Property("evenRows", &GridLayoutGroup::EvenRows, &GridLayoutGroup::SetEvenRows);
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const float padding = Padding().Total()[axis];
    // Cells that share out the given width cannot ask for one of their own, so only the padding is
    // reported.
    if (axis == 0 && m_Columns > 0 && m_CellSize.x <= 0.0f) {
        return {padding, padding, 1.0f};
    }
    const float cell = ActualCell()[axis];
    if (axis == 0 && m_Columns <= 0 && m_Rows <= 0) {
        // With neither count fixed, one column is the least and all children in one row is the
        // preferred width.
        return {padding + cell, padding + Span(0, static_cast<int>(Children().size()), cell)};
    }
    const float size = padding + Span(axis, Counts()[axis], cell);
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const Vector2Int counts = Counts();
    const float cell = ActualCell()[axis];
    const float start = AlignedStart(axis, Span(axis, counts[axis], cell));
    int index = 0;
    for (const Ref<RectTransform>& child : Children()) {
        // Filling columns with 2 rows puts index 3 at column 1, row 1; filling rows with 3 columns
        // puts index 4 there.
        const Vector2Int place = FillsColumns() ? Vector2Int(index / counts.y, index % counts.y)
                                                : Vector2Int(index % counts.x, index / counts.x);
        Place(*child, axis, start + static_cast<float>(place[axis]) * (cell + m_Spacing[axis]), cell);
        ++index;
    }
}

Vector2Int GridLayoutGroup::Counts() const {
    const int count = static_cast<int>(Children().size());
    if (FillsColumns()) {
        return {LinesFor(count, m_Rows), m_Rows};
    }
    // The slack keeps a column that fits exactly from being lost to rounding.
    const int fitting = Mathf::FloorToInt((InnerSize(0) + m_Spacing.x + 0.01f) / (ActualCell().x + m_Spacing.x));
    // At least one column, even when no cell fits, because the count is used as a divisor.
    int columns = m_Columns > 0 ? m_Columns : std::clamp(fitting, 1, std::max(count, 1));
    if (m_Columns > 0 && m_EvenRows && count > 0) {
        // Keeps the number of rows but evens them out: 7 children in 5 columns need 2 rows, so 4
        // columns give 4 and 3 instead of 5 and 2.
        columns = LinesFor(count, LinesFor(count, m_Columns));
    }
    return {columns, LinesFor(count, columns)};
}

Vector2 GridLayoutGroup::ActualCell() const {
    float width = m_CellSize.x;
    if (width <= 0.0f) {
        // A span of zero-width cells is just the gaps: 320 wide with 3 columns and spacing 10
        // leaves 300, or 100 each.
        width = m_Columns > 0 ? (InnerSize(0) - Span(0, m_Columns, 0.0f)) / static_cast<float>(m_Columns)
                              : c_FallbackCellWidth;
    }
    return {width, m_CellSize.y > 0.0f ? m_CellSize.y : width};
}

float GridLayoutGroup::Span(int axis, int cells, float cell) const {
    // The last cell has no gap after it: 3 cells of 100 with spacing 10 take 320. No cells take 0,
    // not a negative gap.
    return cells > 0 ? static_cast<float>(cells) * (cell + m_Spacing[axis]) - m_Spacing[axis] : 0.0f;
}

}  // namespace Engine
