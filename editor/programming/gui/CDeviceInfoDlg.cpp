/*
 * Runs the panel in which device descriptions are edited, programmed and saved. The list's table
 * holds the working rows, and the application's descriptions change only when SaveChanges rebuilds
 * them from it. Cell edits and programming reports arrive as messages through target_, while
 * buttons arrive through OnCommand. Work on the document goes through replaceable functions, which
 * by default look up the open document on each call. Unsaved work is tracked in two places, the
 * panel's own flag and the list's modified state, which are read and cleared together.
 */
#include "CDeviceInfoDlg.h"

#include "CDeviceInfoListCtrl.h"
#include "CPrgPanelsByAreaDlg.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWindowMessageTarget.h"
#include "Format.h"
#include "MessageBox.h"
#include "QVListRules.h"

namespace
{

constexpr DialogRect kListRect{7, 7, 626, 200};
constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, IDOK, "Save Changes", {7, 214, 110, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {123, 214, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kProgramChanged, "Program Changed Devices", {239, 214, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kProgramSelected, "Program Selected Devices", {355, 214, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kProgramByArea, "Program Devices By Area", {471, 214, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kDeleteSelected, "Delete Selected Devices", {7, 232, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kDeleteArea, "Delete Device Area", {123, 232, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kSetArea, "Set Select. Devices Area", {239, 232, 110, 14}},
    {ControlKind::PushButton, CDeviceInfoDlg::kClearArea, "Clear Select. Devices Area", {355, 232, 110, 14}},
};
constexpr DialogTemplate kTemplate{"Devices Info", 640, 252, kControls};

// A cell number packs the row into bits 16 to 31 and the column into the low 8 bits: 0x00020003 is
// row 2, column 3.
int RowOf(std::uintptr_t cell)
{
    return static_cast<int>((cell >> 16) & 0xFFFF);
}

int ColumnOf(std::uintptr_t cell)
{
    return static_cast<int>(cell & 0xFF);
}

CVarcDoc* Document()
{
    return CVarcDoc::TheDocument();
}

} // namespace

CDeviceInfoDlg::CDeviceInfoDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    list_ = new CDeviceInfoListCtrl(this);
    list_->setObjectName(ControlName(kList));
    list_->setGeometry(DialogUnits::ToPixels(kListRect));
    // The callback captures this panel, so the target must not outlive it; target_ owns it for
    // that reason.
    target_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnMessage(message, wParam, lParam); });
    // Without an open document each device counts as offline, so ProgramOnline hands nothing on.
    isDeviceActive = [](const std::string& name)
    {
        return Document() != nullptr && Document()->dataStore.IsDeviceActive(name) != 0;
    };
    programDevices = [](const std::vector<std::string>& names)
    {
        if (Document() != nullptr)
            Document()->ProgramPanelsByArea(names);
    };
    removeDevices = [](const std::vector<std::string>& names)
    {
        if (Document() != nullptr)
            Document()->RemoveSelectedDevices(names);
    };
    saveDescriptions = []
    {
        if (Document() != nullptr)
            Document()->SaveDeviceDescriptions();
    };
    shownModel = [](const DevInfo& description)
    {
        // With no document the description's own model is shown. With one, a name the store does
        // not find gives an empty text, which stands for no row.
        if (Document() == nullptr)
            return description.model;
        const CQvlDataStore& store = Document()->dataStore;
        return store.FindDevice(description.name) >= 0 ? store.GetDeviceModel(description.name) : std::string();
    };
    // The newest panel takes over the application's pointer and so receives its programming
    // reports.
    if (CVarcApp* app = CVarcApp::Instance())
        app->deviceInfoPanel = target_.get();
}

CDeviceInfoDlg::~CDeviceInfoDlg()
{
    CVarcApp* app = CVarcApp::Instance();
    // The pointer is cleared only while it is still this panel's; a panel created later may have
    // replaced it, and must stay registered.
    if (app != nullptr && app->deviceInfoPanel == target_.get())
        app->deviceInfoPanel = nullptr;
}

bool CDeviceInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ClearChanged();
    list_->SetOwnerTarget(target_.get());
    Refresh();
    return true;
}

void CDeviceInfoDlg::Refresh()
{
    // The columns must exist before ShowRows, which fills their cells and widens the model column
    // from the width set here.
    list_->InsertColumns();
    list_->Table().Fill(TheAppData().deviceDescriptions, shownModel);
    list_->ShowRows();
}

bool CDeviceInfoDlg::IsChanged() const
{
    // Either source alone is enough, so code that settles the changes has to use ClearChanged,
    // which resets both.
    return changed_ != 0 || list_->Modified() != 0;
}

void CDeviceInfoDlg::MarkChanged()
{
    changed_ = 1;
}

void CDeviceInfoDlg::ClearChanged()
{
    changed_ = 0;
    list_->ClearModified();
}

std::intptr_t CDeviceInfoDlg::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    switch (message)
    {
    case QVListRules::kCellChanged:
        OnCellEdited(wParam);
        break;
    case QVListRules::kFillChoices:
        // The lParam is used as a pointer to the sender's vector, which is filled in place, so it
        // must stay valid until this call returns.
        OnComboItems(wParam, *reinterpret_cast<std::vector<std::string>*>(lParam));
        break;
    case kProgramResult:
        OnProgramResult(wParam, *reinterpret_cast<const std::string*>(lParam));
        break;
    case kProgramPending:
        OnProgramPending(*reinterpret_cast<const std::string*>(lParam));
        break;
    default:
        break;
    }
    return 0;
}

// A refused description is shown as it was, so that what the list shows
// is what a save would write.
void CDeviceInfoDlg::OnCellEdited(std::uintptr_t cell)
{
    const int row = RowOf(cell);
    const int column = ColumnOf(cell);
    // An empty refusal means the edit was taken. The rows are drawn again either way, since the
    // table and not the cell holds the valid text.
    const std::string refusal = list_->Table().EditCell(row, column, list_->CellText(row, column));
    list_->ShowRows();
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK);
        return;
    }
    MarkChanged();
}

void CDeviceInfoDlg::OnComboItems(std::uintptr_t cell, std::vector<std::string>& items)
{
    items = list_->Table().ComboItems(ColumnOf(cell));
}

void CDeviceInfoDlg::OnProgramResult(std::uintptr_t index, const std::string& name)
{
    const std::vector<DevInfo>& descriptions = TheAppData().deviceDescriptions;
    // The failure mark -1 has to be tested first: as an unsigned index it is larger than any size,
    // and the range check below would drop it without a message.
    if (static_cast<std::intptr_t>(index) == -1)
    {
        ShowMessageBox(Format("Device:  %s couldn't be programmed.The Operation has failed", name.c_str()), MB_OK);
        return;
    }
    if (index >= descriptions.size())
        return;
    // The index counts in the application's descriptions, not in the rows shown, which may be
    // sorted differently; the name goes along to the table for that.
    list_->Table().ShowProgramResult(name, descriptions[index]);
    list_->ShowRows();
}

void CDeviceInfoDlg::OnProgramPending(const std::string& name)
{
    list_->Table().ShowProgramPending(name);
    list_->ShowRows();
}

void CDeviceInfoDlg::OnCommand(int id)
{
    // A command that is not in this table has no effect here; a new button needs its id both here
    // and in kControls.
    static const std::pair<int, void (CDeviceInfoDlg::*)()> kHandlers[] = {
        {kProgramChanged, &CDeviceInfoDlg::OnProgramChanged}, {kProgramSelected, &CDeviceInfoDlg::OnProgramSelected},
        {kProgramByArea, &CDeviceInfoDlg::OnProgramByArea},   {kDeleteSelected, &CDeviceInfoDlg::OnDeleteSelected},
        {kDeleteArea, &CDeviceInfoDlg::OnDeleteArea},         {kSetArea, &CDeviceInfoDlg::OnSetArea},
        {kClearArea, &CDeviceInfoDlg::OnClearArea},
    };
    for (const auto& [command, handler] : kHandlers)
    {
        if (command == id)
            (this->*handler)();
    }
}

void CDeviceInfoDlg::ProgramOnline(const std::vector<std::string>& names)
{
    std::vector<std::string> online;
    // An offline device does not stop the others: of three names with one offline, the user sees
    // one message and two names go on to programDevices.
    for (const std::string& name : names)
    {
        if (isDeviceActive(name))
            online.push_back(name);
        else
            ShowMessageBox(Format("Device:  %s cannot be program.It's offline", name.c_str()), MB_OK);
    }
    if (!online.empty())
        programDevices(online);
}

void CDeviceInfoDlg::OnProgramChanged()
{
    ProgramOnline(list_->Table().RequestedNames());
}

void CDeviceInfoDlg::OnProgramSelected()
{
    ProgramOnline(list_->Table().NamesOf(list_->SelectedRows()));
}

// The area chooser in its mode; true with an area chosen. No known area,
// or OK without a choice, is refused with its message.
bool CDeviceInfoDlg::ChooseArea(int mode, std::string& area)
{
    if (list_->Table().Areas().empty())
    {
        ShowMessageBox("There are no Areas defined.", MB_OK);
        return false;
    }
    CPrgPanelsByAreaDlg chooser(mode, list_->Table().Areas(), this);
    // Leaving the chooser without OK is silent, while OK with an empty choice gets a message; both
    // return false.
    if (chooser.DoModal() != IDOK)
        return false;
    area = chooser.ChosenArea();
    if (area.empty())
        ShowMessageBox("No Area has been selected", MB_OK);
    return !area.empty();
}

void CDeviceInfoDlg::OnProgramByArea()
{
    std::string area;
    // Mode 0 opens the chooser for programming, mode 1 in OnSetArea for assigning an area.
    if (ChooseArea(0, area))
        ProgramOnline(list_->Table().NamesInArea(area));
}

void CDeviceInfoDlg::OnSetArea()
{
    std::string area;
    if (!ChooseArea(1, area))
        return;
    list_->Table().SetArea(list_->SelectedRows(), area);
    // An editor still open over a cell is dropped before the rows are drawn from the changed
    // table.
    list_->CancelInPlaceEdit();
    list_->ShowRows();
    MarkChanged();
}

// Fills rows with the selection and returns true only after a Yes. The first question is used for
// exactly one row, the second for two or more, and an empty selection gets a message instead.
bool CDeviceInfoDlg::AskAboutSelection(const char* oneRow, const char* severalRows, std::vector<int>& rows)
{
    rows = list_->SelectedRows();
    if (rows.empty())
    {
        ShowMessageBox("Select a device first", MB_OK);
        return false;
    }
    return ShowMessageBox(rows.size() == 1 ? oneRow : severalRows, MB_YESNO) == IDYES;
}

void CDeviceInfoDlg::OnClearArea()
{
    std::vector<int> rows;
    if (!AskAboutSelection("Are you sure you want to clear this device area?",
                           "Are you sure you want to clear these devices areas?", rows))
        return;
    // When the table reports that nothing was cleared, the panel is not marked as changed, so no
    // needless save question follows.
    if (!list_->Table().ClearArea(rows))
        return;
    list_->CancelInPlaceEdit();
    list_->ShowRows();
    MarkChanged();
}

void CDeviceInfoDlg::OnDeleteArea()
{
    std::vector<int> rows;
    if (!AskAboutSelection("Are you sure you want to delete this device area?",
                           "Are you sure you want to delete these devices areas?", rows))
        return;
    // As in OnClearArea, a false result leaves both the display and the changed mark alone.
    if (!list_->Table().DeleteAreasOf(rows))
        return;
    list_->CancelInPlaceEdit();
    list_->ShowRows();
    MarkChanged();
}

void CDeviceInfoDlg::OnDeleteSelected()
{
    // The names go straight to removeDevices, with no question asked here and no change to the
    // table or the changed mark.
    removeDevices(list_->Table().NamesOf(list_->SelectedRows()));
}

// The order matters: saveDescriptions takes no argument, so the rebuilt descriptions must be in
// the application's data before it runs. The changed marks are cleared last, once the save has
// been made.
void CDeviceInfoDlg::SaveChanges()
{
    list_->CancelInPlaceEdit();
    TheAppData().deviceDescriptions = list_->Table().Rebuild();
    list_->Table().ClearAreas();
    saveDescriptions();
    ClearChanged();
}

// Asks only when something is changed. Both paths return true, so the result does not tell a
// caller whether a save took place.
bool CDeviceInfoDlg::ConfirmSave()
{
    if (IsChanged() && ShowMessageBox("Do you want to save the changes?", MB_YESNO | MB_YESKEEPSWORK) == IDYES)
    {
        SaveChanges();
        return true;
    }
    list_->CancelInPlaceEdit();
    return true;
}

void CDeviceInfoDlg::ReturnToMainView()
{
    CVarcApp* app = CVarcApp::Instance();
    // Without an application there are no views to switch, and closing simply goes on.
    if (app == nullptr)
        return;
    app->BuildTabList();
    app->SelectView("mainview");
    app->FillMainTabs();
}

void CDeviceInfoDlg::OnOK()
{
    // OK saves without asking, even when nothing was changed.
    SaveChanges();
    ReturnToMainView();
    ClearChanged();
    CDialog::OnOK();
}

void CDeviceInfoDlg::OnCancel()
{
    list_->Table().ForgetRows();
    ConfirmSave();
    ReturnToMainView();
    // After a No the edits are given up, so the marks are cleared and IsChanged no longer reports
    // them.
    ClearChanged();
    CDialog::OnCancel();
}
