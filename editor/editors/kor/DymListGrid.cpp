#include "DymListGrid.h"

#include "CDymList.h"
#include "CGridCtrl.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>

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
// A header cell draws its edges and its margins beside its text; the text
// rectangle also ends a pixel inside the column.
constexpr int kHeaderEdges = 3;
// Every header text takes two lines at most.
constexpr int kHeaderLines = 2;

int WidestLine(const QFontMetrics& metrics, const QStringList& lines)
{
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int HeaderWidth(const QFontMetrics& metrics, const std::string& text, int margin)
{
    return WidestLine(metrics, QString::fromLatin1(text.c_str()).split('\n')) + 2 * margin + kHeaderEdges;
}

// The corner text breaks at the blanks between its words onto the header
// row's second line where the row labels are narrower than the whole text;
// the blanks around it stay with its first and last words.
int CornerWidth(const QFontMetrics& metrics, const std::string& text, int margin)
{
    const QString corner = QString::fromLatin1(text.c_str());
    QStringList words = corner.trimmed().split(' ', Qt::SkipEmptyParts);
    if (!words.isEmpty())
    {
        const qsizetype leading = corner.indexOf(words.front());
        words.front().prepend(corner.left(leading));
        words.back().append(corner.mid(corner.lastIndexOf(words.back()) + words.back().size()));
    }
    return WidestLine(metrics, words) + 2 * margin + kHeaderEdges;
}

int WidestRowLabel(const CDymList& list, const QFontMetrics& metrics)
{
    int widest = 0;
    for (int row = 1; row <= list.EntryCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(list.RowLabel(row).c_str())));
    return widest + kCellPadding;
}

int HeaderMargin(const CGridCtrl& grid)
{
    return static_cast<int>(grid.GetDefaultCell(true, false)->GetMargin());
}

LogFont HeaderFont(const CGridCtrl& grid)
{
    LogFont header;
    if (const LogFont* font = grid.GetItemFont(0, 0))
        header = *font;
    header.font.setPixelSize(kHeaderFontHeight);
    header.font.setWeight(QFont::Bold);
    return header;
}

// The columns as wide as their header texts, the label column also as its
// widest row label.
std::array<int, CDymList::kColumns> ColumnWidths(const CDymList& list, const CGridCtrl& grid)
{
    const QFontMetrics metrics(HeaderFont(grid).font);
    const int margin = HeaderMargin(grid);
    std::array<int, CDymList::kColumns> widths{};
    widths[0] =
        std::max(CornerWidth(metrics, list.Header(0), margin), WidestRowLabel(list, QFontMetrics(grid.GetFont())));
    for (int column = 1; column < CDymList::kColumns; ++column)
        widths[column] = HeaderWidth(metrics, list.Header(column), margin);
    return widths;
}

// The header cells in bold, the header row two lines high.
void SetHeader(const CDymList& list, CGridCtrl& grid)
{
    const LogFont header = HeaderFont(grid);
    for (int column = 0; column < CDymList::kColumns; ++column)
    {
        grid.SetItemText(0, column, list.Header(column));
        grid.SetItemFont(0, column, &header);
        grid.SetItemBkColour(0, column, kHeaderBack);
        grid.SetItemFgColour(0, column, column == 0 ? kCornerText : kHeaderText);
        grid.SetItemFormat(0, column, (column > 0 ? DT_CENTER : DT_LEFT) | DT_WORDBREAK);
    }
    const std::array<int, CDymList::kColumns> widths = ColumnWidths(list, grid);
    for (int column = 0; column < CDymList::kColumns; ++column)
        grid.SetColumnWidth(column, widths[column]);
    const int margin = HeaderMargin(grid);
    grid.SetRowHeight(0, kHeaderLines * QFontMetrics(header.font).height() + 2 * margin + kHeaderEdges);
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

int Width(const CDymList& list, const CGridCtrl& grid)
{
    const std::array<int, CDymList::kColumns> widths = ColumnWidths(list, grid);
    return std::accumulate(widths.begin(), widths.end(), 0);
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
