#pragma once

#include "CCfgLayout.h"
#include "CGridCtrl.h"
#include "CZEBQJDlg.h"

#include <gtest/gtest.h>

#include <string>

// A menus-grid cell of the QJ panel dialog edited as the grid reports it.
inline void EditQJMenuCell(CZEBQJDlg& dialog, int row, int column, const std::string& text)
{
    dialog.MenusGrid().SetItemText(row, column, text);
    GridNotify edited;
    edited.header.code = column == 1 ? GVN_ENDLABELEDIT : GVN_ENDEDITCELL;
    edited.header.idFrom = CZEBQJDlg::kMenusGrid;
    edited.row = row;
    edited.column = column;
    dialog.OnGridNotify(CZEBQJDlg::kMenusGrid, edited);
}

// A first menu "Main" with the catalogue's first layout, its first
// partition shown in the buttons grid.
inline void MakeQJFirstMenu(CZEBQJDlg& dialog)
{
    ASSERT_FALSE(dialog.Layouts().empty());
    EditQJMenuCell(dialog, 1, 1, "Main");
    EditQJMenuCell(dialog, 1, 2, dialog.Layouts().front()->name);
    dialog.SelectPartitionItem(0);
    ASSERT_NE(dialog.CurrentPartition(), nullptr);
}
