#pragma once

#include "CDialog.h"
#include "CWindowMessageTarget.h"
#include "CZEBQJDlgGridLink.h"
#include "HotKeys.h"
#include "QJHotKeyTable.h"
#include "IGridOwner.h"
#include "QJKeyClipboard.h"
#include "QJKeyTexts.h"
#include "QJMenuClipboard.h"
#include "QJPanelFace.h"
#include "QJAttributeLists.h"
#include "QJDialogLayout.h"
#include "QJSimulationLauncher.h"
#include "QJViewFit.h"
#include "QJWindowSizing.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCfgLayout;
class CCfgLayoutEditor;
class CCfgMenu;
class CCfgPanelQJ32;
class CCfgPartition;
class CCfgQJ32Editor;
class CMenuPropertySheet;
class CMyPropertySheet;
class CGridCtrl;
class CGridWidget;
class CQJPanelFaceFrame;
class QComboBox;
class QShortcut;

// The editor of one QJ LCD panel, embedded in the working view: the menus
// grid, the buttons grid of the chosen partition, the panel face and the
// commands that save, program and simulate the panel.
class CZEBQJDlg : public CDialog, public CZEBQJDlgGridLink, public IGridOwner
{
public:
    static constexpr int kResourceId = 552;
    static constexpr int kPanelName = 1012;
    static constexpr int kPanelType = 1134;
    static constexpr int kMenuType = 1178;
    static constexpr int kPartition = 1177;
    static constexpr int kFixed = 1317;
    static constexpr int kSoft = 1318;
    static constexpr int kMenusGrid = 1373;
    static constexpr int kButtonsGrid = 1374;
    static constexpr int kSheetFrame = 1378;
    static constexpr int kFace = 1376;
    static constexpr int kDefaultColors = 1420;
    static constexpr int kSave = 1359;
    static constexpr int kProgram = 1405;
    static constexpr int kSimulate = 1485;
    static constexpr int kSaveAsTemplate = 1458;
    static constexpr int kSoftMembers = 1410;
    static constexpr int kSoftFunction = 1413;
    static constexpr int kSoftCount = 1412;
    static constexpr int kSoftOnColour = 1418;
    static constexpr int kSoftOffColour = 1417;
    static constexpr int kSoftBin = 1409;
    // The soft partition's row, labels with their fields, and its members.
    static constexpr int kSoftControls[] = {1411, kSoftFunction,  1414, kSoftCount, 1415,        kSoftOnColour,
                                            1416, kSoftOffColour, 1408, kSoftBin,   kSoftMembers};
    static constexpr int kEditCopy = 0xFEED;
    static constexpr int kStoredOnly = 0xBEEF;
    // "Soft" on a partition whose keys hold functions.
    static constexpr const char* kKeysBeforeSoft = "Clear the keys of this partition before making it soft";
    // A drop on a face key that cannot take it.
    static constexpr const char* kNavigationKeyDrop =
        "This key is one of the panel's navigation keys, which keep their own functions: drop onto another key.";
    static constexpr const char* kSoftKeyDrop =
        "This key lies in a soft partition, whose keys the panel fills from the partition's bin: choose the bin "
        "instead.";

    explicit CZEBQJDlg(QWidget* parent = nullptr);
    ~CZEBQJDlg() override;

    // Opens a stored panel (the edit copy first with kEditCopy). The working
    // view keeps the current mode itself.
    void InitDevice(const std::string& deviceName, const std::string& modelText, int selector);
    // Keeps the unfinished edit as the edit copy when the tab is left.
    void CommitDevice();
    void SetupView();
    // False, with a message, when the menus are incomplete or the store
    // refused the data.
    bool Save();
    void Program();
    void OnSimulate();
    void CloseSimulation();

    // The panel's own default colours, and templates: the panel saved as,
    // or replaced by, a template file the user picks.
    void OnDefaultColors();
    void SaveAsTemplate();
    void LoadTemplate();
    // Shows the model's panel again after the model was replaced.
    void ReloadPanel();

    // Key assignment at the current key number, from the trees' drag list,
    // the working view and the device pickers; each acts only while the
    // drag list holds its kind (CZEBQJDlgAssign.cpp).
    // False when the function cannot be put on a key, which the user is told.
    bool AssignFunction(const std::string& name, uint32_t code, bool advance, bool takeNext, bool show);
    void AssignFunctionToRange(const std::string& name, uint32_t code, int count);
    // The highest key row an assignment may reach.
    int KeyRowLimit() const;
    void AssignSource(const std::string& name, bool takeNext, bool show, bool check);
    void AssignDestination(const std::string& name, bool takeNext, bool show, bool check);
    bool IsCompatible(int row, int kind) const;
    // A drag from the trees released at a point of the working view.
    void OnPanelLButtonUp(unsigned flags, QPoint point);
    // The drag list dropped on a buttons-grid row.
    void DropOnRow(int row);
    // The drag list dropped on the face, at a point in frame pixels: it goes
    // to the row of the key there.
    void DropOnFace(QPoint point);
    // The source (5) or destination (6) picker of the shortcuts.
    void OpenDevicePicker(int kind);
    // A shortcut command of the main window (accelerator ids).
    bool RunShortcutCommand(int command);
    void SetHotKeyEnables(const std::array<int, QJHotKeyTable::kCount>& enables);
    const std::vector<HotKeys>& HotKeyTable() const { return hotKeys_; }
    bool HotKeysRegistered() const { return hotKeysRegistered_; }

    // CZEBQJDlgGridLink
    bool IsButtonsGrid(const CGridCtrl* grid) const override;
    void ClearGridRow(int row, CGridCtrl* grid) override;
    void ClearButtonCell(int row, int column) override;
    // IGridOwner
    std::intptr_t OnGridNotify(int controlId, const GridNotify& notify) override;

    // Closes the panel's tab and session in the view that holds the
    // dialog; Cancel, and OK after a good save, call it with the device.
    std::function<void(const std::string&)> closePanel;

    CCfgQJ32Editor& Model() { return *model_; }
    CCfgMenu* CurrentMenu() const { return currentMenu_; }
    CCfgPartition* CurrentPartition() const { return currentPartition_; }
    int CurrentKeyNumber() const { return currentKey_; }
    void SetCurrentKeyNumber(int row) { currentKey_ = row; }
    const QJPanelFace& Face() const { return face_; }
    const std::string& DeviceName() const { return deviceName_; }
    const std::string& ModelText() const { return modelText_; }
    CGridCtrl& MenusGrid();
    CGridCtrl& ButtonsGrid();
    QJSimulationLauncher& Simulation() { return simulation_; }
    const QJMenuClipboard& MenuClipboard() const { return menuClipboard_; }
    const QJKeyClipboard& KeyClipboard() const { return keyClipboard_; }
    const std::vector<const CCfgLayout*>& Layouts() const { return layouts_; }
    // The layout catalogue used; the open document's when none was set.
    void SetLayoutCatalogue(const CCfgLayoutEditor* catalogue) { catalogue_ = catalogue; }

    // Views, refilled from the model.
    void FillMenusGrid();
    void ShowMenu(CCfgMenu* menu);
    void ShowPartition(CCfgMenu* menu, int partitionIndex);
    void SelectPartitionItem(int item);
    void SelectMenuRow(int row);
    void SelectKeyRows(int firstRow, int lastRow);
    // The key count of the partition chosen in the partition combo.
    int GetPartitionKeyCount() const;

    // Sizing: the dialog keeps inside the working view (view client size)
    // and never lets its own or the main window's tracking rectangle fall
    // below its minimum on the dragged edge.
    void FitToView(QSize view);
    void OnSizingForward(int edge, QJWindowSizing::Edges& tracking) const;
    QSize DesignSize() const { return viewFit_.Design(); }

    // The property sheets beside the grids, and the messages they post.
    CMenuPropertySheet& MenuSheet() { return *menuSheet_; }
    CMyPropertySheet& ButtonSheet() { return *buttonSheet_; }
    IMessageTarget& SheetMessages() { return sheetMessages_; }
    std::intptr_t OnSheetMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    // Face events in frame pixels.
    void OnFacePress(QPoint point, bool rightButton);
    void PaintFace(QPainter& painter, const QRect& frame) const;
    // Draws another placing of this dialog's face with its selection.
    void PaintFaceAt(QPainter& painter, const QRect& frame, const QJPanelFace& face) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Room for the cell margins around a column's widest text.
    static constexpr int kCellPadding = 14;

    // Set-up of the controls.
    void CreateGrids();
    void SetupMenusGrid();
    void SetupButtonsGrid();
    void SetupHeaders(CGridCtrl& grid, const std::vector<std::string>& texts);
    bool LoadLayouts();
    void FillMenuTypes();
    void FillSoftFunctions();
    void ConnectControls();
    void BuildHotKeys();
    void RegisterHotKeys();
    void UnregisterHotKeys();

    // Menus grid.
    std::intptr_t OnMenusNotify(const GridNotify& notify);
    void OnLayoutChosen(int row);
    void OnMenuNameEdited(int row);
    void OnSheetMenuNamed(int row);
    std::intptr_t PasteMenus(int row);
    void InsertMenus(int row, int count);
    void DeleteMenus(int row, int count);
    void PaintClearedMenuRow(int row);
    void ShowNoKeys();
    void ShowLayoutPartitions(int layoutIndex);
    void OnPartitionChanged();
    void OnMenuTypeChanged();
    const CCfgLayout* LayoutOf(const CCfgMenu* menu) const;
    int LayoutIndexOf(const CCfgMenu* menu) const;
    CCfgMenu* MenuAtRow(int row) const;

    // Buttons grid.
    std::intptr_t OnButtonsNotify(const GridNotify& notify);
    void RefreshKeyRow(int row);
    void StripeKeyRows(int pageSize);
    void WriteKeyRow(int row);
    bool SelectKeyRow(int row);
    CCfgPartition* ComboPartition() const;
    CCfgControls* KeyAtRow(int row) const;
    std::intptr_t PasteKeys(int firstRow, int lastRow);
    void ReshowPartition();
    void ClaimComboPartition();

    // Key assignment.
    CCfgPartition* StartAssignment();
    void AssignDevice(const std::string& name, bool takeNext, bool show, bool check, bool source);
    void FinishAssignment(int row, int nextRow, bool takeNext, bool show);
    void ShowAssignedRow(int row);
    void WriteRowTexts(int row, const QJKeyRowTexts& texts);
    void DropDevicePass(const std::vector<std::string>& names, bool sources, bool show);
    void DropFunctionPass(const std::vector<std::string>& names, const std::vector<uint32_t>& codes, bool show);
    void AssignPicked(const std::vector<std::string>& names, bool sources);
    void RouteDeviceChoices();
    // Soft partitions (CZEBQJDlgAssignSoft.cpp).
    void ConnectSoftControls();
    void FillColorCombos();
    void OnSoftFunctionChosen();
    void FillSoftBins();
    void ShowSoftBin();
    void OnSoftBinChosen();
    void OnSoftColourChosen(bool on);
    void ShowSoftColours();

    // Partition mode.
    void ShowPartitionMode(bool soft);
    void ResetPartitionMode();
    void OnFixed();
    void OnSoft();

    // Shortcuts.
    void FocusGrid(bool buttons);
    void FocusSheet(bool keys);
    void ShowPartitionItem(int item);
    void StepKeyRow(bool down);
    void OnHotKey(int entry);

    void CaptureLayout();
    void PlaceControls();
    int PartitionComboWidth() const;
    std::map<int, int> LabelWidths() const;
    void CreateSheets();
    void PlaceSheets();
    void ShowKeyAttributes(int row);
    void RedrawKeyRow(int row);
    // Hands a selection of several rows to the attribute sheet.
    bool ShowSelectedKeys();
    void CopyAttributeToSelection(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    std::vector<QJAttributeLists::Item> LayoutPartitionItems() const;
    void LeavePanel();
    void HandPanelToTrees(CCfgPanelQJ32* panel);
    // The main window's function tree follows the menus and the menu type.
    void RefreshFunctionTree();
    void SetFunctionTreeMode(int type);
    // The panel as the device, or its unfinished edit under the device's
    // edit-copy key; false, after a message, when the store refused it.
    bool WritePanel(const std::string& type, bool parked);

    std::unique_ptr<CCfgQJ32Editor> model_;
    const CCfgLayoutEditor* catalogue_ = nullptr;
    std::vector<const CCfgLayout*> layouts_;
    CCfgMenu* navigationMenu_ = nullptr;
    CCfgMenu* secondNavigationMenu_ = nullptr;
    CCfgMenu* currentMenu_ = nullptr;
    CCfgPartition* currentPartition_ = nullptr;
    int currentKey_ = 1;
    std::string deviceName_;
    std::string modelText_;
    QJMenuClipboard menuClipboard_;
    QJKeyClipboard keyClipboard_;
    QJPanelFace face_;
    QJSimulationLauncher simulation_;
    QJDialogLayout layout_;
    QJViewFit viewFit_;
    std::vector<HotKeys> hotKeys_;
    std::vector<QShortcut*> shortcuts_;
    bool hotKeysRegistered_ = false;
    CGridWidget* menusGrid_ = nullptr;
    CGridWidget* buttonsGrid_ = nullptr;
    CQJPanelFaceFrame* faceFrame_ = nullptr;
    CWindowMessageTarget sheetMessages_;
    std::unique_ptr<CMenuPropertySheet> menuSheet_;
    std::unique_ptr<CMyPropertySheet> buttonSheet_;
};
