#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of one long device list of a grid panel, as its grid shows them:
// one row per list position, labelled with the panel page and the position
// in the page. Each editor instance owns its rows; the working view only
// shows those of the editor on screen.
class ZebGridRows
{
public:
    struct Row
    {
        std::string name8;
        std::string name4;
    };

    static constexpr uint32_t kLightLabelFill = 0xC0C0C0;
    static constexpr uint32_t kLightLabelText = 0x640000;
    static constexpr uint32_t kDarkLabelFill = 0x808080;
    static constexpr uint32_t kDarkLabelText = 0xFFFFFF;

    // kind: "Source" or "Destination".
    ZebGridRows(const char* kind, int rows, int pageSize);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int PageSize() const { return pageSize_; }
    // " Sources             " or "Destinations            ".
    std::string HeaderText() const;
    // The label of a row (from 1): "Page  2 Source    1".
    std::string Label(int row) const;
    // The same without the blanks that align it, as a sentence names the
    // row: "Page 2 Source 1".
    std::string Place(int row) const;
    // Rows of every second page have the dark label colours.
    bool IsDarkPage(int row) const;

    void Clear();
    // Rows outside 1 to RowCount() are ignored; an empty Row for them.
    void Set(int row, const std::string& name8, const std::string& name4);
    const Row& At(int row) const;
    // The last row whose name satisfies the test; 0 when none does.
    template <typename Known>
    int LastRow(Known known) const
    {
        for (int row = RowCount(); row >= 1; --row)
        {
            if (!rows_[static_cast<size_t>(row - 1)].name8.empty() && known(rows_[static_cast<size_t>(row - 1)].name8))
                return row;
        }
        return 0;
    }

private:
    std::string kind_;
    int pageSize_;
    std::vector<Row> rows_;
};
