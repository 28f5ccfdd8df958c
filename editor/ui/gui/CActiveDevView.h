#pragma once

#include "ActiveDevicesTree.h"
#include "CActiveDeviceList.h"
#include "IMultiTreeOwner.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CTCAD;
class CWindowMessageTarget;
class IMessageTarget;
class QLabel;
class QMenu;
class QTreeWidgetItem;

// The docking pane of the devices found live: the discovery list's router
// devices, or, while the document's controller is on line, every device
// that the controller's name service reports. Devices are dragged or
// double-clicked into the working view to add them to the installation;
// the context menu renames a device physically, switches a panel's locate
// indicator and shows a device's description. WM_USER+400 rebuilds it.
class CActiveDevView : public QWidget, private IMultiTreeOwner
{
public:
    static constexpr int kMenuResourceId = 543;
    static constexpr int kAddToSystem = 32842;
    static constexpr int kRename = 32843;
    static constexpr int kLocateOn = 32844;
    static constexpr int kLocateOff = 32845;
    static constexpr int kTargetDescription = 32846;

    explicit CActiveDevView(QWidget* parent = nullptr);
    ~CActiveDevView() override;

    // Registers the pane for the device-list keys 1, 2 and 6 and builds the tree.
    void OnInitialUpdate();
    IMessageTarget& MessageTarget();
    void RefreshTree();

    CTCAD& Tree() const { return *tree_; }
    const CActiveDeviceList& List() const { return list_; }
    const std::string& SelectedDeviceName() const { return selectedName_; }
    QMenu* ContextMenu() const { return menu_; }

    // Right button on an item: a device item gets the context menu.
    bool OnRightButton(QTreeWidgetItem* item, QPoint globalPoint);
    void OnCommand(int id);
    // Adds the selected devices when the drop target is the working view
    // or one of its children.
    void AddSelectedToSystem(QWidget* target);

    // What the pane asks of the rest of the program; by default the
    // application's threads and document.
    std::function<bool(std::string& name)> isControllerOnline;
    std::function<int(std::string& address, int& port, std::string& name)> controllerAddress;
    std::function<void(CActiveDeviceList& list)> copyDiscoveryList;
    std::function<bool(CActiveDeviceList& list)> copyNameList;
    std::function<void(int port, const std::string& address)> requestNameService;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    long OnTreeNotify(TreeNotify& notify) override;
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void BuildTree();
    void BuildFromNameService(const std::string& address, int port);
    void BuildFromDiscovery();
    void ShowGroups(const std::vector<ActiveDevicesTree::Group>& groups);
    void InstallDefaultSources();
    void BuildMenu();
    void BeginDrag(QTreeWidgetItem* item);
    bool AddItemToSystem(QTreeWidgetItem* item, bool& controllerAdded);
    bool AddDeviceToSystem(const std::string& name, bool& controllerAdded);
    int ContextIndex() const;
    void Rename(int index);
    void RenamePanel(int index);
    void RenameController(int index);
    void LocateDevice(int index, int on);
    void ShowTargetDescription(int index);

    CTCAD* tree_ = nullptr;
    std::unique_ptr<CWindowMessageTarget> target_;
    CActiveDeviceList list_;
    std::string selectedName_;
    QTreeWidgetItem* contextItem_ = nullptr;
    QMenu* menu_ = nullptr;
    QLabel* dragImage_ = nullptr;
    bool dragging_ = false;
};
