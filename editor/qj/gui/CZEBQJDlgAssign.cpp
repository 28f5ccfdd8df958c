// Key assignment of the QJ panel dialog: functions, sources and
// destinations from the trees' drag list, the working view and the device
// pickers, written at the current key number, which then moves on.
#include "CZEBQJDlg.h"

#include "CCfgQJ32Editor.h"
#include "CGridWidget.h"
#include "CMyPropertySheet.h"
#include "CQJPanelFaceFrame.h"
#include "CSrcDstSelKeyDlg.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "MessageBox.h"
#include "QJDeviceChoice.h"
#include "QJFunctionAssigner.h"
#include "QJKeyAssigner.h"
#include "QJKeyRules.h"
#include "QJPanelDeviceTables.h"

#include <QComboBox>

namespace
{

constexpr uint32_t kBlack = 0x000000;

// Past the last key row this gives 0, which StartAssignment refuses, so a run of assignments stops
// at the end of the grid instead of wrapping to row 1.
int NextRow(int row)
{
    return row + 1 > QJKeyRules::kKeyRows ? 0 : row + 1;
}

bool DragHolds(int kind)
{
    return TheAppData().dragKind == kind;
}

} // namespace

// Gate for the assignments in this file: it takes the partition chosen in the combo and makes it
// current. The checks come before currentPartition_ changes, so a refused assignment leaves the
// current partition as it was. Callers take null as nothing to do and show no message.
CCfgPartition* CZEBQJDlg::StartAssignment()
{
    CCfgPartition* partition = ComboPartition();
    // A soft partition's keys come from its bin; it takes none.
    if (partition == nullptr || partition->kind != 0 || currentKey_ < 1 || currentKey_ > QJKeyRules::kKeyRows)
        return nullptr;
    currentPartition_ = partition;
    ClaimComboPartition();
    return partition;
}

// Writes one function at currentKey_. False means just that the assigner refused the function; a
// drag list of another kind, or no key at the current row, gives true with nothing written, so a
// caller that stops on false carries on past those cases.
bool CZEBQJDlg::AssignFunction(const std::string& name, uint32_t code, bool advance, bool takeNext, bool show)
{
    if (!DragHolds(CVarcAppData::kDragFunctions))
        return true;
    CCfgPartition* partition = StartAssignment();
    CCfgControls* key = partition != nullptr ? partition->Control(currentKey_ - 1) : nullptr;
    if (key == nullptr)
        return true;
    const QJFunctionAssigner assigner({*model_, model_->Installation(), LayoutOf(currentMenu_),
                                       Control<QComboBox>(kPartition)->currentData().toInt(),
                                       buttonSheet_->Definitions()});
    const std::optional<QJKeyRowTexts> texts = assigner.Assign(*key, name, code);
    // The refusal returns before currentKey_ moves, so the next assignment goes to the same row.
    if (!texts)
    {
        ShowMessageBox(assigner.Refusal(code, name));
        return false;
    }
    // The written row is kept because currentKey_ may move on before FinishAssignment needs both
    // numbers.
    const int row = currentKey_;
    WriteRowTexts(row, *texts);
    if (advance)
        currentKey_ = NextRow(row);
    // Without advance the next row is the written row, so takeNext then makes no difference to
    // what is shown.
    FinishAssignment(row, advance ? currentKey_ : row, takeNext, show);
    return true;
}

void CZEBQJDlg::AssignFunctionToRange(const std::string&, uint32_t code, int count)
{
    if (currentKey_ < 1 || currentKey_ > QJKeyRules::kKeyRows || count < 1)
        return;
    // AssignFunction acts only while the drag list is marked as holding functions, so the mark is
    // set here, where no drag has taken place.
    if (count <= QJKeyRules::kKeyRows)
        TheAppData().dragKind = CVarcAppData::kDragFunctions;
    // Each successful call moves the current row on: a count of 3 from row 5 fills rows 5, 6 and 7
    // if the partition has those keys. Once the row has run off the end to 0 the remaining calls
    // do nothing, and a refusal ends the run after a single message.
    for (int repeat = 0; repeat < count; ++repeat)
        if (!AssignFunction("", code, true, true, true))
            return;
}

int CZEBQJDlg::KeyRowLimit() const
{
    return QJKeyRules::kKeyRows;
}

void CZEBQJDlg::AssignSource(const std::string& name, bool takeNext, bool show, bool check)
{
    if (DragHolds(CVarcAppData::kDragSources))
        AssignDevice(name, takeNext, show, check, true);
}

void CZEBQJDlg::AssignDestination(const std::string& name, bool takeNext, bool show, bool check)
{
    if (DragHolds(CVarcAppData::kDragDestinations))
        AssignDevice(name, takeNext, show, check, false);
}

// Shared body of AssignSource and AssignDestination, which test the drag kind first; this method
// does not test it. The assigner names the row to go on with, and if it wrote nothing the current
// row and the grid stay unchanged.
void CZEBQJDlg::AssignDevice(const std::string& name, bool takeNext, bool show, bool check, bool source)
{
    CCfgPartition* partition = StartAssignment();
    if (partition == nullptr)
        return;
    const QJKeyAssigner assigner(model_->Installation(), model_.get());
    const int row = currentKey_;
    const QJKeyAssigner::Result result = source ? assigner.AssignSource(*partition, row, name, check)
                                                : assigner.AssignDestination(*partition, row, name, check);
    if (!result.written)
        return;
    WriteKeyRow(row);
    currentKey_ = result.nextRow;
    FinishAssignment(row, result.nextRow, takeNext, show);
}

bool CZEBQJDlg::IsCompatible(int row, int kind) const
{
    const CCfgPartition* partition = ComboPartition();
    // Grid rows count from 1 and the partition's controls from 0; the row test keeps a header row
    // or -1 from becoming a negative index.
    const CCfgControls* key = partition != nullptr && row >= 1 ? partition->Control(row - 1) : nullptr;
    return key != nullptr && QJKeyRules::IsCompatible(*key, kind);
}

void CZEBQJDlg::WriteRowTexts(int row, const QJKeyRowTexts& texts)
{
    CGridCtrl& grid = ButtonsGrid();
    // Indexed by column less one: column 1 takes the control text, 2 the entry and 3 the optional
    // text.
    const std::string* columns[] = {&texts.control, &texts.entry, &texts.optional};
    for (int col = 1; col <= 3; ++col)
    {
        grid.SetItemText(row, col, *columns[col - 1]);
        grid.SetItemFgColour(row, col, kBlack);
    }
    RefreshKeyRow(row);
    buttonsGrid_->viewport()->update();
}

// The sheet shows the written key, or with takeNext the one the next
// assignment goes to.
void CZEBQJDlg::FinishAssignment(int row, int nextRow, bool takeNext, bool show)
{
    if (show)
        ShowAssignedRow(takeNext ? nextRow : row);
}

void CZEBQJDlg::ShowAssignedRow(int row)
{
    // Row 0, which NextRow gives after the last key, ends here and leaves the selection where it
    // was.
    if (row < 1 || row > QJKeyRules::kKeyRows)
        return;
    CGridCtrl& grid = ButtonsGrid();
    grid.ResetSelectedRange();
    grid.SetSelectedRange(row, 1, row, 3);
    SelectKeyRow(row);
    grid.SetFocusCell(row, 1);
    grid.EnsureVisible(row, 1);
    buttonsGrid_->viewport()->update();
    faceFrame_->update();
}

void CZEBQJDlg::OnPanelLButtonUp(unsigned, QPoint point)
{
    if (TheAppData().dropPending == 0 || ComboPartition() == nullptr)
        return;
    // The point arrives in the parent's coordinates, while the geometries tested below are in the
    // dialog's own.
    const QPoint local = parentWidget() != nullptr ? mapFrom(parentWidget(), point) : point;
    if (faceFrame_->geometry().contains(local))
    {
        // The face is hit-tested from the inside of the frame's border: with a border of 2 pixels,
        // frame point (12, 12) becomes (10, 10).
        DropOnFace(faceFrame_->mapFrom(this, local) - faceFrame_->contentsRect().topLeft());
        return;
    }
    if (!buttonsGrid_->geometry().contains(local))
        return;
    // Cells are found from the viewport's origin, not the grid widget's, whose frame would
    // otherwise shift the point.
    const QPoint inGrid = buttonsGrid_->viewport()->mapFrom(this, local);
    DropOnRow(ButtonsGrid().GetCellFromPt(inGrid).row);
    buttonsGrid_->setFocus();
}

void CZEBQJDlg::DropOnFace(QPoint point)
{
    const int index = face_.HitTest(point);
    if (index < 0 || currentMenu_ == nullptr)
        return;
    const PhysButton& key = face_.Keys()[static_cast<size_t>(index)];
    // A face key whose partition is not in the combo yields -1 and counts as a navigation key.
    const int item = Control<QComboBox>(kPartition)->findData(key.partition);
    if (item < 0)
    {
        ShowMessageBox(kNavigationKeyDrop);
        return;
    }
    // The key's partition has to be chosen first, since the soft test below and DropOnRow both
    // work on the chosen one.
    SelectPartitionItem(item);
    if (currentPartition_ != nullptr && currentPartition_->kind != 0)
        ShowMessageBox(kSoftKeyDrop);
    else if (key.keyNumber >= 1 && key.keyNumber <= QJKeyRules::kKeyRows)
    {
        // DropOnRow prefers the selected range to the row it is given, so the selection is first
        // narrowed to this key; an older selection would otherwise steer the drop.
        SelectKeyRows(key.keyNumber, key.keyNumber);
        DropOnRow(key.keyNumber);
    }
}

void CZEBQJDlg::DropOnRow(int row)
{
    const CVarcAppData& drag = TheAppData();
    if (ComboPartition() == nullptr)
        return;
    // Without a selection the drop goes from the row under the point.
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    const int first = range.IsValid() ? range.GetMinRow() : -1;
    const int last = range.IsValid() ? range.GetMaxRow() : -1;
    const QJKeyRules::DropPlan plan =
        QJKeyRules::PlanDrop(first, last, row, static_cast<int>(drag.draggedTexts.size()), ButtonsGrid().GetRowCount());
    // The copies below run this many places into the dragged texts, so the plan must not ask for
    // more names than were dragged.
    const auto count = static_cast<size_t>(plan.namesPerPass);
    const std::vector<std::string> names(drag.draggedTexts.begin(), drag.draggedTexts.begin() + count);
    std::vector<uint32_t> codes(drag.draggedItemData.begin(),
                                drag.draggedItemData.begin() + std::min(count, drag.draggedItemData.size()));
    // The dragged codes may be fewer than the names; 3 names with 2 codes give the third name code
    // 0, which keeps the indexing in DropFunctionPass in range.
    codes.resize(count, 0);
    currentKey_ = plan.startRow;
    // A current row of -1 ends the drop early. The row is shown only for the last planned pass, so
    // the selection does not jump about between passes.
    for (int pass = 0; pass < plan.passes && currentKey_ != -1; ++pass)
    {
        const bool lastPass = pass == plan.passes - 1;
        if (drag.dragKind == CVarcAppData::kDragFunctions)
            DropFunctionPass(names, codes, lastPass);
        else if (drag.dragKind == CVarcAppData::kDragSources || drag.dragKind == CVarcAppData::kDragDestinations)
            DropDevicePass(names, drag.dragKind == CVarcAppData::kDragSources, lastPass);
    }
}

// Each name goes to the next key that accepts it, once the key at the
// current row does.
void CZEBQJDlg::DropDevicePass(const std::vector<std::string>& names, bool sources, bool show)
{
    CCfgPartition* partition = StartAssignment();
    if (partition == nullptr)
        return;
    const int first = currentKey_;
    const QJKeyAssigner::Result result =
        QJKeyAssigner(model_->Installation(), model_.get()).Drop(*partition, first, names, sources);
    // Rows that were skipped are rewritten too: if two names land on rows 4 and 6, rows 4 to 6 are
    // refreshed.
    for (int row = first; row <= result.lastRow; ++row)
        WriteKeyRow(row);
    buttonsGrid_->viewport()->update();
    currentKey_ = result.nextRow;
    if (show && result.written)
        ShowAssignedRow(result.lastRow);
}

void CZEBQJDlg::DropFunctionPass(const std::vector<std::string>& names, const std::vector<uint32_t>& codes, bool show)
{
    // The result is ignored, so a refused function does not end the pass: if the second of three
    // is refused at row 6, the third is tried at row 6.
    for (size_t index = 0; index < names.size(); ++index)
        AssignFunction(names[index], codes[index], true, false, show && index + 1 == names.size());
}

void CZEBQJDlg::OpenDevicePicker(int kind)
{
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    // The current texts are read from the grid for a single key row; a selection over several rows
    // shows "Various" instead.
    const bool single = range.GetMinRow() == range.GetMaxRow() && range.GetMinRow() >= 1;
    const std::string entry = single ? ButtonsGrid().GetItemText(range.GetMinRow(), 2) : "Various";
    const std::string function = single ? ButtonsGrid().GetItemText(range.GetMinRow(), 1) : "Various";
    const CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (currentMenu_ == nullptr || panel == nullptr)
        return;
    const bool sources = kind == QJDeviceChoice::kSource;
    const QJPanelDeviceTables tables(*panel);
    CSrcDstSelKeyDlg picker(tables, kind, this);
    picker.setWindowTitle(QString::fromStdString(QJDeviceChoice::PickerTexts(kind).caption));
    picker.SetLabels(
        "Current Entry:", sources ? "Source Filter:" : "Dest. Filter:", "Current Function:", "New Function:");
    picker.SetTexts(entry, function, "");
    picker.SetMatchMode(TheSettings().filterByAbs);
    if (picker.DoModal() == IDOK)
    {
        // The filter choice is kept on OK alone, and the settings file is written just when the
        // choice changed and a document is open.
        if (picker.MatchMode() != TheSettings().filterByAbs)
        {
            TheSettings().filterByAbs = picker.MatchMode();
            if (CVarcDoc* document = CVarcDoc::TheDocument())
                document->WriteSettingsFile();
        }
        AssignPicked(picker.Results(), sources);
    }
    setFocus();
}

// The picked names go in like a drop on the selection, without the check.
void CZEBQJDlg::AssignPicked(const std::vector<std::string>& names, bool sources)
{
    TheAppData().dragKind = sources ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    const int first = range.GetMinRow();
    const QJKeyRules::DropPlan plan = QJKeyRules::PlanDrop(first, range.GetMaxRow(), first,
                                                           static_cast<int>(names.size()), ButtonsGrid().GetRowCount());
    currentKey_ = plan.startRow;
    // A name that is not written leaves the current row alone, so the next name is tried on the
    // same key. Once the row is out of range StartAssignment turns the remaining names away.
    for (int pass = 0; pass < plan.passes; ++pass)
        for (int index = 0; index < plan.namesPerPass; ++index)
        {
            const bool show = pass == plan.passes - 1 && index == plan.namesPerPass - 1;
            AssignDevice(names[static_cast<size_t>(index)], false, show, false, sources);
        }
}

// A device double-clicked in an attribute page's picker is assigned at
// once by the working view, as a tree's double click is.
void CZEBQJDlg::RouteDeviceChoices()
{
    // The view is looked up at the time of the choice, by climbing the parents to the nearest
    // CWorkingView; without one above the dialog the choice is dropped.
    const auto route = [this](int kind, const std::string& name)
    {
        for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget())
        {
            if (auto* view = dynamic_cast<CWorkingView*>(widget))
            {
                if (kind == QJDeviceChoice::kSource)
                    view->AssignSource(name);
                else
                    view->AssignDestination(name);
                return;
            }
        }
    };
    // The three pages share one route, and the button sheet must already exist when it is set.
    buttonSheet_->DefaultPage().SetDeviceRoute(route);
    buttonSheet_->ComboPage().SetDeviceRoute(route);
    buttonSheet_->PresetPage().SetDeviceRoute(route);
}
