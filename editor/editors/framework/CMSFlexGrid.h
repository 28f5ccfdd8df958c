#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The label grid of the label printing dialog: cells with text and format,
// row heights and column widths in twips, a current cell (Row, Col) that the
// Cell properties act on and a selection end (RowSel, ColSel). The dialog
// shows it in a table widget; the rules work on this model alone.
class CMSFlexGrid
{
public:
    static constexpr int kDefaultRowHeight = 240;
    static constexpr int kDefaultColWidth = 960;
    static constexpr int kAlignCentre = 4;

    struct Cell
    {
        std::string text;
        int alignment = 0;
        uint32_t backColour = 0xFFFFFF;
        uint32_t foreColour = 0;
        std::string fontName = "MS Sans Serif";
        float fontSize = 8.25F;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeThrough = false;
    };

    int GetRows() const { return rows_; }
    int GetCols() const { return cols_; }
    void SetRows(int rows);
    void SetCols(int cols);
    // The current cell; the selection end follows it, as a click does.
    void SetRow(int row);
    void SetCol(int col);
    int GetRow() const { return row_; }
    int GetCol() const { return col_; }
    void SetRowSel(int row) { rowSel_ = row; }
    void SetColSel(int col) { colSel_ = col; }
    int GetRowSel() const { return rowSel_; }
    int GetColSel() const { return colSel_; }

    std::string GetText() const { return Current().text; }
    std::string GetTextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);
    // The current cell's format; outside the grid a cell that nothing shows,
    // so that writes there are lost as the control loses them.
    Cell& CurrentCell();
    const Cell& Current() const;
    const Cell& At(int row, int col) const;
    int GetCellHeight() const { return GetRowHeight(row_); }

    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    int GetColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // Empties every cell's text and format; sizes stay.
    void Clear();

private:
    bool IsCell(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    void Resize();

    int rows_ = 0;
    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    Cell offGrid_;
};
