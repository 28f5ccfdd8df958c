#include "DymListGrid.h"

#include "CDymList.h"
#include "CGridCtrl.h"

namespace DymListGrid
{
namespace
{

constexpr uint32_t kHeaderBack = 0xC0C0C0;
constexpr uint32_t kCornerText = 0x0000B6;
constexpr uint32_t kHeaderText = 0x640000;
constexpr uint32_t kLabelBack = 0xDCDCDC;
constexpr uint32_t kCellBack = 0xFFFFFF;
constexpr int kLabelWidth = 110;
constexpr int kNameWidth = 90;

} // namespace

void Show(const CDymList& list, CGridCtrl& grid)
{
    grid.SetRowCount(list.EntryCount() + 1);
    grid.SetColumnCount(CDymList::kColumns);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int column = 0; column < CDymList::kColumns; ++column)
    {
        grid.SetItemText(0, column, list.Header(column));
        grid.SetItemBkColour(0, column, kHeaderBack);
        grid.SetItemFgColour(0, column, column == 0 ? kCornerText : kHeaderText);
    }
    grid.SetColumnWidth(0, kLabelWidth);
    grid.SetColumnWidth(1, kNameWidth);
    grid.SetColumnWidth(2, kNameWidth);
    grid.AutoSizeRow(0);
    for (int row = 1; row <= list.EntryCount(); ++row)
    {
        grid.SetItemText(row, 0, list.RowLabel(row));
        grid.SetItemBkColour(row, 0, kLabelBack);
        grid.SetItemFgColour(row, 0, kHeaderText);
        for (int column = 1; column < CDymList::kColumns; ++column)
        {
            grid.SetItemText(row, column, list.Text(row, column));
            grid.SetItemBkColour(row, column, kCellBack);
        }
    }
}

} // namespace DymListGrid
