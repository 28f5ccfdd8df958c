#pragma once

#include <QRect>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QPainter;

// The rows of the programming status list: one per transfer id, five
// texts each, one column read as a progress percentage whose values add up
// to a total for the average. Sorting copies the clicked column's texts
// into the rows and compares them byte by byte.
class ProgStatusRows
{
public:
    static constexpr int kColumns = 5;
    static constexpr int kNoProgressColumn = -1;
    using Texts = std::vector<std::optional<std::string>>;

    struct Row
    {
        int transferId = 0;
        std::array<std::string, kColumns> texts;
        std::optional<std::string> sortText;
    };

    void SetProgressColumn(int column) { progressColumn_ = column; }
    // Finds the row of the id (appending it with texts[0] when it is new) and
    // writes texts[1..]: a missing text leaves its cell alone, and so does a
    // progress text that is not a number or is -1.
    void SetRow(int transferId, const Texts& texts);
    int GetAverageProgress() const;
    int Total() const { return total_; }
    // Removes the rows at these indices, taking their progress off the total.
    void Remove(std::vector<int> indices);
    void Clear();
    // Sorts by the column, ascending on the first click and then by turns.
    void SortByColumn(int column);
    const std::vector<Row>& Rows() const { return rows_; }

    // Owner drawing of one cell: text cells, and the progress cell's framed
    // bar with its percentage.
    static void PaintTextCell(QPainter& painter, const QRect& cell, const std::string& text, bool selected);
    static void PaintProgressCell(QPainter& painter, const QRect& cell, const std::string& text, bool selected);

private:
    static std::optional<int> NumberOf(const std::string& text);
    void SetProgress(Row& row, const std::string& text);

    std::vector<Row> rows_;
    int progressColumn_ = kNoProgressColumn;
    int sortColumn_ = 0;
    bool sortAscending_ = false;
    int total_ = 0;
};
