#include "CMainFrame.h"

#include "CDataView.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPane.h"

#include "CConfNameFormatter.h"
#include "CMainWinTab.h"
#include "CQvlDataStore.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcView.h"
#include "CWorkingView.h"
#include "IFunctionTreeHost.h"
#include "CProgressBar.h"
#include "MainFramePanes.h"
#include "MainWindowTarget.h"
#include "MenuTipWindow.h"
#include "MgrNms.h"
#include "MsgRouteTable.h"
#include "PathMapping.h"
#include "ScreenRoom.h"
#include "StatusPathLabel.h"
#include "Win1252.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace
{

constexpr CommandEntry<CMainFrame> kCommandEntries[] = {
    {CMainFrame::ID_HELP_INDEX, &CMainFrame::OnHelp},
    {CMainFrame::ID_CONTEXT_HELP, &CMainFrame::OnHelp},
    {CMainFrame::ID_DEFAULT_HELP, &CMainFrame::OnHelp},
    {CMainFrame::ID_VIEW_TOOLBAR, &CMainFrame::OnToggleToolBar},
    {CMainFrame::ID_VIEW_STATUS_BAR, &CMainFrame::OnToggleStatusBar},
    {CMainFrame::ID_APP_EXIT, &CMainFrame::OnExit},
    {CMainFrame::ID_APP_ABOUT, &CMainFrame::OnAbout},
    {CVarcView::ID_FILE_PRINT, &CMainFrame::OnFilePrint},
    {CVarcView::ID_FILE_PRINT_PREVIEW, &CMainFrame::OnFilePrintPreview},
    {CVarcView::ID_FILE_PRINT_SETUP, &CMainFrame::OnFilePrintSetup},
};

} // namespace

const CCommandTable<CMainFrame> CMainFrame::kCommands{kCommandEntries};

CMainFrame::CMainFrame(CVarcDoc* document, const CWorkingViewTable& table, QWidget* parent)
    : QMainWindow(parent), document_(document), view_(new CVarcView(table, this)),
      messages_([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                { return OnMessage(message, wParam, lParam); }),
      helpOpener_(HelpPages::OpenInBrowser)
{
    CConfNameFormatter::SetHexMode(1);
    setWindowTitle(CVarcApp::kTitle);
    setCentralWidget(view_);
    // Each step takes long on a busy machine: a start asked to stop
    // meanwhile drops the window unshown, so the rest is not made.
    using Step = void (CMainFrame::*)();
    static constexpr Step kSteps[] = {&CMainFrame::BuildMenu,      &CMainFrame::BuildToolBar,
                                      &CMainFrame::BuildStatusBar, &CMainFrame::BuildBars,
                                      &CMainFrame::BindCommands,   &CMainFrame::ConnectToApplication,
                                      &CMainFrame::ShowFirstView};
    for (const Step step : kSteps)
    {
        if (CVarcApp::StopRequested())
            return;
        (this->*step)();
    }
}

void CMainFrame::BindCommands()
{
    kCommands.BindActions(*this, *this);
    BindEditCommands();
    BindHelpKeys();
    BindFileCommands();
    BindImportExportCommands();
    BindPanelCommands();
    BindProgramCommands();
    BindFunctionTrees();
}

void CMainFrame::ConnectToApplication()
{
    WorkingView().SetFrameStatusUpdate([this] { UpdateStatusPath(); });
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { OnRefreshTick(); });
    refreshTimer_.start(kRefreshMs);
    menuTips_ = new MenuTipWindow(*this, " ", "QJ Panel Editor Hotkeys");
    SetMainWindowTarget(&messages_);
    IStatusProgress::SetFactory([] { return std::make_unique<CProgressBar>(); });
    if (CVarcApp* app = CVarcApp::Instance())
        app->onViewSelected = [this](const std::string& mode)
        {
            WorkingView().SelectEditorForModel(mode);
            ShowPanesForMode(mode);
            UpdateSizingLimit();
            // The menu and tool-bar items whose rules follow the view mode
            // change with it, not at the next refresh tick: Save is
            // greyed on an editor's tab and back with the overview.
            UpdateFileActions();
            // The Edit items once the tab's grids are shown or hidden.
            editStateTimer_.start();
        };
}

void CMainFrame::ShowFirstView()
{
    view_->OnInitialUpdate();
    ShowPanesForMode(TheAppData().currentView.empty() ? "mainview" : TheAppData().currentView);
}

CMainFrame::~CMainFrame()
{
    refreshTimer_.stop();
    // A window that outlives the application has no filter left to remove.
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
    WorkingView().SetFrameStatusUpdate(nullptr);
    if (MainWindowTarget() == &messages_)
        SetMainWindowTarget(nullptr);
    IStatusProgress::SetFactory(nullptr);
    if (CVarcApp* app = CVarcApp::Instance())
    {
        app->onViewSelected = nullptr;
        app->mainTab = nullptr;
    }
}

CMainWinTab& CMainFrame::TabStrip()
{
    return view_->TabStrip();
}

CWorkingView& CMainFrame::WorkingView()
{
    return view_->TabStrip().WorkingView();
}

void CMainFrame::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString("id%1").arg(kStatusBarId));
    pathPane_ = new StatusPathLabel(bar);
    pathPane_->setMinimumWidth(1);
    pathPane_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(pathPane_, 1);
    statusPanes_[0] = pathPane_;
    const char* const texts[kStatusPaneCount] = {"", "", "CAP", "NUM", "SCRL"};
    for (int pane = 1; pane < kStatusPaneCount; ++pane)
    {
        statusPanes_[pane] = new QLabel(texts[pane], bar);
        bar->addPermanentWidget(statusPanes_[pane]);
    }
    for (int pane = 0; pane < kStatusPaneCount; ++pane)
        statusPanes_[pane]->setObjectName(QString("pane%1").arg(pane));
    progressPaneWidth_ = fontMetrics().horizontalAdvance(QString(197, ' '));
    statusPanes_[1]->setFixedWidth(progressPaneWidth_);
}

// Pane 1 keeps the room of 197 blanks for a progress bar where the status
// bar has it; a narrower window takes from it what pane 0 needs to show
// the document's file name whole.
void CMainFrame::ShareStatusBarWidth()
{
    if (!statusBar()->isVisible())
        return;
    QLabel& progressPane = *statusPanes_[1];
    const int shared = pathPane_->width() + progressPane.width();
    const int width = std::clamp(shared - pathPane_->NameWidth(), 0, progressPaneWidth_);
    if (width != progressPane.width())
        progressPane.setFixedWidth(width);
}

// The bars stack in one column, none behind another: a mode that shows
// several panes (a panel's functions, sources and destinations) shows each
// of them at once.
void CMainFrame::BuildBars()
{
    for (int pane = 0; pane < CPaneVisibility::kPaneCount; ++pane)
    {
        const auto which = static_cast<CPaneVisibility::Pane>(pane);
        const bool checkTree =
            which == CPaneVisibility::kSourcesChecked || which == CPaneVisibility::kDestinationsChecked;
        auto* bar = new CTreeCtrlBar(CPaneVisibility::Caption(which), QSize(200, checkTree ? 120 : 100), this);
        bar->setObjectName(QString("bar%1").arg(pane + 1));
        bar->SetTreeView(MainFramePaneView(which)(*bar));
        addDockWidget(Qt::RightDockWidgetArea, bar, Qt::Vertical);
        bars_[pane] = bar;
    }
}

void CMainFrame::ShowPanesForMode(const std::string& mode)
{
    RememberPaneHeights();
    const CPaneVisibility::Layout layout = CPaneVisibility::ForMode(mode, ShowsDestinationList());
    for (int pane = 0; pane < CPaneVisibility::kPaneCount; ++pane)
        bars_[pane]->setVisible(layout[pane].shown);
    for (int pane = 0; pane < CPaneVisibility::kPaneCount; ++pane)
    {
        if (layout[pane].raised)
            bars_[pane]->raise();
    }
    paneMode_ = mode;
    RestorePaneHeights();
}

QList<QDockWidget*> CMainFrame::ShownBars() const
{
    QList<QDockWidget*> shown;
    for (CTreeCtrlBar* bar : bars_)
        if (!bar->isHidden())
            shown << bar;
    return shown;
}

void CMainFrame::RememberPaneHeights()
{
    if (paneMode_.empty() || !isVisible())
        return;
    QList<int> heights;
    for (QDockWidget* bar : ShownBars())
        heights << bar->height();
    paneHeights_[paneMode_] = heights;
}

void CMainFrame::RestorePaneHeights()
{
    const auto remembered = paneHeights_.find(paneMode_);
    const QList<QDockWidget*> bars = ShownBars();
    if (remembered != paneHeights_.end() && remembered->second.size() == bars.size())
        resizeDocks(bars, remembered->second, Qt::Vertical);
}

// The source/destination page has opened the list of the chosen tab before
// its view mode is selected.
bool CMainFrame::ShowsDestinationList()
{
    auto* page = dynamic_cast<CSrcDestEditorPage*>(WorkingView().PageForMode(CSrcDestEditor::kViewName));
    return page != nullptr && page->SrcDestEditor().Mode() == CSrcDestEditor::kDestinations;
}

void CMainFrame::SetStatusPaneText(const std::string& text)
{
    pathPane_->SetWholeText(FromWin1252(text));
    ShareStatusBarWidth();
}

std::string CMainFrame::StatusPath() const
{
    if (document_ == nullptr)
        return {};
    // A new installation's store lies in the temporary folder, named in the
    // form the store keeps; the user looks for it where it is on disk.
    return document_->GetPathName().empty() ? PathOnThisComputer(document_->dataStore.GetDirectory())
                                            : document_->GetPathName();
}

// A window that grows, for a panel's smallest size or its panes' heights,
// grows from where the user left it: what would run past the screen's
// right or bottom edge moves it left or up instead. A maximised window is
// placed by the system.
void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const bool grew =
        event->size().width() > event->oldSize().width() || event->size().height() > event->oldSize().height();
    if (grew && isVisible() && windowState() == Qt::WindowNoState)
        move(ScreenRoom::FramePlaceOn(*this));
    UpdateStatusPath();
    if (!panesSized_ && isVisible())
        SizePanesAtFirstShow();
}

// The panes start a quarter of the window wide, so that the working view
// keeps the room its panels and dialogs need; the user may widen them.
void CMainFrame::SizePanesAtFirstShow()
{
    panesSized_ = true;
    QList<QDockWidget*> bars;
    QList<int> widths;
    for (CTreeCtrlBar* bar : bars_)
    {
        bars << bar;
        widths << std::max(kPaneWidth, width() / 4);
    }
    resizeDocks(bars, widths, Qt::Horizontal);
}

void CMainFrame::UpdateStatusPath()
{
    SetStatusPaneText(StatusPath());
}

// The first two ticks after start-up redraw the view while the first tab
// shows; later ticks redraw only when something asked for it. The
// name-service link counts its times in seconds, so one tick a second
// serves it while it has a name server. A tick that leaves nothing to do
// stops the timer, and the window sleeps at rest: a redraw asked for, the
// name-service thread when it begins to need ticks, and the user's input
// (which may change what the menu items' rules read) start it again.
void CMainFrame::OnRefreshTick()
{
    OnNameServiceTick();
    if (tickBusy_)
        return;
    tickBusy_ = true;
    if (startupCountdown_ > 0)
    {
        if (TabStrip().CurrentIndex() == 0)
            TheAppData().redrawPending = true;
        --startupCountdown_;
    }
    if (TheAppData().redrawPending.exchange(false))
        WorkingView().RedrawAll();
    if (!RefreshTickHasWork())
        refreshTimer_.stop();
    tickBusy_ = false;
}

bool CMainFrame::RefreshTickHasWork() const
{
    const CVarcApp* app = CVarcApp::Instance();
    const MgrNms* names = app == nullptr ? nullptr : app->GetNmsThread();
    return startupCountdown_ > 0 || TheAppData().redrawPending || (names != nullptr && names->NeedsTicks());
}

// A running timer is left as it is: a wake at every key would put the tick
// off while the user types.
void CMainFrame::WakeRefreshTick()
{
    if (!refreshTimer_.isActive())
        refreshTimer_.start();
}

void CMainFrame::OnNameServiceTick()
{
    if (CVarcApp* app = CVarcApp::Instance())
        if (MgrNms* names = app->GetNmsThread(); names != nullptr && names->NeedsTicks())
            names->PostTick();
}

std::intptr_t CMainFrame::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (message == WM_DEVICE_LIST_CHANGED)
        if (CVarcApp* app = CVarcApp::Instance())
            app->routeTable.Route(static_cast<int>(wParam), lParam);
    if (message == kNotesSaved)
        OnNotesSaved();
    if (message == kRefreshTickWanted)
        WakeRefreshTick();
    if (message == WM_COMMAND)
        OnCommand(static_cast<int>(wParam & 0xFFFF));
    return 0;
}

void CMainFrame::ShowDocumentInViews()
{
    if (CVarcApp* app = CVarcApp::Instance())
        for (const int key :
             {CDataView::kStoreChanged, CSrcDestPane::kSourcesChanged, CSrcDestPane::kDestinationsChanged})
            app->routeTable.Route(key, 0);
    // The status rows belong to the installation they were made for.
    WorkingView().ClearProgramStatus();
    WorkingView().RedrawAll();
}

bool CMainFrame::OnCommand(int id)
{
    return kCommands.Execute(*this, id) || RunFileCommand(id) || RunProgramCommand(id);
}

void CMainFrame::OnAbout()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnAppAbout();
}

void CMainFrame::OnHelp()
{
    HelpPages::Open(helpOpener_);
}

// Every help request opens the one help page: F1 anywhere in the window,
// and Shift+F1 for the tool bar's context help.
void CMainFrame::BindHelpKeys()
{
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { OnCommand(ID_DEFAULT_HELP); });
    auto* contextHelp = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(contextHelp, &QShortcut::activated, this, [this] { OnCommand(ID_CONTEXT_HELP); });
}

void CMainFrame::OnToggleToolBar()
{
    toolBar_->setVisible(!toolBar_->isVisible());
    UpdateFileActions();
}

bool CMainFrame::IsToolBarShown() const
{
    return toolBar_->isVisible();
}

void CMainFrame::OnToggleStatusBar()
{
    statusBar()->setVisible(!statusBar()->isVisible());
    UpdateFileActions();
}

void CMainFrame::OnExit()
{
    close();
}

void CMainFrame::OnFilePrint()
{
    view_->OnFilePrint();
}

void CMainFrame::OnFilePrintPreview()
{
    view_->OnFilePrintPreview();
}

void CMainFrame::OnFilePrintSetup()
{
    view_->OnFilePrintSetup();
}
