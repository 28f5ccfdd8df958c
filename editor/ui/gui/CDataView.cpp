/*
 * Shows the devices of the data store as a tree and puts them into the installation by drag,
 * double click or menu. All three ways end in AddStoredDevice, which either adds a stored device
 * or, for the two creation rows, asks for a name and creates one. A right press remembers the item
 * in contextItem_, selectedName_ and selectedParent_, and OnCommand works from these. RefreshTree
 * destroys every item, so it resets the remembered one, and no item pointer may be kept across it.
 */
#include "CDataView.h"

#include "CDeviceNameDlg.h"
#include "CJR4EditSession.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CKorEditor.h"
#include "CMultiTree.h"
#include "CTCD.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"
#include "DataStoreTree.h"
#include "DragPayload.h"
#include "Format.h"
#include "Joined.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "MsgRouteTable.h"
#include "Win1252.h"
#include "TransferFileNames.h"

#include <QMenu>

namespace
{

constexpr const char* kControllerModel = "JR4-REV-02";
constexpr const char* kUnknownModel = "Unknown";
constexpr int kRouterFamily = 1;
constexpr int kControllerType = 1;
constexpr int kPanelType = 4;

std::string TextOf(const QTreeWidgetItem* item)
{
    return item != nullptr ? ToWin1252(item->text(0)) : std::string();
}

std::string OneControllerMessage(const std::string& controller)
{
    return Format("JR-4 device %s already exists in document.  Currently, only one JR-4 is allowed in a configuration",
                  controller.c_str());
}

bool IsControllerParent(const std::string& parentText)
{
    return DataStoreTree::IsControllerModel(parentText) || parentText == "PRE-DEFINED";
}

// Walks the store by index: -1 asks for the first object, each call fills name and type for the
// next, and a negative index ends the walk.
std::vector<DataStoreTree::StoredObject> StoredObjects(CVarcDoc& document)
{
    std::vector<DataStoreTree::StoredObject> objects;
    std::string name;
    std::string type;
    for (int at = document.dataStore.GetNextStoreObject(-1, name, type); at >= 0;
         at = document.dataStore.GetNextStoreObject(at, name, type))
        objects.push_back({name, CVarcDoc::PluginToModelName(type), CVarcEditor::IsStoreKey(name)});
    return objects;
}

// A stored device the overview already shows: adding it again changes
// nothing the user could see.
bool IsInSystem(const QTreeWidgetItem& item)
{
    // Rows under the creation group never count as present, even if a device happens to carry the
    // same text.
    const CVarcDoc* document = CVarcDoc::TheDocument();
    return document != nullptr && TextOf(item.parent()) != DataStoreTree::kCreateNew &&
           document->dataStore.FindDevice(TextOf(&item)) >= 0;
}

void TellAlreadyInSystem(const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    const std::string joined = Joined(names);
    ShowMessageBox(names.size() == 1 ? Format("%s is already in the system.", joined.c_str())
                                     : Format("These devices are already in the system: %s", joined.c_str()),
                   MB_OK | MB_ICONINFORMATION);
}

} // namespace

CDataView::CDataView(CWorkingView* view, QWidget* parent) : CDeviceTreePane(std::make_unique<CTCD>(), view, parent)
{
    // A public member holds the creation step, so it can be replaced; both CreateNewDevice and
    // CreateNewPanel go through it.
    createController = [](const std::string& name)
    {
        return CJR4EditSession::CreateJR4ControllerInStore(name) != 0;
    };
    BuildMenu();
}

void CDataView::BuildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QString("menu%1").arg(kMenuResourceId));
    const std::pair<const char*, int> items[] = {
        {"Add Device to System", kAddToSystem}, {"Rename", kRename}, {"Delete", kDelete}};
    for (const auto& [text, id] : items)
    {
        QAction* action = menu_->addAction(text);
        action->setData(id);
        action->setObjectName(QString("id%1").arg(id));
        // The id is captured with an initializer because C++17 does not allow capturing a
        // structured binding directly.
        connect(action, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
    }
}

void CDataView::OnInitialUpdate()
{
    RegisterFor({1, 2, kStoreChanged});
    RefreshTree();
}

void CDataView::OnDeviceListChanged(int key)
{
    // The pane also registers for keys 1 and 2, but only a change of the store rebuilds the tree.
    if (key == kStoreChanged)
        RefreshTree();
}

void CDataView::RefreshTree()
{
    // ShowTree deletes the items, so contextItem_ would dangle if it were kept. With it null,
    // OnCommand does nothing until the next right press.
    selectedName_.clear();
    contextItem_ = nullptr;
    CVarcDoc* document = CVarcDoc::TheDocument();
    ShowTree(DataStoreTree::Build(document != nullptr ? StoredObjects(*document)
                                                      : std::vector<DataStoreTree::StoredObject>{}));
}

bool CDataView::OnRightButton(QTreeWidgetItem* item, QPoint globalPoint)
{
    contextItem_ = item;
    // Only a leaf below a group has a menu; for the rest the tree handles the press itself.
    if (item == nullptr || item->childCount() > 0 || item->parent() == nullptr)
        return false;
    selectedName_ = TextOf(item);
    selectedParent_ = TextOf(item->parent());
    const bool creation = selectedParent_ == DataStoreTree::kCreateNew;
    // Add is always enabled. A creation row turns off both Rename and Delete; a stored device that
    // is one of three selected turns off Rename only, as a rename takes a single name.
    const bool renameOff = creation || (item->isSelected() && Tree().CountSelected() > 1);
    for (QAction* action : menu_->actions())
    {
        const int id = action->data().toInt();
        action->setEnabled(id == kAddToSystem || (id == kRename ? !renameOff : !creation));
    }
    menu_->popup(globalPoint);
    return true;
}

bool CDataView::IsItemSelected(const QTreeWidgetItem* item) const
{
    // The texts are compared as well as the selection state, so the item must still be the one the
    // menu was opened for.
    return item != nullptr && item->isSelected() && item->childCount() == 0 && item->parent() != nullptr &&
           TextOf(item) == selectedName_ && TextOf(item->parent()) == selectedParent_;
}

void CDataView::OnCommand(int id)
{
    if (WorkingView() == nullptr || contextItem_ == nullptr)
        return;
    switch (id)
    {
    case kAddToSystem:
        AddContextOrSelection();
        break;
    case kRename:
        RenameStoredDevice();
        break;
    case kDelete:
        DeleteStoredDevices();
        break;
    default:
        break;
    }
}

void CDataView::AddContextOrSelection()
{
    std::vector<QTreeWidgetItem*> chosen;
    // A right press outside the selection concerns that item alone; inside it, the command covers
    // every selected leaf.
    if (!IsItemSelected(contextItem_))
        chosen.push_back(contextItem_);
    else
        for (QTreeWidgetItem* item : SelectedItems())
            if (item->childCount() == 0 && item->parent() != nullptr)
                chosen.push_back(item);
    std::vector<std::string> alreadyIn;
    for (QTreeWidgetItem* item : chosen)
    {
        // Devices already present are collected and named in one message after the loop, instead
        // of one message each.
        if (IsInSystem(*item))
            alreadyIn.push_back(TextOf(item));
        else
            AddStoredDevice(TextOf(item), TextOf(item->parent()));
    }
    TellAlreadyInSystem(alreadyIn);
}

void CDataView::RenameStoredDevice()
{
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr)
        return;
    // RefreshTree clears selectedName_, so a local copy holds the old name for both calls below.
    const std::string name = selectedName_;
    std::string address;
    document->dataStore.GetDeviceIpAddress(name, address);
    document->RenameDevice(name, selectedParent_, address);
    RedrawWorkingView();
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreChanged, 0);
}

void CDataView::DeleteStoredDevices()
{
    CVarcDoc* document = CVarcDoc::TheDocument();
    CVarcApp* app = CVarcApp::Instance();
    if (document == nullptr || app == nullptr)
        return;
    // For a selection, the descriptions go first and the document then removes all the names in
    // one call. For a single item, the description is removed only if DeleteDevice succeeds;
    // otherwise the method returns and nobody is notified.
    if (IsItemSelected(contextItem_))
    {
        std::vector<std::string> names;
        for (QTreeWidgetItem* item : SelectedItems())
        {
            if (item->childCount() > 0 || item->parent() == nullptr)
                continue;
            app->RemoveDeviceDescription(TextOf(item));
            names.push_back(TextOf(item));
        }
        if (!names.empty())
            document->RemoveSelectedDevices(names);
    }
    else if (document->DeleteDevice(TextOf(contextItem_)))
        app->RemoveDeviceDescription(TextOf(contextItem_));
    else
        return;
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreChanged, 0);
    app->GetConnectorThread().RefreshPreDefined();
}

void CDataView::RedrawWorkingView()
{
    if (WorkingView() != nullptr)
        WorkingView()->RedrawAll();
}

void CDataView::AddStoredDevice(const std::string& name, const std::string& parentText)
{
    if (name == DataStoreTree::kNewController)
    {
        // One controller is allowed, so the creation row first looks for a stored one. If there is
        // none, a new one is created; if there is one, the user may add it instead. The second
        // call passes the controller's model as the parent text, so it takes the path of a stored
        // device.
        std::string controller = CVarcEditor().FindControllerName();
        if (controller.empty())
            CreateNewDevice(name);
        else if (OfferStoredController(controller))
            AddStoredDevice(controller, kControllerModel);
        return;
    }
    if (name == DataStoreTree::kNewPanel)
    {
        CreateNewDevice(name);
        return;
    }
    CVarcDoc* document = CVarcDoc::TheDocument();
    // Both checks come before AddDeviceByFields, so a refused device is not added.
    if (document == nullptr || RefusesSecondController(name, parentText) ||
        TransferFileNames::Refuses(document->dataStore, name, name))
        return;
    // The parent text is both the device's model and the source of its type: "JR4-REV-02" gives
    // type 1, any other text gives type 4.
    const int type = parentText == kControllerModel ? kControllerType : kPanelType;
    document->dataStore.AddDeviceByFields(name, type, kRouterFamily, parentText);
    RedrawWorkingView();
}

// A stored controller that is not in the installation yet may be added.
bool CDataView::OfferStoredController(const std::string& controller)
{
    CVarcDoc* document = CVarcDoc::TheDocument();
    // An index of 0 or more means the controller is already in the installation, so there is
    // nothing to offer and the user is only told.
    if (document != nullptr && document->dataStore.FindDevice(controller) >= 0)
    {
        ShowMessageBox(OneControllerMessage(controller), MB_OK);
        return false;
    }
    return ShowMessageBox(Format("JR-4 device %s already exists in document. Would you like to add %s to the view?",
                                 controller.c_str(), controller.c_str()),
                          MB_YESNO) == IDYES;
}

bool CDataView::RefusesSecondController(const std::string& name, const std::string& parentText)
{
    if (!IsControllerParent(parentText))
        return false;
    const std::string controller = CVarcEditor().FindControllerName();
    // The known controller itself passes, since adding it does not make a second one; only a
    // different name is refused.
    if (controller.empty() || controller == name)
        return false;
    ShowMessageBox(OneControllerMessage(controller), MB_OK);
    return true;
}

void CDataView::CreateNewDevice(const std::string& kind)
{
    CDeviceNameDlg nameDialog(this);
    nameDialog.prompt = Format("Enter name for %s device", kind.c_str());
    nameDialog.name.clear();
    if (nameDialog.DoModal() != IDOK)
        return;
    if (kind == DataStoreTree::kNewController)
    {
        if (createController)
            createController(nameDialog.name);
    }
    else
        CreateNewPanel(nameDialog.name);
    RedrawWorkingView();
}

bool CDataView::CreateNewPanel(const std::string& name)
{
    std::string model;
    // Choosing "Unknown" opens the chooser again; the loop ends with a real model or with a
    // cancel, which creates nothing.
    do
    {
        CKORNewPanelTypeSelDlg chooser(this);
        if (chooser.DoModal() != IDOK)
            return false;
        model = chooser.model;
    } while (model == kUnknownModel);
    bool created = false;
    if (DataStoreTree::IsPanelModel(model))
        created = CKorEditor::AddNewPanelDevice(name, model) != 0;
    else if (DataStoreTree::IsControllerModel(model))
        created = createController && createController(name);
    else
        ShowMessageBox(Format("Cannot create device %s which is type %s", name.c_str(), model.c_str()), MB_OK);
    // The description is added only for a device that was really created, so a failed attempt
    // leaves no entry in the application.
    if (!created)
        return false;
    if (CVarcApp* app = CVarcApp::Instance())
        app->AddDeviceDescription(name, model, std::string(), std::string(), 0, 0);
    // The tree is not rebuilt here, because AddItemsToSystem may still be looping over its items;
    // AfterDrop does it later.
    refreshAfterDrop_ = true;
    return true;
}

bool CDataView::AddItemsToSystem(QWidget* target)
{
    // A drop counts on the working view or on a direct child of it; deeper descendants and a null
    // target are turned down before the drag state is touched.
    if (target == nullptr || WorkingView() == nullptr ||
        (target != WorkingView() && target->parentWidget() != WorkingView()))
        return false;
    CVarcAppData& drag = TheAppData();
    DragPayload::ClearWithLastName(drag);
    for (QTreeWidgetItem* item : SelectedItems())
    {
        // An item with children stops the loop at once. With a leaf selected before a group, the
        // leaf has already been added, but false is returned and the payload is not delivered.
        if (item->childCount() > 0)
            return false;
        DragPayload::AppendNameWithParent(drag, TextOf(item), TextOf(item->parent()));
        AddStoredDevice(TextOf(item), TextOf(item->parent()));
        PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreChanged, 0);
    }
    DragPayload::Deliver(drag, DragPayload::kStoredDevices);
    return true;
}

bool CDataView::FillDragPayload(QWidget* target)
{
    // Cleared before the items are added, since CreateNewPanel may set it during this very call.
    refreshAfterDrop_ = false;
    return AddItemsToSystem(target);
}

void CDataView::AfterDrop()
{
    if (refreshAfterDrop_)
        RefreshTree();
}

void CDataView::OnDoubleClick()
{
    // Naming the working view as its own target sends a double click down the same path as a drop.
    AddItemsToSystem(WorkingView());
}
