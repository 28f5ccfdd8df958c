#pragma once

#include "CCommandTable.h"
#include "CFENButton.h"
#include "CJR4Editor.h"
#include "CWindowMessageTarget.h"
#include "CWorkingViewGrids.h"
#include "CWorkingViewTable.h"
#include "DevicePaste.h"
#include "IDefinitionViewHost.h"
#include "IDymListHost.h"
#include "IEditorHost.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CGridWidget;
class CMainWinTab;
class CVarcApp;
class CVarcDoc;
class CZEBQJDlg;
class QMenu;
class CUButtonWidget;
struct ImportProgressRecord;

// The view in the middle of the main window. It owns one instance of every
// editor and embedded dialog (through its page table) and the grids the
// panel editors draw into, shows what the current view mode asks for and
// routes paints, pointer events and editor commands to the mode's editor.
class CWorkingView : public QWidget, public IEditorHost, public IDymListHost, public IDefinitionViewHost
{
public:
    static constexpr int kControlId = 2310710;
    // Standard buttons 98800 to 98812 arrive as the commands 33264 to 33276.
    static constexpr int kFirstStandardButton = 98800;
    static constexpr int kStandardButtonCount = 13;
    static constexpr int kInheritButton = 98811;
    static constexpr int ID_OK = 33264;
    static constexpr int ID_CANCEL = 33265;
    static constexpr int ID_LOGICAL_PHYSICAL = 33266;
    static constexpr int ID_PROGRAM = 33267;
    static constexpr int ID_TEMPLATE_VIEW = 33268;
    static constexpr int ID_SELECT_TEMPLATE = 33269;
    static constexpr int ID_SOURCE_STATUS = 33271;
    static constexpr int ID_DESTINATION_STATUS = 33272;
    static constexpr int ID_DESCRIPTION = 33276;

    explicit CWorkingView(const CWorkingViewTable& table = CWorkingViewTable::Program(), QWidget* parent = nullptr);
    ~CWorkingView() override;

    // Embeds the dialogs and makes the grids once; a second call does nothing.
    void OnInitialUpdate();
    void SetTabStrip(CMainWinTab* tabs) { tabStrip_ = tabs; }
    // Runs at the end of every paint and on focus: the frame's status pane.
    void SetFrameStatusUpdate(std::function<void()> update) { frameStatusUpdate_ = std::move(update); }

    CJR4Editor* GetJR4Editor() { return &jr4Editor_; }
    void SelectEditorForModel(const std::string& mode);
    CVarcEditor* CurrentEditor() const { return currentEditor_; }
    // The page registered for the mode, or null.
    CWorkingViewPage* PageForMode(const std::string& mode) const;
    void RedrawAll(const std::string& ignored = "nothing");
    void ClearProgramStatus();
    // Worker threads: hand a report to the programming status panel. The
    // record travels inside the event and is freed with it.
    template <class Message>
    void PostDeviceManagerMessage(std::unique_ptr<Message> message)
    {
        PostToStatusPanel(0x2001, std::shared_ptr<void>(std::move(message)));
    }
    void PostImportProgress(const std::string& deviceName, int percent, int rowId, int code);

    // Grids: each creation replaces the grid made before.
    CGridWidget& CreateGrid(CWorkingViewGrids::Grid grid);
    CGridWidget* Grid(CWorkingViewGrids::Grid grid) const { return grids_[grid]; }
    void DestroyGpioGrid();

    // Commands by id (standard buttons, tests).
    bool OnCommand(int id);
    int EditedEditorId() const { return editedEditorId_; }
    const std::string& EditedDeviceName() const { return editedDeviceName_; }

    // Editor commands: each does nothing without a current editor.
    void EditorSave(int editorId, std::string deviceName);
    void EditorCancel(int editorId, std::string deviceName);
    void EditorProgram(int editorId, std::string deviceName);
    void EditorLogicalPhysical(int editorId, std::string deviceName);
    void EditorToggleTemplateView(int editorId, std::string deviceName);
    void EditorSelectTemplate(int editorId, std::string deviceName);
    void EditorValidateNames(int editorId, std::string deviceName);
    void EditorCustomStatus(int editorId, std::string deviceName);
    void EditorEditGroupNames(int editorId, std::string deviceName);
    bool SaveSourceDestinationLists();
    void EditorEditDevice(int editorId, std::string deviceName);
    void EditorGroupDelete(int editorId, std::string deviceName);
    void EditorDelete(int editorId, std::string deviceName);
    void EditorAddDevice(int editorId, std::string deviceName);
    void EditorAddGroup(int editorId, std::string deviceName);
    void EditorStore(int editorId, std::string deviceName);
    void EditorReplicate(int editorId, std::string deviceName);
    void EditorVerify(int editorId, std::string deviceName);
    void AssignSource(const std::string& name);
    void AssignDestination(const std::string& name);
    void AssignFunction(const std::string& function, const std::string& value);
    // The QJ panel dialog's assignments in the QJ modes (CWorkingViewQJAssign.cpp).
    void AssignQJFunction(const std::string& function, uint32_t data);
    void AssignQJFunctionRange(const std::string& function, uint32_t data, int count);
    // The QJ panel dialog while a QJ panel is shown; else null.
    CZEBQJDlg* QJPanelDialog() const;

    // Pointer input, as the window's events and the tree panes' drops
    // deliver it.
    void OnLButtonUp(unsigned flags, QPoint point);
    void OnMouseMove(unsigned flags, QPoint point);
    void OnRButtonDown(unsigned flags, QPoint point);
    void OnLButtonDblClk(unsigned flags, QPoint point);

    // The overview's devices: selection by click, the device context menu
    // (its popup replaceable for tests) and its commands on the device last
    // right-clicked.
    int SelectDeviceAt(QPoint point);
    void ShowDeviceMenu(QPoint point);
    std::unique_ptr<QMenu> BuildDeviceMenu(const std::string& model);
    bool OnDeviceCommand(int id);
    bool EditPreDefinedControllers();
    int ContextDevice() const { return contextDevice_; }
    void SetDevicePopup(std::function<void(QMenu&, QPoint)> popup) { devicePopup_ = std::move(popup); }
    static const std::string& CopiedDevice() { return copiedDevice_; }
    // Opens the device under the point in its editor's tab.
    void OpenDeviceAt(QPoint point);
    // Pastes the copied device's configuration, or only its source keys,
    // onto the target.
    void PasteDevice(const std::string& target);
    void PasteSources(const std::string& target);

    // IEditorHost
    void CreateStandardButtons(int showMask) override;
    void SetStandardTemplateText(const std::string& text) override;
    void RedrawSourceCustomStatusToggle(int colourSet) override;
    bool HasCommandButton(int id) const override;
    void CreateCommandButton(const EditorCommandButton& button) override;
    void SetCommandContext(int buttonId, int editorId, const std::string& deviceName,
                           const std::string& caption) override;
    void ClearExcludeGrids() override;
    void SetCurrentEditor(int editorId, const std::string& deviceName) override;
    bool IsDeviceTabShown() const override;
    bool ShownTabHoldsEdit() const override;
    void ShowFirstTab() override;
    int ShownTab() const override;
    void ShowTab(int index) override;
    bool EditLevelMap(const std::array<std::string, 16>& levelNames, bool eightLevels,
                      std::array<int, 16>& levelMap) override;

    // IEditorHost: the panel face's widgets (CWorkingViewEditorHost.cpp).
    void PlaceStandardButton(int button, const ButtonRect& place, bool shown) override;
    void SetStandardButtonText(int button, const std::string& text) override;
    void SetStandardButtonColourSet(int button, int colourSet) override;
    int PlaceExcludeGrid(int list, const ButtonRect& rect) override;
    void ShowExcludeList(int list, const std::vector<std::string>& rows) override;
    int ExcludeRowAt(int list, int x, int y) override;
    void RepaintFace() override;
    void RepaintRect(const ButtonRect& rect) override;
    void RepaintRectAfter(const ButtonRect& rect, int delayMs) override;

    // IEditorHost: the grids under the grid-panel, GPIO and ZEB-48/32
    // faces (CWorkingViewGridPanelHost.cpp).
    void PlacePanelGrid(int side, const ButtonRect& rect) override;
    void ShowGridRows(int side, const ZebGridRows& rows) override;
    void ShowGpioLines(const ZebGpioLines& lines) override;
    int PanelGridRowAt(int side, int x, int y) override;

    // IDymListHost
    void ShowDymLists(const std::array<CDymList*, 4>& lists, const std::array<ButtonRect, 4>& rects) override;
    int DymListWidth(int list, const CDymList& entries) const override;
    int DymListHeight(int list, int rows) const override;
    int DymListRowAt(int list, int x, int y) const override;

    // Handlers of the standard buttons' commands.
    void OnSaveCommand();
    void OnCancelCommand();
    void OnLogicalPhysicalCommand();
    void OnProgramCommand();
    void OnTemplateViewCommand();
    void OnSelectTemplateCommand();
    void OnSourceStatusCommand();
    void OnDestinationStatusCommand();
    void OnDescriptionCommand();

    // IDefinitionViewHost
    CJR4Editor& JR4Editor() override { return jr4Editor_; }
    void SetSourceDestChanged(bool changed) override;
    void ReturnToMainView() override;

    IMessageTarget& MessageTarget() { return messages_; }
    CFENButton& StandardButton(int index) { return standardButtons_[index]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void PostToStatusPanel(unsigned message, std::shared_ptr<void> record);
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnInheritButton(unsigned message, std::uintptr_t wParam);
    void RunCommandButton(int buttonId);
    void CloseDeviceTab(const std::string& deviceName, bool sessionFirst);
    void ShowModeWindows(const std::string& mode);
    void KeepSmallestSize(const CWorkingViewPage* page);
    void DrawMode(QPainter& painter, const std::string& mode);
    void DrawOverview(QPainter& painter);
    void SetUpExclusionGrid(CGridWidget& widget);
    // A user's edit of an exclude or DYM grid cell goes into the list the
    // grid shows.
    void CopyGridEditBack(CWorkingViewGrids::Grid grid, int row, int col);
    int RowAt(CGridWidget* widget, int x, int y) const;
    // The grids of the grid-panel and GPIO editors (CWorkingViewGridPanelHost.cpp):
    // the grid of a side of the page's editor (kGridCount none), the one of
    // the view mode's editor, the view's editor that a grid shows, and the
    // user's edits going back into that editor's rows.
    CWorkingViewGrids::Grid PanelGridOf(const std::string& key, int side) const;
    CWorkingViewGrids::Grid ShownPanelGrid(int side) const;
    CVarcEditor* PanelGridEditor(CWorkingViewGrids::Grid grid, int& side) const;
    void BindPanelGrid(CWorkingViewGrids::Grid grid);
    void CopyPanelGridEditBack(CWorkingViewGrids::Grid grid, int row);
    void HideStandardButtonsOutsidePanels(CWorkingViewPage* modePage);
    void RedrawFaceAfterKeyChange();

    static const CCommandTable<CWorkingView> kCommands;

    std::string ContextName() const;
    std::string ContextModel() const;
    bool MayGoOnWhileEditorsUpdate(const std::string& name);
    void RunDeviceCommand(CVarcDoc& document, int id, const std::string& name, const std::string& model);
    void TransferDevice(CVarcDoc& document, int id, const std::string& name, const std::string& model);
    void ShowDeviceInformation(CVarcDoc& document, const std::string& name, const std::string& model);
    void EditDeviceDescription(CVarcDoc& document, const std::string& name);
    void RenameContextDevice(CVarcDoc& document, const std::string& name, const std::string& model);
    void DeleteContextDevice(CVarcDoc& document, const std::string& name);
    void DuplicateContextDevice(const std::string& model);
    void ShowProductView(const std::string& model);
    void DrawPasteMark(QPainter& painter);
    // Shows the working picture over the target while a paste runs.
    DevicePaste::Mark PasteMark(const std::string& target);
    void OpenDeviceTab(CVarcDoc& document, const std::string& name, const std::string& model);
    int contextDevice_ = -1;
    // The device a paste works on and the picture shown over it meanwhile.
    std::string markedDevice_;
    int markPicture_ = 0;
    std::function<void(QMenu&, QPoint)> devicePopup_;
    // The device the context menu's Copy named, for the whole program run.
    static std::string copiedDevice_;

    CJR4Editor jr4Editor_;
    std::map<std::string, std::unique_ptr<CWorkingViewPage>> pages_;
    std::array<CGridWidget*, CWorkingViewGrids::kGridCount> grids_{};
    std::array<CFENButton, kStandardButtonCount> standardButtons_;
    std::map<int, CUButtonWidget*> commandButtons_;
    // The DYM lists the four DYM grids show (the current DYM editor's).
    std::array<CDymList*, 4> dymLists_{};
    CVarcEditor* currentEditor_ = nullptr;
    int editedEditorId_ = 0;
    std::string editedDeviceName_;
    CMainWinTab* tabStrip_ = nullptr;
    std::function<void()> frameStatusUpdate_;
    CWindowMessageTarget messages_;
    bool initialised_ = false;
};
