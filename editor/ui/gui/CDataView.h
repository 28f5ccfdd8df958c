#pragma once

#include "CDeviceTreePane.h"

#include <functional>
#include <string>

class QMenu;

// The "DataStore Devices" pane: the stored device configurations by
// model, and the creation of new panels and of the controller. Stored
// devices are dragged or double-clicked onto the working view (or added
// from the context menu) to put them into the installation; the menu also
// renames and deletes them. Rebuilt when the data store changes.
class CDataView : public CDeviceTreePane
{
public:
    static constexpr int kMenuResourceId = 546;
    static constexpr int kAddToSystem = 32842;
    static constexpr int kRename = 32843;
    static constexpr int kDelete = 32847;
    static constexpr int kStoreChanged = 3;

    explicit CDataView(CWorkingView* view, QWidget* parent = nullptr);

    void OnInitialUpdate();
    void RefreshTree();
    QMenu* ContextMenu() const { return menu_; }
    const std::string& SelectedName() const { return selectedName_; }
    void OnCommand(int id);
    // Puts the stored device into the installation, or creates the new
    // panel or controller the name stands for.
    void AddStoredDevice(const std::string& name, const std::string& parentText);
    // Adds the selection when the target is the working view or a direct
    // child of it; false when it is not or an item with children stopped it.
    bool AddItemsToSystem(QWidget* target);

    // Creates the controller in the data store under the name; true when
    // it was created. By default a JR-4 controller of the current model.
    std::function<bool(const std::string& name)> createController;

protected:
    void OnDeviceListChanged(int key) override;
    bool FillDragPayload(QWidget* target) override;
    void AfterDrop() override;
    void OnDoubleClick() override;
    bool OnRightButton(QTreeWidgetItem* item, QPoint globalPoint) override;

private:
    void BuildMenu();
    bool IsItemSelected(const QTreeWidgetItem* item) const;
    void AddContextOrSelection();
    void RenameStoredDevice();
    void DeleteStoredDevices();
    bool RefusesSecondController(const std::string& name, const std::string& parentText);
    bool OfferStoredController(const std::string& controller);
    void CreateNewDevice(const std::string& kind);
    bool CreateNewPanel(const std::string& name);
    void RedrawWorkingView();

    QMenu* menu_ = nullptr;
    QTreeWidgetItem* contextItem_ = nullptr;
    std::string selectedName_;
    std::string selectedParent_;
    bool refreshAfterDrop_ = false;
};
