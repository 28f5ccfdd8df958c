/*
 * Shows the live devices as a tree of groups, models and devices, and acts on the device the user
 * picks. A device-list message makes RefreshTree rebuild everything from the name service or the
 * discovery list; list_ is replaced with the list the tree was drawn from, because each device
 * item stores its index there. A right click records selectedName_ and contextItem_, which the
 * menu commands then use. Drags and double clicks go through AddSelectedToSystem, which stores new
 * device records and leaves the added names in the shared application data for the working view.
 */
#include "CActiveDevView.h"

#include "CQnsData.h"
#include "CRenameDeviceDLG.h"
#include "CTCAD.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CWindowMessageTarget.h"
#include "CWorkingView.h"
#include "DialogService.h"
#include "Format.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "MsgRouteTable.h"
#include "RenameDeviceRules.h"
#include "TargetDescArgs.h"
#include "Win1252.h"
#include "TransferFileNames.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

constexpr int kTreeControlId = 300;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kStoreContentChanged = 3;
constexpr int kDeviceSetChanged = 1;
constexpr const char* kControllerModel = "JR4-REV-02";

CVarcApp* App()
{
    return CVarcApp::Instance();
}

QIcon ImageIcon(const QWidget& widget, int image)
{
    switch (image)
    {
    case ActiveDevicesTree::kGroupImage:
        return widget.style()->standardIcon(QStyle::SP_DirIcon);
    case ActiveDevicesTree::kPanelImage:
        return widget.style()->standardIcon(QStyle::SP_DriveHDIcon);
    default:
        return widget.style()->standardIcon(QStyle::SP_ComputerIcon);
    }
}

// The working view when the target is it or one of its direct children.
CWorkingView* WorkingViewOf(QWidget* target)
{
    if (target == nullptr)
        return nullptr;
    if (auto* view = dynamic_cast<CWorkingView*>(target))
        return view;
    return dynamic_cast<CWorkingView*>(target->parentWidget());
}

// Stored objects whose type is the model, edit copies left out.
std::vector<std::string> StoredNamesOfModel(const std::string& model)
{
    std::vector<std::string> names;
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr)
        return names;
    std::string name;
    std::string type;
    // The walk starts from -1 and passes the last position back in to get the next, until a
    // negative one ends it.
    for (int at = document->dataStore.GetNextStoreObject(-1, name, type); at >= 0;
         at = document->dataStore.GetNextStoreObject(at, name, type))
    {
        // The size limit stops the collecting, not the walk, so the names kept are the first
        // matches in store order.
        if (CVarcDoc::PluginToModelName(type) == model && !CVarcEditor::IsStoreKey(name) &&
            names.size() < CRenameDeviceDLG::kMaxSuggestions)
            names.push_back(name);
    }
    return names;
}

} // namespace

CActiveDevView::CActiveDevView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree_ = new CTCAD(this);
    tree_->setHeaderHidden(true);
    tree_->SetOwner(this, kTreeControlId);
    tree_->SetFullRowSelect(true);
    // Mouse events of a scrolling Qt view arrive at its viewport, so a filter on the tree itself
    // would miss the clicks.
    tree_->viewport()->installEventFilter(this);
    layout->addWidget(tree_);
    // The target calls back into this object, so it must not receive messages once the pane is
    // gone; the destructor sees to that.
    target_ =
        std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                               { return OnMessage(message, wParam, lParam); });
    InstallDefaultSources();
    BuildMenu();
}

CActiveDevView::~CActiveDevView()
{
    // The route table was given target_ in OnInitialUpdate. It has to be taken out here, while the
    // object still exists, because the member is destroyed right after this body.
    if (CVarcApp* app = App())
        app->routeTable.Unregister(*target_);
    // The drag label has no Qt parent that would delete it. It is null when no drag is under way,
    // which delete accepts.
    delete dragImage_;
}

IMessageTarget& CActiveDevView::MessageTarget()
{
    return *target_;
}

// Fills the five function members with versions that ask the application and the document. Each
// copes with either being absent by returning false or 0, emptying the list or doing nothing, so
// the callers need no checks of their own. A replacement has to be set before OnInitialUpdate to
// affect the first tree.
void CActiveDevView::InstallDefaultSources()
{
    isControllerOnline = [](std::string& name)
    {
        name.clear();
        CVarcDoc* document = CVarcDoc::TheDocument();
        return document != nullptr && document->IsControllerOnline(name);
    };
    controllerAddress = [](std::string& address, int& port, std::string& name)
    {
        // Preset so that a caller can tell a port that was never filled in; the callers test for
        // -1 as well as for a zero result.
        port = -1;
        CVarcDoc* document = CVarcDoc::TheDocument();
        return document != nullptr ? document->GetControllerAddress(address, port, name) : 0;
    };
    copyDiscoveryList = [](CActiveDeviceList& list)
    {
        if (App() != nullptr)
            App()->GetConnectorThread().CopyActiveList(list);
        else
            list.Reset();
    };
    copyNameList = [](CActiveDeviceList& list)
    {
        MgrNms* names = App() != nullptr ? App()->GetNmsThread() : nullptr;
        if (names != nullptr)
            names->CopyNameList(list);
        return names != nullptr;
    };
    requestNameService = [](int port, const std::string& address)
    {
        if (MgrNms* names = App() != nullptr ? App()->GetNmsThread() : nullptr)
            names->PostConnectRequest(port, address);
    };
}

void CActiveDevView::BuildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QString("menu%1").arg(kMenuResourceId));
    // The order counts: the Locate submenu is created on reaching kLocateOn, so kLocateOff must
    // come after it to find a submenu to go into.
    const std::pair<const char*, int> items[] = {{"Add Device To System", kAddToSystem},
                                                 {"Rename", kRename},
                                                 {"On", kLocateOn},
                                                 {"Off", kLocateOff},
                                                 {"Target Description", kTargetDescription}};
    QMenu* locate = nullptr;
    for (const auto& [text, id] : items)
    {
        if (id == kLocateOn)
            locate = menu_->addMenu("Locate");
        QMenu* into = (id == kLocateOn || id == kLocateOff) ? locate : menu_;
        QAction* action = into->addAction(text);
        action->setData(id);
        // The id is copied into the lambda, since the loop variable is gone by the time the action
        // is triggered.
        connect(action, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
    }
}

void CActiveDevView::OnInitialUpdate()
{
    if (CVarcApp* app = App())
        app->routeTable.Register(*target_, {1, 2, 6});
    RefreshTree();
}

// Both parameters are ignored: whatever the change was, the whole tree is rebuilt.
std::intptr_t CActiveDevView::OnMessage(unsigned message, std::uintptr_t, std::intptr_t)
{
    if (message == WM_DEVICE_LIST_CHANGED)
        RefreshTree();
    return 0;
}

void CActiveDevView::RefreshTree()
{
    // Clearing the tree deletes its items, so contextItem_ would be left dangling. With the name
    // emptied too, OnCommand does nothing until the next right click, even if the menu was open
    // during the rebuild.
    selectedName_.clear();
    contextItem_ = nullptr;
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    BuildTree();
    tree_->ExpandAll();
    if (tree_->topLevelItemCount() > 0)
        tree_->scrollToItem(tree_->topLevelItem(0));
    tree_->setUpdatesEnabled(true);
    update();
}

void CActiveDevView::BuildTree()
{
    std::string controller;
    CActiveDeviceList discovered;
    copyDiscoveryList(discovered);
    CDeviceRecord entry;
    // The name service is used only if the controller is on line and also found in the discovery
    // list under its name with the model kControllerModel. In every other case the discovery list
    // itself is shown.
    if (isControllerOnline(controller) && discovered.FindDeviceUnique(controller, kControllerModel, 1, entry))
    {
        const int index = discovered.FindByName(controller);
        const std::string address = discovered.GetIpAddress(index);
        const int port = discovered.GetNameServicePort(index);
        const bool usable = !address.empty() && port != -1;
        // Address and port are passed on as a pair or not at all: an address with port -1 becomes
        // an empty string and -1. BuildFromNameService then posts no request but still shows the
        // names already collected.
        BuildFromNameService(usable ? address : std::string(), usable ? port : -1);
        return;
    }
    BuildFromDiscovery();
    // Port -1 and an empty address are the same values that stand for no usable name service
    // above.
    requestNameService(-1, std::string());
}

void CActiveDevView::BuildFromNameService(const std::string& address, int port)
{
    if (port != -1 && !address.empty())
        requestNameService(port, address);
    // The copy is taken straight after the request is posted, without waiting for a reply, so it
    // holds what the name service thread has so far. A later device-list message brings the tree
    // up to date. If there is no list to copy, the tree stays empty.
    CActiveDeviceList names;
    if (!copyNameList(names))
        return;
    ShowGroups(ActiveDevicesTree::FromNameService(names));
    list_.Assign(names);
    TheAppData().RequestRedraw();
}

void CActiveDevView::BuildFromDiscovery()
{
    CActiveDeviceList discovered;
    copyDiscoveryList(discovered);
    ShowGroups(ActiveDevicesTree::FromDiscovery(discovered));
    TheAppData().RequestRedraw();
    // Must be the very list the groups were made from, since the items carry indexes into it.
    list_.Assign(discovered);
}

// Builds three levels: group, model, device. Only device items get item data, the index into the
// list that ContextIndex later reads back. Texts are converted from Windows-1252 for display, and
// converted back wherever a name is taken from an item.
void CActiveDevView::ShowGroups(const std::vector<ActiveDevicesTree::Group>& groups)
{
    const auto addItem = [this](QTreeWidgetItem* item, const std::string& text, int image)
    {
        item->setText(0, FromWin1252(text));
        item->setIcon(0, ImageIcon(*this, image));
        item->setData(0, kImageRole, image);
        return item;
    };
    for (const ActiveDevicesTree::Group& group : groups)
    {
        QTreeWidgetItem* groupItem = addItem(new QTreeWidgetItem(tree_), group.text, ActiveDevicesTree::kGroupImage);
        for (const ActiveDevicesTree::Model& model : group.models)
        {
            QTreeWidgetItem* modelItem =
                addItem(new QTreeWidgetItem(groupItem), model.text, ActiveDevicesTree::kGroupImage);
            for (const ActiveDevicesTree::Device& device : model.devices)
                CMultiTree::SetItemData(addItem(new QTreeWidgetItem(modelItem), device.text, device.image),
                                        static_cast<uint32_t>(device.index));
        }
    }
}

// Returning true keeps the event from the tree, which happens only when the context menu opens. A
// double click is acted on here and still reaches the tree, so its own handling of the click goes
// on.
bool CActiveDevView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tree_->viewport())
        return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr)
        return false;
    QTreeWidgetItem* item = tree_->itemAt(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
        return OnRightButton(item, mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseButtonDblClick && item != nullptr && mouse->button() == Qt::LeftButton)
        AddSelectedToSystem(nullptr);
    return false;
}

bool CActiveDevView::OnRightButton(QTreeWidgetItem* item, QPoint globalPoint)
{
    // Items with children are groups or models, not devices, and get no menu.
    if (item == nullptr || item->childCount() > 0)
        return false;
    // DeviceName takes the name out of the item text; the commands work with this name, not with
    // the full text.
    selectedName_ = ActiveDevicesTree::DeviceName(ToWin1252(item->text(0)));
    if (item->parent() == nullptr)
        return false;
    contextItem_ = item;
    menu_->popup(globalPoint);
    return true;
}

long CActiveDevView::OnTreeNotify(TreeNotify& notify)
{
    if (notify.header.code == TVN_BEGINDRAG)
        BeginDrag(static_cast<QTreeWidgetItem*>(notify.newItem.item));
    return 0;
}

// The picture is a frameless top-level label, so it can follow the pointer outside this pane.
// Grabbing the mouse sends the moves and the release to this widget, although the button was
// pressed in the tree.
void CActiveDevView::BeginDrag(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    tree_->SelectDragItem(item);
    // Drops a label left over from a drag that got no release event.
    delete dragImage_;
    dragImage_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    dragImage_->setPixmap(tree_->CreateDragImage(item));
    dragImage_->move(QCursor::pos());
    dragImage_->show();
    dragging_ = true;
    grabMouse();
}

void CActiveDevView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && dragImage_ != nullptr)
        dragImage_->move(event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void CActiveDevView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
    {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    QWidget* target = QApplication::widgetAt(global);
    // The grab must end before the devices are added, because that may open message boxes, and a
    // grab still held would keep the mouse from them.
    releaseMouse();
    dragging_ = false;
    delete dragImage_;
    dragImage_ = nullptr;
    AddSelectedToSystem(target);
    if (CWorkingView* view = WorkingViewOf(target))
        view->OnLButtonUp(0, view->mapFromGlobal(global));
}

// Adds every selected device to the document, then tells the main window and hands the names over
// in the shared application data. A null target means a double click. A drop outside the working
// view returns before the payload is touched.
void CActiveDevView::AddSelectedToSystem(QWidget* target)
{
    // A double click has the working view as its target by definition.
    if (target != nullptr && WorkingViewOf(target) == nullptr)
        return;
    CVarcAppData& payload = TheAppData();
    payload.draggedTexts.clear();
    payload.draggedParentTexts.clear();
    payload.lastDraggedText.clear();
    std::vector<QTreeWidgetItem*> selected;
    tree_->CollectSelected(selected);
    bool controllerAdded = false;
    // The selection may include groups and models; AddItemToSystem turns those down. One flag
    // serves the whole loop and is only ever set to true, so a controller among several devices
    // leads to a single extra message.
    for (QTreeWidgetItem* item : selected)
        AddItemToSystem(item, controllerAdded);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreContentChanged, 0);
    if (controllerAdded)
        PostToMainWindow(WM_DEVICE_LIST_CHANGED, kDeviceSetChanged, 0);
    // Set after the names are complete and before the working view is called. With a null target
    // neither cast finds a view, so the payload is just left pending.
    payload.dropPending = 1;
    if (auto* view = dynamic_cast<CWorkingView*>(
            target != nullptr && dynamic_cast<CWorkingView*>(target) == nullptr ? target->parentWidget() : target))
        view->OnLButtonUp(0, view->mapFromGlobal(QCursor::pos()));
}

bool CActiveDevView::AddItemToSystem(QTreeWidgetItem* item, bool& controllerAdded)
{
    if (item == nullptr || item->childCount() > 0)
        return false;
    const std::string name = ActiveDevicesTree::DeviceName(ToWin1252(item->text(0)));
    CVarcDoc* document = CVarcDoc::TheDocument();
    // Checked before anything is built, so a name already in the store is reported and never added
    // twice.
    if (document != nullptr && document->dataStore.FindDevice(name) >= 0)
    {
        ShowMessageBox(Format("Device %s already defined in configuration", name.c_str()), MB_OK);
        return false;
    }
    if (!AddDeviceToSystem(name, controllerAdded))
        return false;
    // Only devices that were really added are listed, so a refused one does not reach the payload.
    TheAppData().draggedTexts.push_back(name);
    TheAppData().lastDraggedText = name;
    return true;
}

// Looks the device up again, checks it against the document and stores it as a new record. The
// lookup uses a fresh list instead of list_, as the device may have gone since the tree was drawn;
// it then returns false without a message.
bool CActiveDevView::AddDeviceToSystem(const std::string& name, bool& controllerAdded)
{
    std::string controller;
    CActiveDeviceList live;
    if (isControllerOnline(controller))
        copyNameList(live);
    else
        copyDiscoveryList(live);
    CDeviceRecord entry;
    if (!live.GetDeviceByName(name, entry))
        return false;
    // A device reported as PRE-DEFINED is stored under the controller model, so it also counts as
    // a controller in the checks below.
    const std::string model = entry.model == "PRE-DEFINED" ? std::string(kControllerModel) : entry.model;
    const bool isController = model == kControllerModel || model == "JR4-TOV3";
    // Only whether the answer is empty matters here; the text itself is not shown. The rules are
    // told if the name is for a controller.
    const std::string refusal = RenameDeviceRules::CheckName(std::string(), name, isController);
    if (!refusal.empty())
    {
        ShowMessageBox(Format("Device name %s is not valid", name.c_str()), MB_OK);
        return false;
    }
    const std::string existing = CVarcEditor().FindControllerName();
    // The limit of one applies to controllers alone; panels pass whatever the document holds.
    if (isController && !existing.empty())
    {
        ShowMessageBox(Format("JR-4 device %s already exists in document.  Currently, only one JR-4 is allowed in a "
                              "configuration",
                              existing.c_str()),
                       MB_OK);
        return false;
    }
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr || TransferFileNames::Refuses(document->dataStore, name, name))
        return false;
    CQnsData record;
    record.SetName(name);
    record.SetFamily(static_cast<int16_t>(entry.family));
    record.SetType(static_cast<int16_t>(entry.type));
    record.SetIpAddress(entry.ipAddress);
    record.SetModel(model);
    record.SetConfigPort(entry.configPort);
    record.SetNodeId(entry.nodeId);
    document->dataStore.AddDeviceRecord(record);
    if (isController && App() != nullptr)
    {
        App()->GetConnectorThread().RefreshPreDefined();
        controllerAdded = true;
    }
    if (App() != nullptr)
        App()->AddDeviceDescription(name, model, std::string(), std::string(), 0, 0);
    TheAppData().RequestRedraw();
    return true;
}

// Gives -1 when no item was right-clicked, otherwise the index into list_ that ShowGroups stored
// in the item.
int CActiveDevView::ContextIndex() const
{
    return contextItem_ != nullptr ? static_cast<int>(CMultiTree::GetItemData(contextItem_)) : -1;
}

void CActiveDevView::OnCommand(int id)
{
    if (selectedName_.empty())
        return;
    const int index = ContextIndex();
    switch (id)
    {
    case kAddToSystem:
    {
        bool controllerAdded = false;
        // Unlike a drop, which posts the store message in any case, the menu command posts it only
        // if the device was added.
        if (AddItemToSystem(contextItem_, controllerAdded))
            PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreContentChanged, 0);
        if (controllerAdded)
            PostToMainWindow(WM_DEVICE_LIST_CHANGED, kDeviceSetChanged, 0);
        break;
    }
    case kRename:
        Rename(index);
        break;
    case kLocateOn:
    case kLocateOff:
        LocateDevice(index, id == kLocateOn ? 1 : 0);
        break;
    case kTargetDescription:
        ShowTargetDescription(index);
        break;
    default:
        break;
    }
}

void CActiveDevView::Rename(int index)
{
    // A panel's new configuration is addressed by node id, so with two devices sharing one it
    // would not be clear which is meant. Renaming is refused for controllers in that case as well.
    if (ActiveDevicesTree::IsNodeIdDuplicated(list_, index))
    {
        ShowMessageBox(Format("This device NodeID ( %d ) is duplicated", list_.GetNodeId(index)), MB_OK);
        return;
    }
    if (ActiveDevicesTree::IsControllerModel(list_.GetModel(index)))
        RenameController(index);
    else
        RenamePanel(index);
}

// A panel is not contacted directly: the address and port are the controller's, and the node id
// tells the panel apart. Without a controller address the dialog is not even opened.
void CActiveDevView::RenamePanel(int index)
{
    std::string address;
    int port = -1;
    std::string controller;
    if (controllerAddress(address, port, controller) == 0 || port == -1)
    {
        ShowMessageBox("Unable to find an IP or Port for controller.", MB_OK);
        return;
    }
    const std::string model = list_.GetModel(index);
    CRenameDeviceDLG dialog(this);
    dialog.caption = "RENAME PANEL PHYSICALLY";
    dialog.currentName = selectedName_;
    dialog.currentModel = model;
    dialog.ipAddress = address;
    dialog.node = Format("%u", static_cast<unsigned>(list_.GetNodeId(index)));
    dialog.preselectedModel = model;
    dialog.modelChoice = true;
    dialog.controller = false;
    // Offers names the document already holds for this model, so that a physical panel can be
    // matched to its stored device.
    dialog.suggestedNames = StoredNamesOfModel(model);
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (dialog.DoModal() != IDOK || document == nullptr)
        return;
    document->SendConfigViaController(selectedName_, dialog.newName, dialog.newModel,
                                      ActiveDevicesTree::ModelFamilyWord(dialog.newModel), list_.GetNodeId(index));
}

// Sends the new name straight to the controller's own address. That starts as the one in list_,
// and for kControllerModel is replaced by the document's address and port when it has them.
void CActiveDevView::RenameController(int index)
{
    std::string address = list_.GetIpAddress(index);
    int port = list_.GetConfigPort(index);
    CRenameDeviceDLG dialog(this);
    std::string known;
    std::string knownAddress;
    int knownPort = -1;
    if (list_.GetModel(index) == kControllerModel && controllerAddress(knownAddress, knownPort, known) != 0)
    {
        address = knownAddress;
        port = knownPort;
        // The document's name is offered only if it differs from the current one, as renaming to
        // the same name would change nothing.
        if (known != selectedName_)
            dialog.suggestedNames = {known};
    }
    dialog.caption = "RENAME CONTROLLER PHYSICALLY";
    dialog.currentName = selectedName_;
    dialog.currentModel = kControllerModel;
    dialog.ipAddress = address;
    dialog.node = "0";
    dialog.controller = true;
    dialog.modelChoice = false;
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (dialog.DoModal() != IDOK || document == nullptr)
        return;
    document->SendConfigToAddress(selectedName_, dialog.newName, address, port);
}

// Works for panels only. As in RenamePanel, the address and port looked up are the controller's,
// while the node id names the panel.
void CActiveDevView::LocateDevice(int index, int on)
{
    if (ActiveDevicesTree::IsControllerModel(list_.GetModel(index)))
    {
        ShowMessageBox("This function is for PANELS only.", MB_OK);
        return;
    }
    std::string address;
    int port = -1;
    std::string controller;
    if (controllerAddress(address, port, controller) == 0 || port == -1)
    {
        ShowMessageBox("Unable to find an IP or Port for Panel.", MB_OK);
        address.clear();
    }
    if (CVarcDoc* document = CVarcDoc::TheDocument())
        document->SendLocateCommand(selectedName_, list_.GetNodeId(index), address, port, on);
}

void CActiveDevView::ShowTargetDescription(int index)
{
    // Guards the list reads below: ContextIndex gives -1 without a context item, and the index
    // must lie inside list_.
    if (contextItem_ == nullptr || contextItem_->childCount() > 0 || index < 0 || index >= list_.Count())
        return;
    TargetDescArgs args;
    // Uses the item's whole text, not the shorter selectedName_ that DeviceName takes from it.
    args.name = ToWin1252(contextItem_->text(0));
    args.address = list_.GetIpAddress(index);
    args.port = list_.GetConfigPort(index);
    args.family = DeviceFamilyName(list_.GetFamily(index));
    args.type = DeviceTypeName(list_.GetTypeAt(index));
    args.model = list_.GetModel(index);
    args.nodeId = list_.GetNodeId(index);
    RunDialog(args);
}
