/*
 * Shows the label sheet in a table widget and turns button, combo and font choices into changes of
 * the sheet. The sheet is the model: each edit first copies the widget's selection into its grid,
 * then changes the grid, then redraws the widget from it. The shared print table is read when the
 * dialog opens, to bring back earlier formats, and written only on OK.
 */
#include "CEditLabel.h"

#include "DialogService.h"
#include "GridPaintHelpers.h"
#include "LabelFontArgs.h"
#include "LabelPrintTable.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace
{
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name:", {7, 8, 62, 10}},
    {ControlKind::Edit, CEditLabel::kDeviceName, "", {70, 6, 150, 13}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Device Type:", {232, 8, 62, 10}},
    {ControlKind::Edit, CEditLabel::kDeviceType, "", {295, 6, 100, 13}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Labels:", {7, 26, 40, 10}},
    {ControlKind::ListView, CEditLabel::kLabels, "", {16, 38, 453, 176}},
    {ControlKind::Static, IDC_STATIC, "Change Selected Cell Background:", {16, 222, 160, 10}},
    {ControlKind::ComboBox,
     CEditLabel::kBackgroundList,
     "",
     {16, 236, 104, 40},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::PushButton, CEditLabel::kBlack, "Black", {16, 236, 50, 14}},
    {ControlKind::PushButton, CEditLabel::kWhite, "White", {70, 236, 50, 14}},
    {ControlKind::PushButton, CEditLabel::kChangeFont, "Change Font", {140, 236, 60, 14}},
    {ControlKind::CheckBox, CEditLabel::kPrintSelection, "Print Selection", {220, 238, 80, 10}},
    {ControlKind::PushButton, IDOK, "OK", {362, 286, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {419, 286, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Edit Labels for Printing", 486, 310, kControls};

int Pixels(int twips)
{
    // Rounds up, so that a partial pixel still counts, and never gives less than one pixel: 30
    // twips make 2, 31 make 3, and 0 makes 1.
    return std::max(1, (twips + CEditLabel::kTwipsPerPixel - 1) / CEditLabel::kTwipsPerPixel);
}
} // namespace

CEditLabel::CEditLabel(LabelPanel panel, QWidget* parent) : CDialog(kResourceId, parent), panel_(std::move(panel))
{
    Build(kTemplate);
    table_ = Control<QTableWidget>(kLabels);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    // Qt otherwise enforces a larger minimum that depends on the style, and rows or columns
    // narrower than that would not get the sheet's size.
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->horizontalHeader()->setMinimumSectionSize(1);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setWordWrap(false);
    backgrounds_ = Control<QComboBox>(kBackgroundList);
    // activated comes only from a choice by the user, so the handler can reset the index without
    // calling itself again.
    connect(backgrounds_, &QComboBox::activated, this, [this] { OnBackgroundComboChange(); });
    connect(Control<QCheckBox>(kPrintSelection), &QCheckBox::clicked, this, [this] { OnPrintSelection(); });
}

bool CEditLabel::OnInitDialog()
{
    CDialog::OnInitDialog();
    LayoutLabels();
    const LabelPrintTable& table = LabelPrintTable::Instance();
    // The labels are laid out before the formats are restored, and a width of 0 means there are
    // none to restore. ShowGrid runs again because LayoutLabels filled the widget before the
    // restore.
    if (table.columnWidth != 0)
        sheet_.RestoreCellFormats(table);
    ShowGrid();
    return true;
}

void CEditLabel::LayoutLabels()
{
    backgrounds_->clear();
    backgrounds_->addItems({QStringLiteral("Black"), QStringLiteral("White")});
    backgrounds_->setCurrentIndex(-1);
    Control<QLineEdit>(kDeviceType)->setText(ToQText(panel_.model));
    Control<QLineEdit>(kDeviceName)->setText(ToQText(panel_.deviceName));
    sheet_.LayoutLabels(panel_);
    ShowGrid();
}

void CEditLabel::OnCommand(int id)
{
    if (id == kBlack)
        ApplyBackground("Black");
    else if (id == kWhite)
        ApplyBackground("White");
    else if (id == kChangeFont)
        OnChangeFont();
}

void CEditLabel::OnOK()
{
    const bool printSelection = Control<QCheckBox>(kPrintSelection)->isChecked();
    // Collected before the base class ends the dialog. This is the one place where the dialog
    // writes the shared table.
    sheet_.CollectPrintTable(LabelPrintTable::Instance(), panel_.model, printSelection,
                             CLabelSheet::UsesSmallFont(panel_));
    CDialog::OnOK();
}

void CEditLabel::TakeSelection()
{
    CMSFlexGrid& grid = sheet_.Grid();
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    // Without a selection the current cell stands in; Qt reports -1 when there is none, which
    // becomes row 0, column 0.
    if (ranges.isEmpty())
    {
        const int row = std::max(table_->currentRow(), 0);
        const int col = std::max(table_->currentColumn(), 0);
        grid.SetRow(row);
        grid.SetCol(col);
        return;
    }
    // Contiguous selection mode allows a single rectangle, so the first range is the whole
    // selection. Its top left becomes the current cell and its bottom right the selection end.
    const QTableWidgetSelectionRange& range = ranges.front();
    grid.SetRow(range.topRow());
    grid.SetCol(range.leftColumn());
    grid.SetRowSel(range.bottomRow());
    grid.SetColSel(range.rightColumn());
}

void CEditLabel::ApplyBackground(const std::string& word)
{
    TakeSelection();
    sheet_.ApplyBackground(word);
    ShowGrid();
}

void CEditLabel::OnBackgroundComboChange()
{
    const int chosen = backgrounds_->currentIndex();
    ApplyBackground(chosen < 0 ? std::string() : FromQText(backgrounds_->itemText(chosen)));
    // The combo box works as a command, not as a state, so it goes back to showing no choice after
    // each use.
    backgrounds_->setCurrentIndex(-1);
}

void CEditLabel::OnChangeFont()
{
    TakeSelection();
    // The dialog starts from the font of the current cell, the top left of the selection, and
    // works on a copy; unless it ends with OK the sheet stays as it was.
    LabelFontArgs args{sheet_.CurrentFont()};
    if (RunDialog(args) == IDOK)
    {
        sheet_.ApplyFont(args.font);
        ShowGrid();
    }
    UpdateData(true);
}

void CEditLabel::OnPrintSelection()
{
    TakeSelection();
    sheet_.RecordPrintSelection(Control<QCheckBox>(kPrintSelection)->isChecked());
}

void CEditLabel::ShowCell(int row, int col)
{
    const CMSFlexGrid::Cell& cell = sheet_.Grid().At(row, col);
    QTableWidgetItem* item = table_->item(row, col);
    // Items are created on first need and reused on later redraws; the table owns them once they
    // are set.
    if (!item)
        table_->setItem(row, col, item = new QTableWidgetItem);
    item->setText(ToQText(cell.text));
    item->setTextAlignment(cell.alignment == CMSFlexGrid::kAlignCentre ? Qt::AlignCenter
                                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    item->setBackground(ToQColor(cell.backColour));
    item->setForeground(ToQColor(cell.foreColour));
    QFont font(ToQText(cell.fontName));
    // The sign of the size is dropped and the result kept at 1 or more, because Qt rejects point
    // sizes of zero or less.
    font.setPointSizeF(std::max(1.0, static_cast<double>(std::fabs(cell.fontSize))));
    font.setBold(cell.bold);
    font.setItalic(cell.italic);
    font.setUnderline(cell.underline);
    font.setStrikeOut(cell.strikeThrough);
    item->setFont(font);
}

void CEditLabel::ShowGrid()
{
    const CMSFlexGrid& grid = sheet_.Grid();
    // The counts come first, since Qt ignores sizes and items for rows and columns that do not
    // exist yet.
    table_->setRowCount(grid.GetRows());
    table_->setColumnCount(grid.GetCols());
    for (int row = 0; row < grid.GetRows(); ++row)
        table_->setRowHeight(row, Pixels(grid.GetRowHeight(row)));
    for (int col = 0; col < grid.GetCols(); ++col)
        table_->setColumnWidth(col, Pixels(grid.GetColWidth(col)));
    for (int row = 0; row < grid.GetRows(); ++row)
        for (int col = 0; col < grid.GetCols(); ++col)
            ShowCell(row, col);
}
