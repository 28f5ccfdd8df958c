#pragma once

#include "CDialog.h"
#include "CJR4EditSession.h"

#include <functional>
#include <string>

class CLevelListCtrl;
class CRouterListCtrl;

// The JR-4 controller editor embedded in the working view: router-wide
// numbers, the router and level tables and the buttons of the sub-dialogs.
// It edits a full copy of the controller model that reaches the data store
// only through OK, "Save" or the edit-session store.
class CJR4EditDlg : public CDialog
{
public:
    static constexpr int kResourceId = 310;
    static constexpr int kMaxInputs = 1107;
    static constexpr int kMaxOutputs = 1108;
    static constexpr int kMaxLevels = 1109;
    static constexpr int kDiscInput = 1110;
    static constexpr int kMmDiscOutput = 1137;
    static constexpr int kPartylineMaxOutputs = 1138;
    static constexpr int kPartylineMaxPanels = 1139;
    static constexpr int kSave = 1124;
    static constexpr int kAddRouter = 1118;
    static constexpr int kDeleteRouter = 1119;
    static constexpr int kEditRouter = 1120;
    static constexpr int kAddLevel = 1121;
    static constexpr int kDeleteLevel = 1122;
    static constexpr int kEditLevel = 1123;
    static constexpr int kRouterFrame = 1143;
    static constexpr int kLevelFrame = 1098;
    static constexpr int kTieLines = 1152;
    static constexpr int kSalvos = 1193;
    static constexpr int kSerialPorts = 1211;
    static constexpr int kHardwareProfile = 1343;
    static constexpr int kSnmp = 1349;
    static constexpr int kSysLogServer = 1360;
    // The editor-tab code the working view closes the tab with.
    static constexpr int kEditorCode = 13;

    explicit CJR4EditDlg(QWidget* parent = nullptr);

    CJR4EditSession& Session() { return session_; }
    CRouterListCtrl& RouterList() { return *routerList_; }
    CLevelListCtrl& LevelList() { return *levelList_; }

    // Closes the editor tab of the device (code, device name); unset when
    // the dialog is not in the working view.
    std::function<void(int, const std::string&)> closeEditor;

    int Open(const std::string& name, int selector, bool setModel);
    void AskMoveDiscInputToLevels();
    int StoreEditSession();
    int OnSave();

    void OnAddRouter();
    void OnDeleteRouter();
    void OnEditRouter();
    void OnAddLevel();
    void OnDeleteLevel();
    void OnEditLevel();
    void RepairLevelRouterNames();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceList(QWidget& list, int frameId);
    void ShowSession();
    void ReadNumbers();
    void ShowNumber(int field);
    void UpdateMaxLevels();
    void CloseEditorTab();
    bool RunListKey(QObject* watched, int key, Qt::KeyboardModifiers modifiers);
    void OnHardwareProfile();
    void OnTieLines();
    void OnSalvos();
    void OnSerialPorts();
    void OnSnmp();
    void OnSysLogServer();

    CJR4EditSession session_;
    CRouterListCtrl* routerList_;
    CLevelListCtrl* levelList_;
};
