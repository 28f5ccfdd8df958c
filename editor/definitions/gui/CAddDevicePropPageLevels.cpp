// The level grid of the router device page.
#include "CAddDevicePropPage.h"

#include "CConfNameFormatter.h"
#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CQVListCtrl.h"
#include "CTdmPicker.h"
#include "ColumnEditor.h"
#include "LevelCodes.h"
#include "LevelMappingList.h"
#include "MessageBox.h"
#include "QVListRules.h"

#include <algorithm>
#include <set>

namespace
{

// Passed to SetUpColumns only while several devices are edited; the other case passes 0.
constexpr uint32_t kEditableCombo = 0x50200002;
using LevelMappingList::kAttributesColumn;
using LevelMappingList::kIoColumn;
using LevelMappingList::kOptionsColumn;

// Takes its argument by value because Trim edits the string in place.
std::string LeftTrimmed(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    return text;
}

} // namespace

// Rebuilds the grid from nothing: rows go first, then the columns are set up for source or
// destination, then FillLevels adds the level rows. The heading decides the editor type, a combo
// for several devices and a plain edit otherwise.
void CAddDevicePropPage::SetupLevelList()
{
    // FillLevels(false) below appends without clearing, so old rows have to be removed here.
    levels_->setRowCount(0);
    const bool several = state_.heading == CDevicePageState::kHeadingSeveral;
    LevelMappingList::SetUpColumns(*levels_, IsSource(), several ? ColumnEditor::kCombo : ColumnEditor::kEdit,
                                   several ? kEditableCombo : 0);
    FillLevels(false);
}

// Adds one row per level column of the device list. Pools and attributes are loaded into
// destPools_ and destAttributes_ before the loop, because FillLevelRow reads them from there.
// Without a device list the grid gets no rows.
void CAddDevicePropPage::FillLevels(bool clear)
{
    if (clear)
        levels_->setRowCount(0);
    CDeviceListModel* list = state_.list;
    // "$" and -1 stand for "nothing stored". Without this reset the values of the device shown
    // before would appear in the rows of the next one.
    destPools_.fill("$");
    destAttributes_.fill(-1);
    const bool oneDevice = !state_.IsNew() && !SeveralDevices() && list != nullptr;
    if (!IsSource() && oneDevice)
    {
        // The 8-character name in column 2 is the lookup key. If the model has no destination of
        // that name, the host is asked for pending values under the same name.
        const std::string name8 = list->RowText(state_.row, 2);
        const int key = state_.model->Destinations().FindKeyByName(name8);
        if (key != -1)
        {
            state_.model->GetDestTiePoolNames(key, destPools_);
            DestTiePool attributes;
            if (state_.model->GetDestAttributes(key, attributes))
                std::copy(attributes.values.begin(), attributes.values.end(), destAttributes_.begin());
        }
        else if (state_.host != nullptr)
        {
            state_.host->GetPendingTiePoolNames(name8, destPools_);
            state_.host->GetPendingAttributes(name8, destAttributes_);
        }
    }
    for (int column = CDeviceListModel::kFirstLevelColumn; list != nullptr && column < list->ColumnCount(); ++column)
        FillLevelRow(column, LeftTrimmed(list->HeaderText(column)));
    levels_->setColumnWidth(kOptionsColumn, 114);
    state_.levels.Reset();
}

// One grid row for a level column of the device list with a header.
void CAddDevicePropPage::FillLevelRow(int column, const std::string& header)
{
    // A column with a blank header gets no row, so a grid row number need not match the position
    // of its column in the device list.
    if (header.empty())
        return;
    const int row = levels_->rowCount();
    levels_->insertRow(row);
    levels_->SetCellText(row, 0, header);
    const bool oneDevice = !state_.IsNew() && !SeveralDevices();
    const std::string cell = oneDevice ? state_.list->RowText(state_.row, column) : std::string();
    // A number belongs in the I/O column. Any other text is turned into an option for a source and
    // is not shown for a destination. For a new device or several devices the cell text is empty
    // here.
    if (LevelCodes::IsNumber(cell))
        levels_->SetCellText(row, kIoColumn, cell);
    else if (IsSource())
        levels_->SetCellText(row, kOptionsColumn, LevelCodes::SourceOptionFromCell(cell));
    if (IsSource() || !oneDevice)
        return;
    const int number = LevelNumberOfRow(row);
    // Level numbers count from 1 and slots from 0: level 3 uses slot 2. If the header gives no
    // number from 1 up, the row position stands in, so row 4 uses slot 4.
    const auto slot = static_cast<size_t>((number < 1 ? row + 1 : number) - 1);
    // Both arrays have 16 slots; a row beyond them keeps its pool and attribute cells blank.
    if (slot >= destPools_.size())
        return;
    // "$" and a single space both mean no pool, and the options cell stays empty for them.
    if (destPools_[slot] != "$" && destPools_[slot] != " ")
        levels_->SetCellText(row, kOptionsColumn, destPools_[slot]);
    levels_->SetCellText(
        row, kAttributesColumn,
        LevelCodes::AttributeText(destAttributes_[slot], LevelGridRules::SignalType(*state_.model, header)));
}

// The level is looked up by the header text in column 0, not by the row's position.
int CAddDevicePropPage::LevelNumberOfRow(int row) const
{
    return LevelGridRules::LevelNumber(*state_.model, levels_->CellText(row, 0));
}

std::vector<LevelRow> CAddDevicePropPage::LevelRows() const
{
    return LevelMappingList::Rows(*levels_, IsSource());
}

// Stops at the shorter of the two, the given rows or the grid. The attributes column is written
// for destinations only.
void CAddDevicePropPage::WriteLevelRows(const std::vector<LevelRow>& rows)
{
    for (int row = 0; row < static_cast<int>(rows.size()) && row < levels_->rowCount(); ++row)
    {
        const LevelRow& level = rows[static_cast<size_t>(row)];
        levels_->SetCellText(row, kIoColumn, level.io);
        levels_->SetCellText(row, kOptionsColumn, level.options);
        if (!IsSource())
            levels_->SetCellText(row, kAttributesColumn, level.attributes);
    }
}

// wParam carries the cell, while the type behind lParam depends on the message: a list of strings
// to fill for kFillChoices, the cell's previous text for kCellChanged. Mixing up the two casts
// would be undefined behaviour.
std::intptr_t CAddDevicePropPage::OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    const LevelMappingList::Cell cell = LevelMappingList::CellOf(wParam);
    if (message == QVListRules::kFillChoices)
        FillChoices(cell.row, cell.column, *reinterpret_cast<std::vector<std::string>*>(lParam));
    else if (message == QVListRules::kCellChanged)
        OnCellChanged(cell.row, cell.column, *reinterpret_cast<const std::string*>(lParam));
    return 0;
}

// Builds the list in a fixed order: a blank entry, then for several devices the remove text and
// one copy entry per level, then the choices for the column itself. A source offers the remove and
// copy entries in the I/O column only.
void CAddDevicePropPage::FillChoices(int row, int column, std::vector<std::string>& choices)
{
    choices.assign(1, std::string());
    const bool copies = SeveralDevices() && (!IsSource() || column == kIoColumn);
    if (copies)
    {
        choices.push_back(LevelCodes::kRemoveText);
        for (int level = 0; level < levels_->rowCount(); ++level)
            choices.push_back(LevelCodes::CopyEntry(level, levels_->CellText(level, 0)));
    }
    const std::vector<std::string> more = LevelMappingList::Choices(*state_.model, *levels_, row, column, IsSource());
    choices.insert(choices.end(), more.begin(), more.end());
}

// Keeps the cells consistent after an edit. A refused number is put back to the previous text and
// ends the method, so the other cells stay as they were.
void CAddDevicePropPage::OnCellChanged(int row, int column, const std::string& previous)
{
    const std::string text = levels_->CellText(row, column);
    if (column == kIoColumn && !LevelGridRules::NumberAccepted(text))
    {
        ShowMessageBox(LevelCodes::kNumberRefused);
        levels_->SetCellText(row, column, previous);
        return;
    }
    // With several devices, an options text that begins with a digit is blanked: "3" is dropped,
    // "A3" stays.
    if (SeveralDevices() && column == kOptionsColumn && !text.empty() &&
        std::isdigit(static_cast<unsigned char>(text[0])))
        levels_->SetCellText(row, column, "");
    if (!IsSource())
    {
        // The rows are read after the blanking above, so the pool rule sees the current cells. A
        // change outside the options column is passed as row -1, and the whole set is written back
        // afterwards.
        std::vector<LevelRow> rows = LevelRows();
        LevelGridRules::ApplyPoolChoice(rows, column == kOptionsColumn ? row : -1, previous, *state_.model);
        WriteLevelRows(rows);
    }
    else if (!text.empty() && column == kIoColumn)
        levels_->SetCellText(row, kOptionsColumn, "");
    else if (!text.empty() && column == kOptionsColumn)
        levels_->SetCellText(row, kIoColumn, "");
}

// The set puts the rows in ascending order, whatever order the user selected them in. The fill
// tools and the use of front() as the topmost row depend on that.
std::vector<int> CAddDevicePropPage::SelectedLevelRows() const
{
    std::set<int> rows;
    for (const QModelIndex& index : levels_->selectionModel()->selectedRows())
        rows.insert(index.row());
    return {rows.begin(), rows.end()};
}

// Runs one grid tool on the selected rows. The TDM and crosspoint tools write their own cells; the
// others work on a copy of the I/O texts, which is written back at the end.
void CAddDevicePropPage::OnLevelTool(int id)
{
    const std::vector<int> selected = SelectedLevelRows();
    const bool tdm = id == kSelectTdm || id == kSelectTdmByBnc;
    if (selected.empty())
    {
        // An id that is none of the grid tools returns without a message.
        if (id == kAutoIncrement || id == kAutoFill || id == kGetNextCard || id == kSelectXPoint || tdm)
            ShowMessageBox(tdm ? "No Level Selected" : "No levels are selected");
        return;
    }
    if (tdm)
    {
        // The picker serves one level, so only the topmost selected row is used.
        OpenTdmPicker(selected.front(), id == kSelectTdmByBnc);
        return;
    }
    if (id == kSelectXPoint)
    {
        SelectXPoint();
        return;
    }
    std::vector<std::string> texts;
    for (int row : selected)
        texts.push_back(levels_->CellText(row, kIoColumn));
    if (id == kGetNextCard)
    {
        for (std::string& text : texts)
        {
            // A text that is not a number counts as 0. The first value without a next card returns
            // before anything is written, so all selected rows keep their numbers.
            const auto next = LevelGridRules::NextCard(LevelCodes::IsNumber(text) ? std::stoi(text) : 0);
            if (!next)
            {
                ShowMessageBox(LevelCodes::kNumberRefused);
                return;
            }
            text = std::to_string(*next);
        }
    }
    else if (id == kAutoIncrement || id == kAutoFill)
    {
        // Both tools work across rows, so a single row is refused.
        if (selected.size() == 1)
        {
            ShowMessageBox(id == kAutoFill ? "Needs more than one level to auto fill"
                                           : "Needs more than one level to auto increment");
            return;
        }
        if (id == kAutoFill)
            LevelGridRules::AutoFill(texts);
        else
            LevelGridRules::AutoIncrement(texts);
    }
    else
        return;
    // texts was built in the order of selected, so the same index joins a text to its row.
    for (size_t at = 0; at < selected.size(); ++at)
        levels_->SetCellText(selected[at], kIoColumn, texts[at]);
}

// The cell changes only if the picker ends with OK and a number other than -1.
void CAddDevicePropPage::OpenTdmPicker(int row, bool byBnc)
{
    CTdmPicker picker(this);
    for (int column = CDeviceListModel::kFirstLevelColumn;
         state_.list != nullptr && column < state_.list->ColumnCount(); ++column)
        picker.levelHeaders.push_back(state_.list->HeaderText(column));
    picker.level = row;
    picker.byBnc = byBnc;
    if (picker.DoModal() == IDOK && picker.tdmNumber != -1)
        levels_->SetCellText(row, kIoColumn, std::to_string(picker.tdmNumber));
}

// A negative row means that no level was hit, and the command is ignored.
void CAddDevicePropPage::OnLevelMenuCommand(int command, int row)
{
    if (row >= 0 && (command == kMenuSelectTdm || command == kMenuSelectTdmByBnc))
        OpenTdmPicker(row, command == kMenuSelectTdmByBnc);
}

// Writes crosspoint numbers chosen through the host into the selected rows. Without a host, or if
// the list is not closed with OK, the grid stays as it is.
void CAddDevicePropPage::SelectXPoint()
{
    std::vector<int> values;
    if (state_.host == nullptr || state_.host->RunCrosspointList(state_.IsSource() ? 7 : 8, values) != IDOK)
        return;
    if (values.empty())
    {
        ShowMessageBox("No Crosspoints are selected");
        return;
    }
    std::vector<int> selected = SelectedLevelRows();
    // A single selected row is the starting point: the selection grows downwards to one row per
    // value, cut at the end of the grid. With row 3, five values and six rows, last is min(8, 6) -
    // 1 = 5, so rows 3 to 5 are filled. A selection of several rows is kept.
    if (selected.size() == 1)
    {
        const int last = std::min(selected.front() + static_cast<int>(values.size()), levels_->rowCount()) - 1;
        levels_->SelectRange(selected.front(), last);
        selected = SelectedLevelRows();
    }
    // The count passed is the number of selected rows, since the loop below reads one text for
    // each of them.
    const std::vector<std::string> texts = LevelGridRules::CycleValues(static_cast<int>(selected.size()), values);
    for (size_t at = 0; at < selected.size(); ++at)
        levels_->SetCellText(selected[at], kIoColumn, texts[at]);
    levels_->setFocus();
}
