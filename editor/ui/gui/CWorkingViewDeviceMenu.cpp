// The overview's device selection and the device context menu.
#include "CWorkingView.h"

#include "CDeviceNameDlg.h"
#include "CEditorFactory.h"
#include "CKorEditor.h"
#include "CProductViewDlg.h"
#include "CQnsData.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CMainWinTab.h"
#include "CLabeler.h"
#include "DeviceMenuRules.h"
#include "DevicePaste.h"
#include "GridPaintHelpers.h"
#include "DialogService.h"
#include "EditDeviceDescArgs.h"
#include "Format.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "PreDefinedArgs.h"
#include "TargetDescArgs.h"
#include "Win1252.h"

#include <algorithm>
#include <QAction>
#include <QMenu>
#include <QPainter>

namespace
{

// These two values go out as the first parameter of WM_DEVICE_LIST_CHANGED and tell the main
// window which kind of change took place: 3 after a delete or duplicate, 1 after the pre-defined
// controllers dialog.
constexpr int kDeviceSetChanged = 3;
constexpr int kPreDefinedChanged = 1;
// Compared with GetDeviceType when EditPreDefinedControllers looks for a controller in the data
// store.
constexpr int kControllerType = 1;
// The tab's OK would write its own edit over what a paste stores.
constexpr const char* kPasteRefusal = "Cannot paste onto %s while it is being edited.";

// Null when there is no application object or it holds no document, so callers test the result
// before they reach the data store.
CVarcDoc* Document()
{
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr ? app->GetDocument() : nullptr;
}

void RefreshPreDefined()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->GetConnectorThread().RefreshPreDefined();
}

// DeviceRect's right and bottom edges lie just outside the area, while a QRect built from two
// points includes both corners, hence the minus one. Left 10 and right 42 become columns 10 to 41,
// a width of 32.
QRect ToQRect(const DeviceRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

std::string CWorkingView::copiedDevice_;

// Returns the index of the device under the point, negative when there is none. The selection call
// is made on a miss too. It hands back the rectangles of the new and the former selection, and
// only those two areas are scheduled for repaint.
int CWorkingView::SelectDeviceAt(QPoint point)
{
    CVarcDoc* document = Document();
    if (document == nullptr)
        return -1;
    const int index = document->dataStore.FindDeviceAtPoint(point.x(), point.y());
    DeviceRect selected;
    DeviceRect previous;
    document->dataStore.SelectDeviceAt(index, selected, previous);
    update(ToQRect(selected));
    update(ToQRect(previous));
    return index;
}

// Builds the menu from the DeviceMenuRules table in table order and greys the ids the rules list
// for this model. The caller owns the returned menu; its submenus and actions belong to it and go
// with it.
std::unique_ptr<QMenu> CWorkingView::BuildDeviceMenu(const std::string& model)
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QString("id%1").arg(DeviceMenuRules::kMenuId));
    std::map<std::string, QMenu*> submenus;
    const std::vector<int> greyed = DeviceMenuRules::GreyedFor(model);
    for (const DeviceMenuRules::Item& item : DeviceMenuRules::Items())
    {
        QMenu* into = menu.get();
        if (item.submenu != nullptr)
        {
            // A reference into the map, so the assignment below is remembered for later items. The
            // first item that names a submenu creates it and thereby fixes its place in the menu;
            // later items with the same title join it.
            QMenu*& submenu = submenus[item.submenu];
            if (submenu == nullptr)
                submenu = menu->addMenu(item.submenu);
            into = submenu;
        }
        QAction* action = into->addAction(item.text);
        action->setObjectName(QString("id%1").arg(item.id));
        action->setEnabled(std::find(greyed.begin(), greyed.end(), item.id) == greyed.end());
        // The id is captured by value because item is only a loop reference. The command acts on
        // contextDevice_ as it stands when the action fires, not on the model this menu was built
        // for.
        connect(action, &QAction::triggered, this, [this, id = item.id] { OnDeviceCommand(id); });
    }
    return menu;
}

void CWorkingView::ShowDeviceMenu(QPoint point)
{
    CVarcDoc* document = Document();
    // Set before the menu is built, because ContextModel and the commands find their device
    // through this index. A click on empty space resets it to -1 and shows no menu.
    contextDevice_ = document != nullptr ? document->dataStore.FindDeviceAtPoint(point.x(), point.y()) : -1;
    if (contextDevice_ < 0)
        return;
    SelectDeviceAt(point);
    const std::unique_ptr<QMenu> menu = BuildDeviceMenu(ContextModel());
    // Both ways of showing the menu must finish with it before returning, as it is destroyed at
    // the end of this method. The replacement popup receives the point in view coordinates, while
    // exec needs screen coordinates.
    if (devicePopup_)
        devicePopup_(*menu, point);
    else
        menu->exec(mapToGlobal(point));
}

// Looks the name up from the index at each call instead of keeping it, so the answer follows the
// data store's present numbering.
std::string CWorkingView::ContextName() const
{
    CVarcDoc* document = Document();
    return document != nullptr && contextDevice_ >= 0 ? document->dataStore.GetDeviceName(contextDevice_) : "";
}

std::string CWorkingView::ContextModel() const
{
    CVarcDoc* document = Document();
    return document != nullptr ? document->dataStore.GetDeviceModel(ContextName()) : std::string();
}

// Returns false only when there is no document. A refused, cancelled or unknown command still
// returns true, meaning it was dealt with here. The name is fetched once, before any message box,
// and the same string is used through to the end of the command.
bool CWorkingView::OnDeviceCommand(int id)
{
    CVarcDoc* document = Document();
    if (document == nullptr)
        return false;
    const std::string name = ContextName();
    int nodeId = 0;
    // A duplicated node id blocks every device command, the purely informative ones included. The
    // call supplies the id for the message: 12 gives "This device NodeID ( 12 ) is duplicated".
    if (document->IsNodeIdDuplicated(name, nodeId) != 0)
    {
        ShowMessageBox(Format("This device NodeID ( %d ) is duplicated", nodeId), MB_OK);
        return true;
    }
    if (DeviceMenuRules::AsksWhileEditorsUpdate(id) && !MayGoOnWhileEditorsUpdate(name))
        return true;
    RunDeviceCommand(*document, id, name, ContextModel());
    RedrawAll();
    return true;
}

// While the data store's batch update runs, the user decides whether a
// device command goes on; the device being updated itself never does.
bool CWorkingView::MayGoOnWhileEditorsUpdate(const std::string& name)
{
    if (TheAppData().editorsBusy.load() != 1)
        return true;
    if (ShowMessageBox(DeviceMenuRules::kEditorsUpdatingQuestion, MB_YESNO) != IDYES)
        return false;
    // The reason is read after the user has answered, so it reflects the state at that moment and
    // not when the question appeared.
    CVarcApp* app = CVarcApp::Instance();
    if (app == nullptr || app->GetDescriptionUpdateReason(name) != DeviceMenuRules::kBeingUpdatedReason)
        return true;
    ShowMessageBox(DeviceMenuRules::BeingUpdatedMessage(name), MB_OK);
    return false;
}

void CWorkingView::RunDeviceCommand(CVarcDoc& document, int id, const std::string& name, const std::string& model)
{
    using Rules = DeviceMenuRules;
    switch (id)
    {
    case Rules::ID_EDIT:
        TheAppData().templateReloadCount = 0;
        if (!name.empty())
            OpenDeviceTab(document, name, model);
        break;
    case Rules::ID_PROGRAM:
    case Rules::ID_VERIFY:
    case Rules::ID_IMPORT_ENCODING:
        TransferDevice(document, id, name, model);
        break;
    case Rules::ID_INFORMATION:
        ShowDeviceInformation(document, name, model);
        break;
    case Rules::ID_DESCRIPTION:
        EditDeviceDescription(document, name);
        break;
    case Rules::ID_RENAME:
        RenameContextDevice(document, name, model);
        break;
    case Rules::ID_PRE_DEFINE:
        EditPreDefinedControllers();
        PostToMainWindow(WM_DEVICE_LIST_CHANGED, kPreDefinedChanged, 0);
        break;
    case Rules::ID_DELETE:
        DeleteContextDevice(document, name);
        break;
    case Rules::ID_DUPLICATE:
        DuplicateContextDevice(model);
        break;
    case Rules::ID_COPY:
        // Only the name is kept. The configuration is looked up when the paste runs, so changes
        // made to the source device in between are what gets pasted.
        copiedDevice_ = name;
        break;
    case Rules::ID_PASTE:
        // The refusal is tested here and not inside PasteDevice or PasteSources, so another caller
        // of those methods has to make the test itself.
        if (CVarcDoc::RefusedWhileEdited(name, kPasteRefusal))
            break;
        TheAppData().templateReloadCount = 0;
        PasteDevice(name);
        if (CVarcApp* app = CVarcApp::Instance())
            app->UpdateDeviceDescription(name, 1, 2);
        RefreshPreDefined();
        break;
    // Same steps as a full paste, except that the connector thread is not asked to refresh the
    // pre-defined controllers.
    case Rules::ID_PASTE_SOURCES:
        if (CVarcDoc::RefusedWhileEdited(name, kPasteRefusal))
            break;
        TheAppData().templateReloadCount = 0;
        PasteSources(name);
        if (CVarcApp* app = CVarcApp::Instance())
            app->UpdateDeviceDescription(name, 1, 2);
        break;
    case Rules::ID_PRODUCT_VIEW:
        ShowProductView(model);
        break;
    default:
        break;
    }
}

// Program, verify and read back need the device on line.
void CWorkingView::TransferDevice(CVarcDoc& document, int id, const std::string& name, const std::string& model)
{
    if (name.empty())
        return;
    // Any answer other than 1 counts as inactive and ends in a message instead of a transfer.
    if (document.dataStore.IsDeviceActive(name) != 1)
        ShowMessageBox(DeviceMenuRules::InactiveMessage(id, name, model), MB_OK);
    else if (id == DeviceMenuRules::ID_PROGRAM)
    {
        // The backup is requested before programming starts, so the order of these two calls
        // matters.
        document.BackupOnEvent(2);
        document.ProgramDevice(name);
    }
    else if (id == DeviceMenuRules::ID_VERIFY)
    {
        TheAppData().templateReloadCount = 0;
        document.VerifyDevice(name);
    }
    else
    {
        // RunDeviceCommand sends three ids here, so this branch is the encoding import.
        TheAppData().templateReloadCount = 0;
        document.ImportPanelEncoding(name);
    }
    // Stands outside the chain above, so it runs for the program command even when the device was
    // inactive.
    if (id == DeviceMenuRules::ID_PROGRAM)
        RefreshPreDefined();
}

void CWorkingView::ShowDeviceInformation(CVarcDoc& document, const std::string& name, const std::string& model)
{
    CQvlDataStore& store = document.dataStore;
    store.IsDeviceActive(name);
    TargetDescArgs args;
    args.name = name;
    store.GetDeviceIpAddress(name, args.address);
    args.port = store.GetDeviceAux(name);
    args.family = DeviceFamilyName(store.GetDeviceFamily(name));
    args.type = DeviceTypeName(store.GetDeviceType(name));
    args.model = model;
    args.nodeId = store.GetDeviceId(name);
    // Selecting comes first because it determines which record currentDescription holds. That
    // record is shared application data, so its fields are read straight after the selection.
    if (CVarcApp* app = CVarcApp::Instance())
        app->SelectDeviceDescription(name);
    const DevInfo& entry = TheAppData().currentDescription;
    args.description = entry.description;
    args.area = entry.area;
    args.updateRequest = entry.updateRequested != 0 ? "Yes" : "No";
    RunDialog(args);
}

void CWorkingView::EditDeviceDescription(CVarcDoc& document, const std::string& name)
{
    document.dataStore.IsDeviceActive(name);
    if (CVarcApp* app = CVarcApp::Instance())
        app->SelectDeviceDescription(name);
    EditDeviceDescArgs args{TheAppData().currentDescription};
    // On OK the current editor's description button takes the new text at once; on any other
    // result the button keeps its old text.
    if (RunDialog(args) == IDOK && currentEditor_ != nullptr)
        currentEditor_->standardButtons.SetDescriptionText(args.entry.description);
}

void CWorkingView::RenameContextDevice(CVarcDoc& document, const std::string& name, const std::string& model)
{
    std::string address;
    document.dataStore.GetDeviceIpAddress(name, address);
    document.RenameDevice(name, model, address);
}

void CWorkingView::DeleteContextDevice(CVarcDoc& document, const std::string& name)
{
    // When the delete does not go through, the description entry, the pre-defined list and the
    // main window are all left alone.
    if (!document.DeleteDevice(name))
        return;
    update();
    RefreshPreDefined();
    if (CVarcApp* app = CVarcApp::Instance())
        app->RemoveDeviceDescription(name);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kDeviceSetChanged, 0);
}

// A new panel of the same model, without the configuration.
void CWorkingView::DuplicateContextDevice(const std::string& model)
{
    CDeviceNameDlg dialog(this);
    dialog.prompt = "Enter name for duplicated device";
    if (dialog.DoModal() != IDOK)
        return;
    // An empty refusal means the name is acceptable for this model. The description entry is added
    // only after the panel itself was created, so a failed creation leaves no entry behind.
    const std::string refusal = DeviceMenuRules::DuplicateRefusal(dialog.name, model);
    if (!refusal.empty())
        ShowMessageBox(refusal, MB_OK);
    else if (CKorEditor::AddNewPanelDevice(dialog.name, model) != 0)
        if (CVarcApp* app = CVarcApp::Instance())
            app->AddDeviceDescription(dialog.name, model, "", "", 1, 5);
    // Reached after a refusal or a failed creation too; only cancelling the name dialog leaves
    // without posting.
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kDeviceSetChanged, 0);
}

void CWorkingView::ShowProductView(const std::string& model)
{
    CProductViewDlg dialog(this);
    dialog.model = model;
    // The model is set before Create, and only then is the dialog asked whether it has a picture.
    // Without one it is never shown.
    dialog.Create();
    if (dialog.ShowsPicture())
        dialog.DoModal();
}

// The device's tab, added when missing, shows the unfinished edit when the
// tab was open already, else the stored configuration. Opening changes
// nothing: the document is marked modified by what the editor then saves
// or leaves parked with changes.
void CWorkingView::OpenDeviceTab(CVarcDoc& document, const std::string& name, const std::string& model)
{
    document.sessionEditor.AddEditSession(name);
    int selector = CVarcEditor::kReadStoredEntry;
    CVarcApp* app = CVarcApp::Instance();
    if (app != nullptr && CEditorFactory::FindModel(model) != nullptr)
    {
        // A negative result means the name already had a tab, so the edit copy is read. A newly
        // added tab keeps the default selector and reads the stored entry.
        if (app->tabList.AddTab(name) < 0)
            selector = CVarcEditor::kReadEditCopy;
        // The strip is refilled before the selection so that a newly added tab is there to be
        // selected.
        app->FillMainTabs();
        app->SelectTab(name);
    }
    if (tabStrip_ != nullptr)
        tabStrip_->ShowSelectedTab(selector);
}

// Works on the device under the point and leaves contextDevice_ alone, so the context menu's
// target does not change. The click selects the device even when opening is then declined or the
// model turns out empty.
void CWorkingView::OpenDeviceAt(QPoint point)
{
    CVarcDoc* document = Document();
    const int index = SelectDeviceAt(point);
    if (document == nullptr || index < 0)
        return;
    const std::string name = document->dataStore.GetDeviceName(index);
    if (!MayGoOnWhileEditorsUpdate(name))
        return;
    document->dataStore.IsDeviceActive(name);
    const std::string model = document->dataStore.GetDeviceModel(name);
    if (model.empty())
        return;
    OpenDeviceTab(*document, name, model);
}

void CWorkingView::PasteDevice(const std::string& target)
{
    if (CVarcDoc* document = Document())
        DevicePaste::Paste(document->dataStore, copiedDevice_, target, PasteMark(target));
}

void CWorkingView::PasteSources(const std::string& target)
{
    if (CVarcDoc* document = Document())
        DevicePaste::PasteSources(document->dataStore, copiedDevice_, target, PasteMark(target));
}

// Records the target at once, then returns the callback that the paste calls with a picture
// number. The callback holds a pointer to this view, so it must not outlive it.
DevicePaste::Mark CWorkingView::PasteMark(const std::string& target)
{
    markedDevice_ = target;
    return [this](int picture)
    {
        markPicture_ = picture;
        // repaint draws immediately. The paste runs without returning to the event loop, so a
        // scheduled update would not show until it had ended.
        repaint();
    };
}

// A light grey box with the working picture over the target's icon.
void CWorkingView::DrawPasteMark(QPainter& painter)
{
    CVarcDoc* document = Document();
    DeviceRect rect;
    // Picture 0 means no paste is being shown, so a callback with 0 removes the mark at the next
    // paint. Nothing is drawn either when the store has no rectangle for the device.
    if (markPicture_ == 0 || document == nullptr || !document->dataStore.GetDeviceRect(markedDevice_, rect))
        return;
    painter.setBrush(ToQColor(0xC8C8C8));
    painter.drawRect(ToQRect(rect));
    CLabeler().DrawBitmapCentered(painter, rect.left, rect.top, rect.right, rect.bottom, markPicture_);
}

// The pre-defined controllers need a controller in the data store; the
// dialog offers that controller's name.
bool CWorkingView::EditPreDefinedControllers()
{
    CVarcDoc* document = Document();
    std::string name;
    // Starting from -1 asks for the first device, and a negative index ends the walk. If the first
    // device has type 2 and the second type 1, the loop stops at the second with its name still in
    // the variable. A missing document takes the same path as a store without a controller.
    int index = document != nullptr ? document->dataStore.GetNextDevice(-1, name) : -1;
    while (index >= 0 && document->dataStore.GetDeviceType(name) != kControllerType)
        index = document->dataStore.GetNextDevice(index, name);
    if (index < 0)
    {
        ShowMessageBox("Controller not defined in datastore", MB_OK);
        return false;
    }
    PreDefinedArgs args;
    const std::vector<PreConfiguredController> rows = CVarcApp::PreDefinedRows();
    // Copies no more than the smaller of the two sizes, so surplus rows are dropped and surplus
    // entries keep their initial content. Three rows fill the first three entries.
    std::copy_n(rows.begin(), std::min(rows.size(), args.entries.size()), args.entries.begin());
    args.controllerName = name;
    if (RunDialog(args) != IDOK)
        return false;
    // Hands over the full set of entries, including those no row had filled, and only after OK.
    if (CVarcApp* app = CVarcApp::Instance())
        app->ApplyPreDefinedRows({args.entries.begin(), args.entries.end()});
    return true;
}
