/*
 * Edits a colour table through a grid: one header row, then a row per attribute with its number,
 * its name and, for on and off, a swatch cell beside a colour name. Initialising fills the colour
 * model first, since the grid's size and choice lists come from it. Ending an edit in a name cell
 * passes the chosen name to the model and redraws that row from the model. The model carries the
 * pending choices until OK commits them.
 */
#include "CAttrbColorDlg.h"

#include "CGridCellComboColor.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"
#include "GridNotify.h"
#include "MessageBox.h"
#include "XButton.h"

#include <algorithm>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, CAttrbColorDlg::kSetDefaults, "Set Factory Defaults", {7, 283, 90, 16}},
    {ControlKind::PushButton, IDOK, "OK", {300, 283, 60, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {366, 283, 60, 16}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"QJ32 Default Attribute Colors", 433, 306, kControls};
constexpr DialogRect kGridRect{7, 7, 419, 270};

// Red is the low byte: E0 blue, FF green and FF red make the light yellow.
constexpr uint32_t kLightYellow = 0xE0FFFF;
constexpr uint32_t kRowNumberText = 0x8E3838;
constexpr const char* kHeaders[] = {"Row", "Attribute", " ", "Color On ", "", "Color Off "};
// Each column is as wide as its sample in the grid's font; the trailing blanks are part of the
// width.
constexpr const char* kWidthSamples[] = {"Att     ", "Attribute                               32 ",
                                         "G   ",     "GreenBlue_ Bright    ",
                                         "G   ",     "GreenBlue_ Bright    "};
constexpr int kAttributeName = 1;
constexpr int kOnName = 3;
constexpr int kOffName = 5;

} // namespace

CAttrbColorDlg::CAttrbColorDlg(QJAttributeColours& colours, QWidget* parent)
    : CDialog(kResourceId, parent), colours_(colours)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    grid_ = new CGridWidget(kGrid, this);
    grid_->setObjectName(ControlName(kGrid));
    grid_->setGeometry(DialogUnits::ToPixels(kGridRect));
}

CGridCtrl& CAttrbColorDlg::Grid()
{
    return grid_->Grid();
}

bool CAttrbColorDlg::OnInitDialog()
{
    Grid().SetOwner(this);
    colours_.Fill();
    SetupGrid();
    Control(kSetDefaults)->setProperty("text", colours_.PanelMode() ? "Set Global Defaults" : "Set Factory Defaults");
    FillGrid();
    return CDialog::OnInitDialog();
}

void CAttrbColorDlg::SetupGrid()
{
    CGridCtrl& grid = Grid();
    grid.SetColumnCount(6);
    grid.SetRowCount(colours_.RowCount() + 1);
    grid.SetFixedRowCount(1);
    const QFontMetrics metrics(grid_->font());
    std::list<SColorAndName> choices;
    for (const CFxnAccess::ColorDefinition& colour : colours_.Choices())
        choices.push_back({colour.value, colour.name.substr(0, 32)});
    for (int col = 0; col < 6; ++col)
    {
        grid.SetItemText(0, col, kHeaders[col]);
        grid.SetColumnWidth(col, metrics.horizontalAdvance(kWidthSamples[col]));
    }
    // The grid's rows are half a line taller than its font, less than the
    // cells' margins take: every row holds a whole line of text inside
    // them, so that the underscores of the names show.
    const int margin = static_cast<int>(grid.GetDefaultCell(false, false)->GetMargin());
    // The larger height wins: with text 15 high and a margin of 3, a row of 18 becomes 22.
    for (int row = 0; row < grid.GetRowCount(); ++row)
        grid.SetRowHeight(row, std::max(grid.GetRowHeight(row), metrics.height() + 2 * margin + 1));
    for (int row = 1; row < grid.GetRowCount(); ++row)
        for (const int col : {kOnName, kOffName})
        {
            grid.SetCellType(row, col, CGridCellComboColor::kClassName);
            if (auto* cell = dynamic_cast<CGridCellComboColor*>(grid.GetCell(row, col)))
                cell->SetOptions(choices);
        }
}

void CAttrbColorDlg::FillGrid()
{
    for (int row = 0; row < colours_.RowCount(); ++row)
        ShowRow(row);
    // Comes after the rows, because the column is measured by the names now in it.
    FitAttributeColumn();
    grid_->viewport()->update();
}

// The status names of the colour file run longer than the column's width
// sample: the column grows to show the longest whole.
void CAttrbColorDlg::FitAttributeColumn()
{
    CGridCtrl& grid = Grid();
    const int sampled = grid.GetColumnWidth(kAttributeName);
    grid.AutoSizeColumn(kAttributeName);
    // Sizing to the text may also narrow the column; the sampled width is the lower bound, so 200
    // sampled and 150 measured stays 200.
    grid.SetColumnWidth(kAttributeName, std::max(sampled, grid.GetColumnWidth(kAttributeName)));
}

void CAttrbColorDlg::ShowRow(int row)
{
    CGridCtrl& grid = Grid();
    // Model row 0 is grid row 1, below the header; the number shown is the grid's.
    const int gridRow = row + 1;
    const QJAttributeColours::Row& shown = colours_.RowAt(row);
    grid.SetItemText(gridRow, 0, std::to_string(gridRow));
    grid.SetItemFgColour(gridRow, 0, kRowNumberText);
    grid.SetItemData(gridRow, 0, shown.attribute.id);
    grid.SetItemText(gridRow, kAttributeName, shown.attribute.name);
    for (const bool on : {true, false})
    {
        const QJAttributeColours::Shown colour = colours_.ShownColour(row, on);
        const int nameColumn = on ? kOnName : kOffName;
        // The swatch is the cell left of the name, column 2 for on and 4 for off: no text, only
        // the colour as background.
        grid.SetItemText(gridRow, nameColumn - 1, "");
        grid.SetItemBkColour(gridRow, nameColumn - 1, colour.rgb);
        grid.SetItemText(gridRow, nameColumn, colour.name);
        grid.SetItemBkColour(gridRow, nameColumn, kLightYellow);
    }
    grid.SetItemBkColour(gridRow, kAttributeName, kLightYellow);
}

std::intptr_t CAttrbColorDlg::OnGridNotify(int, const GridNotify& notify)
{
    // Only a finished edit counts, and only in rows 1 to RowCount, which keeps the model's index
    // between 0 and RowCount - 1.
    if (notify.header.code != GVN_ENDLABELEDIT || notify.row < 1 || notify.row > colours_.RowCount())
        return 0;
    if (notify.column != kOnName && notify.column != kOffName)
        return 0;
    colours_.Choose(notify.row - 1, notify.column == kOnName, Grid().GetItemText(notify.row, notify.column));
    // Read back from the model, so that swatch and name show what it made of the choice.
    ShowRow(notify.row - 1);
    grid_->viewport()->update();
    return 0;
}

void CAttrbColorDlg::OnCommand(int id)
{
    if (id != kSetDefaults)
        return;
    // Any row may change, so the whole grid is filled again from the model.
    colours_.SetDefaults();
    FillGrid();
}

void CAttrbColorDlg::OnOK()
{
    colours_.Commit();
    EndDialog(IDOK);
}
