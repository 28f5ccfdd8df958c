#pragma once

#include <array>
#include <string>
#include <vector>

// One of the four lists of a DYM panel (sources, destinations, source and
// destination keypad groups) as the editor's own data: the header texts,
// the label of every entry row and two texts per row (eight- and
// four-character names, or long and short group names). Rows count from 1
// as in the grid that shows them; a blank cell holds one blank.
class CDymList
{
public:
    static constexpr int kColumns = 3;

    // Replaces headers and rows; every row blank.
    void Setup(const std::array<std::string, kColumns>& headers, std::vector<std::string> rowLabels);
    // Every row blank again.
    void ClearRows();

    int EntryCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Header(int column) const { return headers_[column]; }
    const std::string& RowLabel(int row) const { return labels_[row - 1]; }
    // Column 1 or 2 of an entry row.
    const std::string& Text(int row, int column) const;
    // False outside the entry rows.
    bool SetRow(int row, const std::string& first, const std::string& second);
    bool SetText(int row, int column, const std::string& text);

private:
    std::array<std::string, kColumns> headers_;
    std::vector<std::string> labels_;
    std::vector<std::array<std::string, 2>> rows_;
};
