// The level table of the device group definition dialog: one row per level
// column of the device list, the input or output number and, for a source,
// a special source or, for a destination, a tie-line pool and an attribute.
#include "CSrcDstDeviceDefineDlg.h"

#include "CConfNameFormatter.h"
#include "CDeviceListModel.h"
#include "CQVListCtrl.h"
#include "DefinitionText.h"
#include "DeviceGroupDefineArgs.h"
#include "LevelMappingList.h"

namespace
{
using LevelMappingList::kIoColumn;
using LevelMappingList::kOptionsColumn;
} // namespace

void CSrcDstDeviceDefineDlg::SetUpLevelTable()
{
    levels_->setSelectionBehavior(QAbstractItemView::SelectRows);
    levels_->setShowGrid(true);
    LevelMappingList::SetUpColumns(*levels_, IsSources(), ColumnEditor::kEdit, 0);
    FillLevelRows();
}

// Throws away the old rows and walks the device list from its first level column to its last. With
// no list in the args the table just stays empty.
void CSrcDstDeviceDefineDlg::FillLevelRows()
{
    levels_->setRowCount(0);
    const CDeviceListModel* list = args_.list;
    for (int column = CDeviceListModel::kFirstLevelColumn; list != nullptr && column < list->ColumnCount(); ++column)
    {
        const std::string header = DefinitionText::Trimmed(list->HeaderText(column), CConfNameFormatter::trimLeading);
        // A blank header gives no row, so row numbers and list columns can drift apart.
        if (header.empty())
            continue;
        const int row = levels_->rowCount();
        levels_->insertRow(row);
        levels_->SetCellText(row, 0, header);
        levels_->SetCellText(row, kIoColumn, "");
        // The row keeps its level as the list column less one, since skipped headers make the row
        // number useless for that. A header found in column 9 stores 8, whatever row it lands in.
        levels_->item(row, 0)->setData(Qt::UserRole, column - 1);
    }
    levels_->setColumnWidth(kOptionsColumn, 114);
    args_.levels.Reset();
}

std::vector<LevelRow> CSrcDstDeviceDefineDlg::LevelRows() const
{
    return LevelMappingList::Rows(*levels_, IsSources());
}

// What lParam points to depends on the message: a vector of choices to fill, or the cell's
// previous text. Other messages are left alone, and the result is 0 throughout.
std::intptr_t CSrcDstDeviceDefineDlg::OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const LevelMappingList::Cell cell = LevelMappingList::CellOf(wParam);
    if (message == QVListRules::kFillChoices)
    {
        auto& choices = *reinterpret_cast<std::vector<std::string>*>(lParam);
        // The empty first choice lets the user blank the cell again; assign also drops anything
        // the vector held before.
        choices.assign(1, std::string());
        const std::vector<std::string> more =
            LevelMappingList::Choices(*args_.model, *levels_, cell.row, cell.column, IsSources());
        choices.insert(choices.end(), more.begin(), more.end());
    }
    else if (message == QVListRules::kCellChanged)
        OnCellEdited(cell.row, cell.column, *reinterpret_cast<const std::string*>(lParam));
    return 0;
}

void CSrcDstDeviceDefineDlg::OnCellEdited(int row, int column, const std::string& previous)
{
    if (!IsSources())
    {
        // The pool rule gets all rows, not just the edited one, so the options text of each row is
        // written back afterwards.
        std::vector<LevelRow> rows = LevelRows();
        LevelGridRules::ApplyPoolChoice(rows, row, previous, *args_.model);
        for (int at = 0; at < static_cast<int>(rows.size()); ++at)
            levels_->SetCellText(at, kOptionsColumn, rows[static_cast<size_t>(at)].options);
        return;
    }
    // For a source, the input number and the special source exclude each other: filling one
    // empties the other. An emptied cell stops here, or clearing one would wipe its counterpart
    // too.
    if (levels_->CellText(row, column).empty())
        return;
    if (column == kIoColumn)
        levels_->SetCellText(row, kOptionsColumn, "");
    else if (column == kOptionsColumn)
        levels_->SetCellText(row, kIoColumn, "");
}
