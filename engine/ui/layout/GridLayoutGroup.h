#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Places the children in cells of one size, from the top left. With `columns` it fills rows of that many, with `rows`
/// columns of that many, and with neither rows of as many as fit. With `columns`, a cell width of 0 shares out the
/// group's width; a cell height of 0 makes squares. `evenRows` with `columns` keeps the fewest rows but fills them
/// alike, so that seven cells in rows of six make four and three rather than six and one.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    GridLayoutGroup() : LayoutGroup(ChildAlignment::Top) {}

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_CellSize, size); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_Spacing, spacing); }
    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { SetProperty(m_Columns, columns); }
    int Rows() const { return m_Rows; }
    void SetRows(int rows) { SetProperty(m_Rows, rows); }
    bool EvenRows() const { return m_EvenRows; }
    void SetEvenRows(bool even) { SetProperty(m_EvenRows, even); }

protected:
    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    bool FillsColumns() const { return m_Columns <= 0 && m_Rows > 0; }
    /// Columns and rows, at the present width.
    Vector2Int Counts() const;
    Vector2 ActualCell() const;
    float Span(int axis, int cells, float cell) const;

    Vector2 m_CellSize{0.0f};
    Vector2 m_Spacing{0.0f};
    int m_Columns = 0;
    int m_Rows = 0;
    bool m_EvenRows = false;
};

}  // namespace Engine
