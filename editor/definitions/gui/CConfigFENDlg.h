#pragma once

#include "CActiveDeviceList.h"
#include "CDialog.h"
#include "MasterControlTree.h"

#include <functional>

class CFenConfigurator;
class QTreeWidget;
class QTreeWidgetItem;

// "Configure FEN Controls": the master-control chassis and panels that are on
// line or were configured before, the details of the selected one, and the
// start of the external configurator on a double-click (for "New Chassis"
// and "New Panel" after the new-device dialog).
class CConfigFENDlg : public CDialog
{
public:
    static constexpr int kResourceId = 123;
    static constexpr int kTree = 1317;
    static constexpr int kName = 1005;
    static constexpr int kFamily = 1044;
    static constexpr int kAddress = 1006;
    static constexpr int kPort = 1007;
    static constexpr int kModel = 1008;
    static constexpr int kType = 1009;
    static constexpr int kLomaId = 1048;
    static constexpr int kRefresh = 1215;

    // activeDevices hands out a copy of the discovery's active-device list.
    CConfigFENDlg(CFenConfigurator& configurator, std::function<CActiveDeviceList()> activeDevices,
                  QWidget* parent = nullptr);

    // What a double-click on the item does.
    void ActivateItem(QTreeWidgetItem* item);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;

private:
    void Rebuild();
    QTreeWidgetItem* AddGroup(QTreeWidgetItem* root, const char* text,
                              const std::vector<MasterControlTree::Item>& items, int groupImage, int itemImage);
    void ShowDetails(QTreeWidgetItem* item);
    void CreateDevice(FenDeviceKind kind);

    CFenConfigurator& configurator_;
    std::function<CActiveDeviceList()> activeDevices_;
    CActiveDeviceList devices_;
    MasterControlTree::Groups groups_;
    QTreeWidget* tree_;
};
