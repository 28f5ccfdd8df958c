/*
 * Stands in for an on-screen list when printing is tested: it answers the questions of
 * IPrintedList from fixed values, so widths, heights and texts can be worked out by hand. The
 * constructor fixes the columns and the row count, while single cell texts can be changed at any
 * time through the public map.
 */
#pragma once

#include "IPrintedList.h"

#include <Qt>

#include <map>
#include <string>
#include <utility>
#include <vector>

// A list of named columns, each as wide on screen as given, with texts
// "r<row>c<column>" unless a text is set.
class FakePrintedList : public IPrintedList
{
public:
    static constexpr int kRowHeight = 17;
    static constexpr int kHeaderHeight = 20;

    // Both vectors need the same length: ColumnCount comes from the headings, and the same column
    // number then indexes widths_ unchecked.
    FakePrintedList(std::vector<std::string> headings, std::vector<int> widths, int rows)
        : headings_(std::move(headings)), widths_(std::move(widths)), rows_(rows)
    {
    }
    int ColumnCount() const override { return static_cast<int>(headings_.size()); }
    std::string ColumnHeading(int column) const override { return headings_[static_cast<size_t>(column)]; }
    int ColumnScreenWidth(int column) const override { return widths_[static_cast<size_t>(column)]; }
    int ColumnAlignment(int) const override { return Qt::AlignLeft; }
    int RowCount() const override { return rows_; }
    std::string ItemText(int row, int column) const override
    {
        // The row is not checked against rows_, so a cell beyond the end also gets a text.
        const auto set = texts.find({row, column});
        if (set != texts.end())
            return set->second;
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }
    int RowHeight() const override { return kRowHeight; }
    int HeaderHeight() const override { return kHeaderHeight; }
    int AverageCharWidth() const override { return 7; }
    int LogicalDpiX() const override { return 96; }
    int LogicalDpiY() const override { return 96; }

    std::map<std::pair<int, int>, std::string> texts;

private:
    std::vector<std::string> headings_;
    std::vector<int> widths_;
    int rows_;
};
