#pragma once

#include "MembershipSide.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CGridCtrl;

// The grid of a bins or categories page: one row per device, one column per
// bin or category, a marked cell for each membership. It fills the grid
// from the model, turns clicks and Enter into marks and writes the marks
// back as membership records.
class CMembershipGrid
{
public:
    static constexpr int kMinColumns = 256;
    static constexpr uint32_t kCellBackground = 0xE0FFFF;

    explicit CMembershipGrid(CGridCtrl& grid) : grid_(grid) {}

    // Rebuilds the grid; without a controller the grid is left empty.
    void Fill(const MembershipSide& side, const std::string& cornerText, bool controllerExists);
    // Marks the cells of the stored memberships.
    void ShowMembership();
    void ClearMarks();
    // Replaces the side's membership list by the marks, one record per
    // column with members, keys in row order.
    void SaveMembership();
    // A click that ended on the cell (the cell under the focus has turned
    // its own state over already); true when the marks may have changed.
    bool OnClick(int row, int col, bool ctrl);
    // Enter turns every bin cell of the selection over.
    void OnEnter();
    void SelectFirstCell();

    int ColumnCount() const { return static_cast<int>(side_.columns.size()); }
    bool IsOn(int row, int col) const;

private:
    void SetupHeaders(const std::string& cornerText);
    void SetupRows();
    void Show(int row, int col, bool on);
    void Flip(int row, int col);
    bool IsBinColumn(int col) const { return col >= 1 && col <= ColumnCount(); }
    void SortByMarks(int col);
    void FlipRange();
    int KeyOfRow(int row) const;

    CGridCtrl& grid_;
    MembershipSide side_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> keyOfName_;
};
