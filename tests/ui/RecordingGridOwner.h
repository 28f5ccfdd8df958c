#pragma once

#include "CGridCtrl.h"
#include "CVarcAppData.h"
#include "IGridOwner.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Records every notification of a grid, with the cell text at the time,
// and answers with a scripted result (0 unless told otherwise).
class RecordingGridOwner : public IGridOwner
{
public:
    struct Entry
    {
        int code;
        int row;
        int column;

        bool operator==(const Entry&) const = default;
    };

    std::intptr_t OnGridNotify(int, const GridNotify& notify) override
    {
        entries.push_back({notify.header.code, notify.row, notify.column});
        return answer ? answer(notify.header.code) : 0;
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Entry& entry : entries)
            codes.push_back(entry.code);
        return codes;
    }

    std::vector<Entry> entries;
    std::function<std::intptr_t(int code)> answer;
};

// Makes a view current for the test's lifetime.
class CurrentViewScope
{
public:
    explicit CurrentViewScope(std::string view) : saved_(std::exchange(TheAppData().currentView, std::move(view))) {}
    ~CurrentViewScope() { TheAppData().currentView = saved_; }
    CurrentViewScope(const CurrentViewScope&) = delete;
    CurrentViewScope& operator=(const CurrentViewScope&) = delete;

private:
    std::string saved_;
};

// Fills every cell with "r<row>c<col>".
inline void FillGrid(CGridCtrl& grid)
{
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            grid.SetItemText(row, col, "r" + std::to_string(row) + "c" + std::to_string(col));
}
