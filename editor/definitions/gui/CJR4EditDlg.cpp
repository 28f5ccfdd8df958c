/*
 * Connects the controls of the controller editor to a CJR4EditSession, which holds the model being
 * edited and the row tables that both lists show. Open loads the session and ShowSession copies it
 * to the controls. Text typed into the number fields reaches the session only through ReadNumbers,
 * so storing, saving, OK and the tie-line dialog call it first. The row commands change the
 * session's tables and then show again what depends on them. List keys and double clicks are
 * turned into button ids and take the same way through OnCommand as the buttons.
 */
#include "CJR4EditDlg.h"

#include "CChassisTableList.h"
#include "CLevelListCtrl.h"
#include "CPortsEditDlg.h"
#include "CRouterListCtrl.h"
#include "CSNMPConfigDlg.h"
#include "CSalvoEditDlg.h"
#include "CSysLogServrNameDlg.h"
#include "CTielinesEditDlg.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "JR4ListRows.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <map>

namespace
{

using Style = unsigned;
constexpr Style kNumber = ControlStyle::kNumber;
constexpr Style kOneLine = ControlStyle::kCenterVertical;

// The hidden edits have to stay in this table, because ShowNumber and ReadNumbers look up every id
// of kNumberIds, kDiscInput and kMmDiscOutput included. "Max Levels" is read-only as its number
// comes from the session.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "MX Router Properties", {7, 4, 262, 34}},
    // Each label ends a few units before its field, so that its text never
    // runs into the field's frame.
    {ControlKind::Static, IDC_STATIC, "Max Inputs", {12, 17, 46, 12}, kOneLine},
    {ControlKind::Edit, CJR4EditDlg::kMaxInputs, "", {62, 17, 30, 12}, kNumber},
    {ControlKind::Static, IDC_STATIC, "Max Outputs", {97, 17, 52, 12}, kOneLine},
    {ControlKind::Edit, CJR4EditDlg::kMaxOutputs, "", {153, 17, 30, 12}, kNumber},
    {ControlKind::Static, IDC_STATIC, "Max Levels", {188, 17, 46, 12}, kOneLine},
    {ControlKind::Edit, CJR4EditDlg::kMaxLevels, "", {238, 17, 26, 12}, ControlStyle::kReadOnly},
    {ControlKind::GroupBox, IDC_STATIC, "Partyline Properites", {275, 4, 164, 34}},
    {ControlKind::Static, IDC_STATIC, "Max Outputs", {280, 17, 52, 12}, kOneLine},
    {ControlKind::Edit, CJR4EditDlg::kPartylineMaxOutputs, "", {336, 17, 26, 12}, kNumber},
    {ControlKind::Static, IDC_STATIC, "Max Panels", {367, 17, 46, 12}, kOneLine},
    {ControlKind::Edit, CJR4EditDlg::kPartylineMaxPanels, "", {417, 17, 20, 12}, kNumber},
    {ControlKind::GroupBox,
     IDC_STATIC,
     "Save these controls in case we need them again",
     {7, 300, 200, 30},
     ControlStyle::kHidden},
    {ControlKind::Static, IDC_STATIC, "Disc Input", {14, 314, 36, 10}, ControlStyle::kHidden},
    {ControlKind::Edit, CJR4EditDlg::kDiscInput, "", {52, 312, 36, 12}, ControlStyle::kHidden | kNumber},
    {ControlKind::Static, IDC_STATIC, "MM Disc Output", {94, 314, 50, 10}, ControlStyle::kHidden},
    {ControlKind::Edit, CJR4EditDlg::kMmDiscOutput, "", {146, 312, 36, 12}, ControlStyle::kHidden | kNumber},
    {ControlKind::PushButton, IDOK, "OK", {445, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {445, 24, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kSave, "Save", {445, 41, 50, 14}},
    {ControlKind::GroupBox, IDC_STATIC, "Routers", {7, 42, 488, 108}},
    {ControlKind::GroupBox, CJR4EditDlg::kRouterFrame, "", {12, 50, 420, 96}},
    {ControlKind::PushButton, CJR4EditDlg::kAddRouter, "&Add", {440, 58, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kDeleteRouter, "&Delete", {440, 76, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kEditRouter, "&Edit", {440, 94, 50, 14}},
    {ControlKind::GroupBox, IDC_STATIC, "Levels", {7, 154, 488, 118}},
    {ControlKind::GroupBox, CJR4EditDlg::kLevelFrame, "", {12, 162, 420, 106}},
    {ControlKind::PushButton, CJR4EditDlg::kAddLevel, "&Add", {440, 170, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kDeleteLevel, "&Delete", {440, 188, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kEditLevel, "&Edit", {440, 206, 50, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kTieLines, "Tie Lines", {7, 278, 60, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kSalvos, "Salvos", {72, 278, 60, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kSerialPorts, "Serial Ports", {137, 278, 60, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kHardwareProfile, "Hardware Profile", {202, 278, 72, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kSnmp, "SNMP", {279, 278, 60, 14}},
    {ControlKind::PushButton, CJR4EditDlg::kSysLogServer, "SysLog Server", {344, 278, 60, 14}},
    {ControlKind::Static,
     IDC_STATIC,
     "Data edited here will not appear in other editors until it is saved",
     {7, 298, 300, 10}},
};
// The rightmost buttons end at 445 + 50 = 495 units, which leaves a margin of 7 in the width of
// 502. The last visible text ends at 298 + 10 = 308 of 312.
constexpr DialogTemplate kTemplate{"", 502, 312, kControls};

// The position in this array is the index into session_.numbers. Reordering it without the
// session's field constants would show and store numbers under the wrong label.
constexpr std::array<int, CJR4EditSession::kNumberCount> kNumberIds{
    CJR4EditDlg::kMaxInputs,         CJR4EditDlg::kMaxOutputs,   CJR4EditDlg::kMaxLevels,
    CJR4EditDlg::kDiscInput,         CJR4EditDlg::kMmDiscOutput, CJR4EditDlg::kPartylineMaxOutputs,
    CJR4EditDlg::kPartylineMaxPanels};

} // namespace

// The lists take references to the session's row tables, so session_ has to be constructed before
// them. The order of the member declarations in the class ensures that, not the order written
// here.
CJR4EditDlg::CJR4EditDlg(QWidget* parent)
    : CDialog(kResourceId, parent), routerList_(new CRouterListCtrl(session_.Routers(), this)),
      levelList_(new CLevelListCtrl(session_.Levels(), this))
{
    Build(kTemplate);
    PlaceList(*routerList_, kRouterFrame);
    PlaceList(*levelList_, kLevelFrame);
    routerList_->installEventFilter(this);
    levelList_->installEventFilter(this);
    // The table widget gets its mouse events through the viewport and its key events itself, so
    // eventFilter has to watch both objects of each list.
    routerList_->viewport()->installEventFilter(this);
    levelList_->viewport()->installEventFilter(this);
}

// Inside the frame, less 10 pixels at the sides and the bottom and 20 at
// the top.
void CJR4EditDlg::PlaceList(QWidget& list, int frameId)
{
    // A frame of 400 by 100 pixels gives a list of 380 by 70: 10 is lost on each side, 20 at the
    // top and 10 at the bottom.
    const QRect frame = Control(frameId)->geometry();
    list.setGeometry(frame.adjusted(10, 20, -10, -10));
    // The list and its frame overlap, so the list is brought to the front to be drawn over the
    // group box and to receive the mouse.
    list.raise();
}

bool CJR4EditDlg::OnInitDialog()
{
    Control(kMaxInputs)->setFocus();
    session_.changed = 0;
    session_.oldFormat = 0;
    TheAppData().lastEditedRouterName.clear();
    return true;
}

int CJR4EditDlg::Open(const std::string& name, int selector, bool setModel)
{
    Control(kMaxInputs)->setFocus();
    const int loaded = session_.Open(name, selector, setModel);
    ShowSession();
    return loaded;
}

void CJR4EditDlg::ShowSession()
{
    for (int field = 0; field < CJR4EditSession::kNumberCount; ++field)
        ShowNumber(field);
    // Row numbers of the tables shown before mean nothing after a load, so both lists start
    // without a selection.
    routerList_->Refresh(-1);
    levelList_->Refresh(-1);
}

void CJR4EditDlg::ShowNumber(int field)
{
    Control<QLineEdit>(kNumberIds[static_cast<size_t>(field)])
        ->setText(FromWin1252(session_.numbers[static_cast<size_t>(field)]));
}

void CJR4EditDlg::ReadNumbers()
{
    // All fields are copied, the read-only and hidden ones too. They hold what ShowNumber last put
    // there, so a number that the session changes has to be shown before the next read, or the old
    // text would overwrite it.
    for (size_t field = 0; field < kNumberIds.size(); ++field)
        session_.numbers[field] = ToWin1252(Control<QLineEdit>(kNumberIds[field])->text());
}

void CJR4EditDlg::AskMoveDiscInputToLevels()
{
    session_.AskMoveDiscInputToLevels();
    // The session may change the level rows here, so they are shown again with the same row
    // selected.
    levelList_->Refresh(levelList_->SelectedRow());
}

int CJR4EditDlg::StoreEditSession()
{
    ReadNumbers();
    return session_.StoreEditSession();
}

int CJR4EditDlg::OnSave()
{
    // Same first step as in StoreEditSession, but the session is then committed. The dialog stays
    // open, and the caller gets the session's result unchanged.
    ReadNumbers();
    return session_.Commit();
}

void CJR4EditDlg::CloseEditorTab()
{
    // Calling an empty std::function throws, and closeEditor is unset outside the working view.
    if (closeEditor)
        closeEditor(kEditorCode, session_.DeviceName());
}

void CJR4EditDlg::OnOK()
{
    // A false answer does not lead back to the editor: it takes the whole cancel path, so the tab
    // is closed and Commit is not reached.
    if (!session_.ConfirmLevelsWithoutRouter())
    {
        OnCancel();
        return;
    }
    // The typed numbers exist only in the controls until this call; without it Commit would work
    // with the numbers of the last read.
    ReadNumbers();
    CloseEditorTab();
    session_.Commit();
    EndDialog(IDOK);
}

void CJR4EditDlg::OnCancel()
{
    CloseEditorTab();
    // The level journal is dropped together with the edits it belongs to, as nothing is committed
    // on this path.
    session_.ClearLevelJournal();
    EndDialog(IDCANCEL);
}

void CJR4EditDlg::UpdateMaxLevels()
{
    session_.UpdateMaxLevels();
    ShowNumber(CJR4EditSession::kMaxLevels);
}

void CJR4EditDlg::OnAddRouter()
{
    // Refuses as soon as the count equals the limit. If kMaxRouters were 8, a table of 7 rows
    // would still take one more and a table of 8 would not.
    if (session_.Routers().Count() > CJR4EditSession::kMaxRouters - 1)
    {
        ShowMessageBox(Format("Already reach the maximum number of routers ( %d )", CJR4EditSession::kMaxRouters));
        return;
    }
    routerList_->AddNew();
    session_.changed = 1;
    UpdateMaxLevels();
}

void CJR4EditDlg::OnDeleteRouter()
{
    // Levels refer to routers by name, so a deleted router can leave levels that name it. The
    // repair runs only when the list reports 1.
    if (routerList_->DeleteSelected() == 1)
        RepairLevelRouterNames();
}

void CJR4EditDlg::OnEditRouter()
{
    // An edit can rename a router, which breaks the same link between level and router as a delete
    // does.
    if (routerList_->EditSelected() == 1)
        RepairLevelRouterNames();
}

void CJR4EditDlg::RepairLevelRouterNames()
{
    session_.RepairLevelRouterNames();
    // The repair works on the session's rows only. The level list and the "Max Levels" field are
    // copies and have to be refreshed afterwards.
    levelList_->Refresh(levelList_->SelectedRow());
    ShowNumber(CJR4EditSession::kMaxLevels);
}

void CJR4EditDlg::OnAddLevel()
{
    if (session_.Levels().Count() > CJR4EditSession::kMaxLevelRows - 1)
    {
        ShowMessageBox(Format("Already reach the maximum number of levels ( %d )", CJR4EditSession::kMaxLevelRows));
        return;
    }
    // The dialog offers the routers as they are in the session now, including ones added but not
    // yet saved. The follow-up step runs only if the list reports a new level.
    if (levelList_->AddNew(JR4ListRows::RouterNames(session_.Routers())) != 0)
        session_.AfterLevelAdded();
}

void CJR4EditDlg::OnDeleteLevel()
{
    const int number = levelList_->DeleteSelected();
    // -1 means that no level was deleted, so neither the session nor the list needs an update.
    if (number == -1)
        return;
    session_.AfterLevelDeleted(number);
    // Shown after AfterLevelDeleted, so that the list reflects the rows as that step left them.
    // The old row number is not kept, as it would now point at another level.
    levelList_->Refresh(-1);
}

void CJR4EditDlg::OnEditLevel()
{
    levelList_->EditSelected(JR4ListRows::RouterNames(session_.Routers()));
    session_.changed = 1;
}

void CJR4EditDlg::OnHardwareProfile()
{
    CChassisTableList dialog(nullptr, 0, session_.Model(), session_.Model().ChassisTable());
    dialog.DoModal();
}

void CJR4EditDlg::OnTieLines()
{
    if (!CJR4EditSession::StoredControllerHasDevices("Tielines"))
        return;
    // The tie-line dialog takes its input and output limits from the session, so numbers just
    // typed have to be read first. Text that is not a number counts as 0.
    ReadNumbers();
    CJR4Editor& model = session_.Model();
    CTielinesEditDlg dialog(model, session_.Levels(),
                            IndexedRows::NumberOr(session_.numbers[CJR4EditSession::kMaxInputs], 0),
                            IndexedRows::NumberOr(session_.numbers[CJR4EditSession::kMaxOutputs], 0), this);
    if (dialog.DoModal() != IDOK)
        return;
    // The two limits are copied to the session's model only after OK; any other result returns
    // above.
    model.SetMaxTieLines(dialog.Editor().maxTieLines);
    model.SetMaxTieSearch(dialog.Editor().maxTieSearch);
}

void CJR4EditDlg::OnSalvos()
{
    if (!CJR4EditSession::StoredControllerHasDevices("Salvos"))
        return;
    CSalvoEditDlg dialog(session_.Model().SalvoBuffers(), session_.Levels(), this);
    dialog.DoModal();
}

void CJR4EditDlg::OnSerialPorts()
{
    CPortsEditDlg dialog(session_.Model().SerialPorts(), this);
    dialog.DoModal();
}

void CJR4EditDlg::OnSnmp()
{
    CSNMPConfigDlg dialog(session_.Model(), session_.DeviceName(), this);
    dialog.DoModal();
}

void CJR4EditDlg::OnSysLogServer()
{
    CSysLogServrNameDlg dialog(session_.Model(), this);
    dialog.DoModal();
}

void CJR4EditDlg::OnCommand(int id)
{
    // Maps button ids to handlers of one signature, built once at the first call. A new sub-dialog
    // button needs an entry here, as an id that is not found is ignored.
    static const std::map<int, void (CJR4EditDlg::*)()> handlers{{kAddRouter, &CJR4EditDlg::OnAddRouter},
                                                                 {kDeleteRouter, &CJR4EditDlg::OnDeleteRouter},
                                                                 {kEditRouter, &CJR4EditDlg::OnEditRouter},
                                                                 {kAddLevel, &CJR4EditDlg::OnAddLevel},
                                                                 {kDeleteLevel, &CJR4EditDlg::OnDeleteLevel},
                                                                 {kEditLevel, &CJR4EditDlg::OnEditLevel},
                                                                 {kHardwareProfile, &CJR4EditDlg::OnHardwareProfile},
                                                                 {kSnmp, &CJR4EditDlg::OnSnmp},
                                                                 {kSerialPorts, &CJR4EditDlg::OnSerialPorts},
                                                                 {kSysLogServer, &CJR4EditDlg::OnSysLogServer},
                                                                 {kTieLines, &CJR4EditDlg::OnTieLines},
                                                                 {kSalvos, &CJR4EditDlg::OnSalvos}};
    // Handled apart from the map because OnSave returns int and does not fit the handler type.
    if (id == kSave)
    {
        OnSave();
        return;
    }
    const auto handler = handlers.find(id);
    if (handler != handlers.end())
        (this->*handler->second)();
}

// Insert or Ctrl+A adds, Delete or Ctrl+D deletes, Enter or Ctrl+E edits
// in the list that has the focus; a double click edits its row.
bool CJR4EditDlg::RunListKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers)
{
    // Only the Ctrl bit is tested, so Ctrl+Shift+A counts as Ctrl+A. A plain A is none of the
    // three commands and returns false below.
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool add = key == Qt::Key_Insert || (control && key == Qt::Key_A);
    const bool remove = key == Qt::Key_Delete || (control && key == Qt::Key_D);
    const bool edit = key == Qt::Key_Return || key == Qt::Key_Enter || (control && key == Qt::Key_E);
    // False lets the list handle the key itself, which keeps the arrow keys working; true ends the
    // event here.
    if (!add && !remove && !edit)
        return false;
    // Anything but the level list is taken as the router list. This holds because eventFilter
    // passes on keys from these two only.
    const bool levels = watched == levelList_;
    const int id = levels ? (add      ? kAddLevel
                             : remove ? kDeleteLevel
                                      : kEditLevel)
                          : (add      ? kAddRouter
                             : remove ? kDeleteRouter
                                      : kEditRouter);
    OnCommand(id);
    return true;
}

bool CJR4EditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == routerList_ || watched == levelList_))
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        return RunListKey(watched, key->key(), key->modifiers());
    }
    if (event->type() == QEvent::MouseButtonDblClick)
    {
        const bool levels = watched == levelList_->viewport();
        if (levels || watched == routerList_->viewport())
        {
            // The edit command runs to its end before the focus is set, so that the next list key
            // goes to the list that was double clicked.
            OnCommand(levels ? kEditLevel : kEditRouter);
            (levels ? static_cast<QWidget*>(levelList_) : routerList_)->setFocus();
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}
