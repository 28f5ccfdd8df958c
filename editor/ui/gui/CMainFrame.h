#pragma once

#include "CCommandTable.h"
#include "CPaneVisibility.h"
#include "CWindowMessageTarget.h"
#include "FileCommandRules.h"
#include "HelpPages.h"
#include "QJWindowSizing.h"

#include <QDockWidget>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <sys/types.h>

class CCfgPanelQJ32;
class ChildExitWatch;
class CDataView;
class CFunctionQJView;
class IFunctionTreeHost;
class CGridWidget;
class ISrcDestTable;
class CMainWinTab;
class CTreeCtrlBar;
class CVarcDoc;
class StatusPathLabel;
class CVarcView;
class CWorkingView;
class CWorkingViewTable;
class MenuTipWindow;
class QLabel;
class QMenu;
class QToolBar;

// The editor's main window: menu 128, the tool bar, the five status-bar
// panes, the eight docking tree panes around the document's view, the
// one-second redraw tick, and the routing of device-list change
// notifications to the panes that registered for them.
class CMainFrame : public QMainWindow
{
public:
    static constexpr int kMenuId = 128;
    static constexpr int kToolBarId = 0xE800;
    static constexpr int kStatusBarId = 0xE801;
    static constexpr int kBarId = 0xE820;
    static constexpr int kStatusPaneCount = 5;
    static constexpr int kRefreshTimer = 1;
    static constexpr int kRefreshMs = 1000;
    static constexpr int kNameServiceTimer = 1126;
    static constexpr int kPaneWidth = 240;
    static constexpr int ID_HELP_INDEX = 57667;
    static constexpr int ID_CONTEXT_HELP = 57669;
    static constexpr int ID_DEFAULT_HELP = 57671;
    static constexpr int ID_VIEW_TOOLBAR = 59392;
    static constexpr int ID_VIEW_STATUS_BAR = 59393;
    static constexpr int ID_APP_EXIT = 57665;
    static constexpr int ID_APP_ABOUT = 57664;

    // Shows a local help page; false when it could not be opened.
    using HelpOpener = HelpPages::Opener;

    explicit CMainFrame(CVarcDoc* document, const CWorkingViewTable& table, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CVarcView& View() { return *view_; }
    CMainWinTab& TabStrip();
    CWorkingView& WorkingView();
    CTreeCtrlBar& Bar(CPaneVisibility::Pane pane) { return *bars_[pane]; }
    QLabel& StatusPane(int index) { return *statusPanes_[index]; }
    IMessageTarget& MessageTarget() { return messages_; }

    void ShowPanesForMode(const std::string& mode);
    // Pane 0 shows the text as its width lets it (StatusPathLabel).
    void SetStatusPaneText(const std::string& text);
    // The document's path, or the data store's folder while it has none.
    void UpdateStatusPath();
    // One tick of the one-second refresh timer; it drives the name-service
    // thread's link timing too, and stops the timer when nothing is left.
    void OnRefreshTick();
    // Once start-up's redraws are done and nothing asked for more, the
    // tick's timer stops until something does.
    bool IsRefreshTickAtRest() const { return !refreshTimer_.isActive(); }
    // Nothing without a name-service thread.
    void OnNameServiceTick();
    bool OnCommand(int id);
    // A document was made or opened: the panes list its devices and the
    // working view draws it.
    void ShowDocumentInViews();
    void SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
    MenuTipWindow& MenuTips() { return *menuTips_; }
    bool IsToolBarShown() const;

    // Command handlers.
    void OnHelp();
    void OnAbout();
    void OnToggleToolBar();
    void OnToggleStatusBar();
    void OnExit();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    // Edit commands: they act on the grid being edited, if any.
    CGridWidget* CurrentGrid();
    bool RunEditCommand(int id);
    void UpdateEditActions();

    // File, View, Data Store and Master Control commands, and the working
    // notes: a notes editor that tells when it saved them sends kNotesSaved.
    static constexpr unsigned kNotesSaved = 0x8000 + 1321;
    bool RunFileCommand(int id);
    void UpdateFileActions();
    void UpdateFileActionsIfChanged();
    void OnClearTempSettings();
    void OnDeleteTempFiles();
    void OnTextEditor();
    void OnToggleSmallIcons();
    void OnToggleDeviceTooltips();
    void OnToggleDescriptionTooltips();
    void OnToggleNewGroupMessage();
    void OnShowContent();
    // Add Controller and Add Panel: the data-store pane's creation items.
    void OnAddController();
    void OnAddPanel();
    void OnBackupSettings();
    void OnBackupDataStore();
    void OnRestoreDataStore();
    void OnMasterControl();
    void OnNotesSaved();
    // Import and export commands: the document's imports of other systems'
    // lists, its list exports and the crosspoint lists.
    bool RunImportExportCommand(int id);
    bool IsImportExportCommandEnabled(int id) const;
    // The source/destination editor's table, null before it was opened.
    ISrcDestTable* CurrentSrcDestTable();
    // The Program menu and the programming tool-bar buttons: requests for
    // the programming worker, verify all, and the network and controller
    // list set-ups.
    bool RunProgramCommand(int id);
    void OnSendAll();
    void OnSendPanelsOnly();
    void OnProgramByArea();
    void OnVerifyAllPanels();
    void OnRestoreTieLines();
    void OnSetupTransferParameters();
    void OnBroadcastSubnet();
    void OnSetupPreDefined();
    void OnAutoReprogram();
    void OnSetupExpansion();
    // Panel menu: the installation's QJ default colours, and the QJ panel
    // being edited saved as, or replaced by, a template.
    void OnQJDefaultColours();
    void OnSaveQJTemplate();
    void OnLoadQJTemplate();

    // The check-box panes and the control functions follow the QJ panel
    // being edited; null unbinds them when the panel is left.
    void LoadQJPanelTrees(CCfgPanelQJ32* panel);

    // The QJ function tree (CMainFrameQJFunctionTree.cpp): Rebuild fills it
    // for a panel kind and, for kinds with menus, with the panel's menus;
    // Refresh only refills the menus; the menu-type mode is a rebuild for
    // the mode's kind.
    void RebuildQJFunctionTree(int kind, const CCfgPanelQJ32* panel);
    void RefreshQJFunctionTree(const CCfgPanelQJ32* panel);
    void SetQJFunctionTreeMode(int mode, const CCfgPanelQJ32* panel);
    IFunctionTreeHost& FunctionTreeHost() { return *functionTreeHost_; }

    // Sizing: while a QJ panel is edited, the main window's tracking
    // rectangle keeps to the QJ panel dialog's minimum on the dragged edge;
    // the window's minimum size follows the view mode.
    void OnSizing(int edge, QJWindowSizing::Edges& tracking);
    void UpdateSizingLimit();

protected:
    // The path in pane 0 is fitted anew to the new pane width.
    void resizeEvent(QResizeEvent* event) override;
    void SizePanesAtFirstShow();
    // A click or a key anywhere may change what the Edit items act on, and
    // what the refresh tick looks at.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShowsDestinationList();
    QList<QDockWidget*> ShownBars() const;
    void RememberPaneHeights();
    void RestorePaneHeights();
    void BuildMenu();
    void AddMenuItems(QMenu* menu, int& index);
    void BuildToolBar();
    void BuildStatusBar();
    void ShareStatusBarWidth();
    void BuildBars();
    void BindCommands();
    // The timers, the message target and the view-mode follow-up.
    void ConnectToApplication();
    bool RefreshTickHasWork() const;
    void WakeRefreshTick();
    void ShowFirstView();
    void ConnectMenuTips(QMenu& menu);
    void BindEditCommands();
    void FollowEditState();
    void BindHelpKeys();
    void BindFileCommands();
    // The Panel menu: QJ panel shortcuts and their setup.
    void BindPanelCommands();
    void UpdatePanelActions();
    void OnPanelShortcut(int id);
    void OnPanelHotKeys();
    void ToggleViewFlag(int& flag);
    void AfterViewFlagChange();
    std::string NotesDocumentFolder() const;
    static void ReportNotesEditorEnd(const std::string& notes, const std::string& program, int status);
    CDataView* DataStorePane();
    void AddFromDataStorePane(const char* creationItem);
    void BindImportExportCommands();
    void BindProgramCommands();
    // Gives both function trees the working view as their host.
    void BindFunctionTrees();
    CFunctionQJView* QJFunctionTree();
    // False when the menu items' rule table disables the command now.
    bool IsEnabledByRule(int id);
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    std::string StatusPath() const;

    static const CCommandTable<CMainFrame> kCommands;

    CVarcDoc* document_;
    CVarcView* view_;
    QToolBar* toolBar_ = nullptr;
    std::array<QLabel*, kStatusPaneCount> statusPanes_{};
    StatusPathLabel* pathPane_ = nullptr;
    int progressPaneWidth_ = 0;
    std::array<CTreeCtrlBar*, CPaneVisibility::kPaneCount> bars_{};
    MenuTipWindow* menuTips_ = nullptr;
    CWindowMessageTarget messages_;
    QTimer refreshTimer_;
    // Brings the Edit items up to date once the event that started it is
    // handled.
    QTimer editStateTimer_;
    int startupCountdown_ = 2;
    bool tickBusy_ = false;
    // The context the File rules last set the items for.
    FileCommandRules::Context fileActionsContext_;
    bool panesSized_ = false;
    // The heights the shown panes had when the user last left a view mode,
    // by mode: showing and hiding other panes makes the dock share its
    // height out anew, so a mode's panes are given their own heights back.
    std::map<std::string, QList<int>> paneHeights_;
    std::string paneMode_;
    std::string statusText_ = std::string(45, ' ');
    HelpOpener helpOpener_;
    // The program that opened the notes last, until it ends.
    std::unique_ptr<ChildExitWatch> notesEditor_;
    std::unique_ptr<IFunctionTreeHost> functionTreeHost_;
};
