#pragma once

class CGridCtrl;

// What the grid asks of the QJ panel dialog about its menus and buttons
// grids; the dialog implements it.
class CZEBQJDlgGridLink
{
public:
    virtual ~CZEBQJDlgGridLink() = default;
    virtual bool IsButtonsGrid(const CGridCtrl* grid) const = 0;
    virtual void ClearGridRow(int row, CGridCtrl* grid) = 0;
    virtual void ClearButtonCell(int row, int column) = 0;
};
