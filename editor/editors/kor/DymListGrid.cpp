#include "DymListGrid.h"

#include "CDymList.h"
#include "CGridCtrl.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace DymListGrid
{
namespace
{

constexpr uint32_t kHeaderBack = 0xC0C0C0;
constexpr uint32_t kCornerText = 0x0000B6;
constexpr uint32_t kHeaderText = 0x640000;
constexpr uint32_t kLabelBack = 0xDCDCDC;
constexpr uint32_t kCellBack = 0xFFFFFF;
constexpr int kHeaderFontHeight = 13;
// Room in a cell beside its text.
constexpr int kCellPadding = 10;

// The widest line of a header text, with a blank on either side.
int HeaderWidth(const QFontMetrics& metrics, const std::string& text)
{
    int widest = 0;
    for (const QString& line : QString::fromLatin1(text.c_str()).split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(' ' + line + ' '));
    return widest + kCellPadding;
}

int WidestRowLabel(const CDymList& list, const QFontMetrics& metrics)
{
    int widest = 0;
    for (int row = 1; row <= list.EntryCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(list.RowLabel(row).c_str())));
    return widest + kCellPadding;
}

// The header cells in bold; the columns as wide as their header texts
// (the label column also as its widest row label) and the header row two
// lines high.
void SetHeader(const CDymList& list, CGridCtrl& grid)
{
    LogFont header;
    if (const LogFont* font = grid.GetItemFont(0, 0))
        header = *font;
    header.font.setPixelSize(kHeaderFontHeight);
    header.font.setWeight(QFont::Bold);
    for (int column = 0; column < CDymList::kColumns; ++column)
    {
        grid.SetItemText(0, column, list.Header(column));
        grid.SetItemFont(0, column, &header);
        grid.SetItemBkColour(0, column, kHeaderBack);
        grid.SetItemFgColour(0, column, column == 0 ? kCornerText : kHeaderText);
        if (column > 0)
            grid.SetItemFormat(0, column, DT_CENTER | DT_WORDBREAK);
    }
    const QFontMetrics metrics(header.font);
    grid.SetColumnWidth(
        0, std::max(HeaderWidth(metrics, list.Header(0)), WidestRowLabel(list, QFontMetrics(grid.GetFont()))));
    for (int column = 1; column < CDymList::kColumns; ++column)
        grid.SetColumnWidth(column, HeaderWidth(metrics, list.Header(column)));
    grid.SetRowHeight(0, 2 * metrics.height() + kCellPadding);
}

} // namespace

void Show(const CDymList& list, CGridCtrl& grid)
{
    grid.SetRowCount(list.EntryCount() + 1);
    grid.SetColumnCount(CDymList::kColumns);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    SetHeader(list, grid);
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
    grid.ExpandLastColumn();
}

bool Shows(const CDymList& list, const CGridCtrl& grid)
{
    if (grid.GetRowCount() != list.EntryCount() + 1 || grid.GetColumnCount() != CDymList::kColumns)
        return false;
    for (int column = 0; column < CDymList::kColumns; ++column)
        if (grid.GetItemText(0, column) != list.Header(column))
            return false;
    for (int row = 1; row <= list.EntryCount(); ++row)
    {
        if (grid.GetItemText(row, 0) != list.RowLabel(row))
            return false;
        for (int column = 1; column < CDymList::kColumns; ++column)
            if (grid.GetItemText(row, column) != list.Text(row, column))
                return false;
    }
    return true;
}

} // namespace DymListGrid
