#include "CVarcAppShell.h"

#include "CCfgQJ32Editor.h"
#include "CMainFrame.h"
#include "CSrcDestEditorPage.h"
#include "CVarcApp.h"
#include "CWorkingViewTable.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "WorkingNotes.h"
#include "WorkingViewLabelPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <filesystem>

CVarcAppShell::CVarcAppShell(QStringList arguments) : arguments_(std::move(arguments)), instance_(CVarcApp::kTitle) {}

CVarcAppShell::~CVarcAppShell()
{
    DestroyDocument();
}

bool CVarcAppShell::HandOverToRunningInstance()
{
    const std::string document = DocumentArgument();
    handedOver_ = !instance_.Claim(document);
    if (handedOver_ && !instance_.RunningInstanceCameToFront())
        TellAlreadyRunning(document);
    instance_.SetRaiseHandler([this] { return Raise(); });
    instance_.SetOpenHandler([this](const std::string& path) { return OpenHandedOver(path); });
    instance_.SetMessageHandler(
        [this](const std::string& message)
        {
            if (message == WorkingNotes::kSavedMessage && window_)
                window_->MessageTarget().PostMessage(CMainFrame::kNotesSaved, 0, 0);
        });
    return handedOver_;
}

bool CVarcAppShell::ProcessCommandLine()
{
    document_ = std::make_unique<CVarcDoc>();
    window_ = std::make_unique<CMainFrame>(document_.get(), CWorkingViewTable::Program());
    // Making the window is the long step of a start, and ends early on a
    // stop request: the start ends there, before a document is opened.
    if (StopRequested())
        return false;
    window_->installEventFilter(this);
    // The open edit sessions are settled from the tab strip of this window.
    document_->sessionEditor.SetWorkingView(&window_->WorkingView());
    template_ = std::make_unique<CSingleDocTemplate>(*document_, *window_, kFileFilter);
    template_->SetRecentFileRule(
        []
        {
            const CVarcApp* app = CVarcApp::Instance();
            return app != nullptr ? app->OnUpdateRecentFileMenu() : std::nullopt;
        });
    template_->SetDocumentShown([this] { window_->ShowDocumentInViews(); });
    template_->SetUnlistedFilePrefix(CVarcDoc::kUnsavedDocumentPrefix);
    ReportToProgramStatus();
    ProvideFromWorkingView();
    // File New reads the settings; a document named on the command line
    // opens without it, and the open would write the defaults over
    // varc.ini. Read them first.
    if (arguments_.size() > 1)
        document_->LoadSettingsFile();
    const bool started = template_->ProcessShellCommand(arguments_);
    CVarcDoc::TellKeptNewInstallation();
    CVarcDoc::TellKeptList();
    return started;
}

QMainWindow* CVarcAppShell::MainWindow() const
{
    return window_.get();
}

// No window size is kept from an earlier run, so the window's own size
// would be its smallest: it is given most of the screen, centred, which is
// what a desktop without a window manager to maximise it shows.
void CVarcAppShell::ShowMainWindow()
{
    if (const QScreen* screen = window_->screen())
    {
        const QRect available = screen->availableGeometry();
        QRect fitted(QPoint(), available.size() * kFirstStartShare);
        fitted.moveCenter(available.center());
        window_->setGeometry(fitted);
    }
    window_->showMaximized();
}

void CVarcAppShell::SetStatusPaneText(int pane, const std::string& text)
{
    if (window_ && pane == 0)
        window_->SetStatusPaneText(text);
}

// The device manager's reports reach the programming status panel of the
// working view while the main window exists.
void CVarcAppShell::ReportToProgramStatus()
{
    CVarcApp* app = CVarcApp::Instance();
    if (!app)
        return;
    CWorkingView* view = &window_->WorkingView();
    app->transferReportSink = [view](std::unique_ptr<DevMgrCBMsg> message)
    {
        view->PostDeviceManagerMessage(std::move(message));
    };
    app->importProgressSink = [view](const std::string& name, int percent, int transferId, int kind)
    {
        view->PostImportProgress(name, percent, transferId, kind);
    };
}

// The QJ panels read the installation, and the label dialog the panel
// shown, from the working view while the main window exists.
void CVarcAppShell::ProvideFromWorkingView()
{
    CWorkingView* view = &window_->WorkingView();
    CCfgQJ32Editor::SetInstallationProvider([view] { return view->GetJR4Editor(); });
    LabelPanel::SetProvider([view] { return WorkingViewLabelPanel(*view); });
}

// A box in front of the window, or no window yet (a box of the start-up),
// leaves the editor unready for the user who started it again.
bool CVarcAppShell::Raise()
{
    QWidget* popup = QApplication::activeModalWidget();
    if (popup != nullptr)
        popup->raise();
    if (!window_ || !window_->isVisible())
        return false;
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
    if (popup != nullptr)
        popup->raise();
    return popup == nullptr;
}

// The open waits for the answer to the request that asked for it: its
// questions ("Save changes?") may keep the user a while. The document open
// already only comes to the front: opened again, it would ask about its
// unsaved work, and No would drop it.
bool CVarcAppShell::OpenHandedOver(const std::string& path)
{
    if (!Raise() || !template_)
        return false;
    if (IsOpenDocument(path))
        return true;
    QTimer::singleShot(0, window_.get(), [this, path] { template_->OpenDocumentFile(path); });
    return true;
}

// The same file, also under another name or through a link.
bool CVarcAppShell::IsOpenDocument(const std::string& path) const
{
    const std::string open = document_ ? document_->GetPathName() : std::string();
    std::error_code error;
    return !open.empty() && std::filesystem::equivalent(ResolvePath(open), ResolvePath(path), error);
}

std::string CVarcAppShell::DocumentArgument() const
{
    return arguments_.size() > 1 ? PathOnThisComputer(arguments_.at(1).toStdString()) : std::string();
}

// The start that ends here would otherwise end without a word: it says so
// on the terminal it was started from and in a box.
void CVarcAppShell::TellAlreadyRunning(const std::string& document)
{
    const std::string text =
        document.empty() ? std::string(kAlreadyRunning) : Format(kCannotOpenThere, document.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
    ShowMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

bool CVarcAppShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_.get() && event->type() == QEvent::Close && !template_->CloseDocument())
    {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CVarcAppShell::CloseForExit()
{
    if (window_)
        KeepWorkOnShownTab();
    if (document_)
        document_->CloseUnasked();
    if (window_)
        window_->removeEventFilter(this);
    QApplication::quit();
}

// What the shown tab holds unsaved becomes the document's change as when
// the user leaves the tab: an edit on a device tab is parked; the rows of
// the Sources or Destinations list, a name still typed into a cell
// included, are saved into the controller as leaving the page with Yes
// does, since no one is there to answer its question; an unchanged page
// writes nothing (the largest installation's rows took seconds). Rows the page's
// checks refuse, and a typed text its cell refuses, are kept beside the
// installation instead. The bins' or categories' tab is left, its question
// closed by the stop storing its marks and names.
void CVarcAppShell::KeepWorkOnShownTab()
{
    CWorkingView& view = window_->WorkingView();
    if (view.IsDeviceTabShown())
    {
        view.ShowFirstTab();
        return;
    }
    CSrcDestEditorPage* lists = stopNoted_ ? listsAtStop_ : ShownListsPage();
    if (lists == nullptr)
    {
        if (view.ShownTabHoldsEdit())
            view.ShowFirstTab();
        return;
    }
    CSrcDestEditor& editor = lists->SrcDestEditor();
    editor.List().ForgetRefusedEdit();
    const bool saved = editor.KeepEditSession() == 1;
    if (editor.List().PutBackRefusedEdit() || !saved)
        document_->KeepRefusedList(editor);
}

void CVarcAppShell::NoteStopRequest()
{
    stopNoted_ = true;
    listsAtStop_ = window_ ? ShownListsPage() : nullptr;
}

CSrcDestEditorPage* CVarcAppShell::ShownListsPage() const
{
    auto* lists = dynamic_cast<CSrcDestEditorPage*>(window_->WorkingView().PageForMode(CSrcDestEditor::kViewName));
    return lists != nullptr && lists->Window()->isVisible() ? lists : nullptr;
}

void CVarcAppShell::DestroyDocument()
{
    // The callback's own lock makes sure no report is on its way to the
    // window that goes now.
    if (CVarcApp* app = CVarcApp::Instance())
    {
        app->deviceManager.SetCallback(nullptr, nullptr);
        app->transferReportSink = nullptr;
        app->importProgressSink = nullptr;
    }
    CCfgQJ32Editor::SetInstallationProvider(nullptr);
    LabelPanel::SetProvider(nullptr);
    if (document_)
        document_->sessionEditor.SetWorkingView(nullptr);
    template_.reset();
    window_.reset();
    document_.reset();
}
