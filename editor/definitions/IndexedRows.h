#pragma once

#include <string>
#include <vector>

// The rows of a list whose first column holds each row's index as decimal
// text, as the router and level lists of the controller dialog keep them:
// rows are found, numbered and sorted by that column.
class IndexedRows
{
public:
    using Row = std::vector<std::string>;

    explicit IndexedRows(int columns) : columns_(columns) {}

    int Count() const { return static_cast<int>(rows_.size()); }
    int Columns() const { return columns_; }
    const Row& At(int row) const { return rows_[static_cast<size_t>(row)]; }
    // Empty text outside the rows and columns.
    std::string Text(int row, int column) const;
    void SetText(int row, int column, const std::string& text);

    // True when the text starts (after blanks) with a decimal number.
    static bool ReadNumber(const std::string& text, int& value);
    static int NumberOr(const std::string& text, int fallback);

    // The first row whose index column is not a number: where rows go in.
    int FindEndRow() const;
    int GetMaxIndex() const;
    // 1 without rows; else the smallest unused index below the largest
    // plus one, or that number when every one below is used.
    int GetFreeIndex() const;
    bool IndexUsed(int index) const;
    // The first row whose index text, trimmed, equals the given text; -1.
    int FindByIndexText(const std::string& indexText) const;
    bool HasName(int nameColumn, const std::string& name) const;
    // Another row (different index text) already carries the name.
    bool NameUsedElsewhere(int nameColumn, const std::string& name, const std::string& indexText) const;

    // Inserts a row, its columns cut or filled to the list's width.
    void Insert(int row, Row texts);
    void Remove(int row);
    void Clear() { rows_.clear(); }
    // Ascending by index; the first row of the smallest value moves up, so
    // equal indices keep their order. The given row is followed.
    void SortByIndex(int& followedRow);

private:
    int columns_;
    std::vector<Row> rows_;
};
