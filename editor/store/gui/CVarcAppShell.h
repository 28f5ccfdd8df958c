#pragma once

#include "CSingleDocTemplate.h"
#include "CSingleInstance.h"
#include "IAppShell.h"

#include <QMainWindow>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class CMainFrame;
class CSrcDestEditorPage;
class CVarcDoc;

// The windowed part of the editor's start-up: the single-instance hand-over,
// the document in its single-document frame, and the main window.
class CVarcAppShell : public QObject, public IAppShell
{
public:
    static constexpr const char* kFileFilter = "Vrc file(*.vrc);;All files(*.*)";
    // The part of the screen a first start gives the main window.
    static constexpr double kFirstStartShare = 0.9;
    // A later start whose running editor cannot come to the front ready
    // for use says so.
    static constexpr const char* kAlreadyRunning =
        "VarcV4 is already running, but its window cannot come to the front now: it may be waiting for an "
        "answer in a message box, or still starting.";
    // A later start with a document hands it to the running editor, which
    // opens it as File > Open does; when that editor cannot take it now,
    // the later start says so, with the document's path.
    static constexpr const char* kCannotOpenThere =
        "VarcV4 is already running, but it cannot open %s now: it may be waiting for an answer in a message box, "
        "or still starting. Open the document there with File > Open.";

    explicit CVarcAppShell(QStringList arguments);
    ~CVarcAppShell() override;

    bool HandOverToRunningInstance() override;
    bool ProcessCommandLine() override;
    void ShowMainWindow() override;
    void SetStatusPaneText(int pane, const std::string& text) override;
    bool StopRequested() const override { return stopCheck_ && stopCheck_(); }
    // Tells the start-up whether the system asked the editor to end.
    void SetStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }

    bool HandedOver() const { return handedOver_; }
    // Closes the document without questions (an end the user did not
    // choose, which keeps unsaved changes recoverable) and ends the event
    // loop.
    void CloseForExit();
    // The system asked the editor to end: the Sources or Destinations page
    // shown now is the one whose rows the close keeps, also when a box
    // answered for the user moves away from it before the close runs.
    void NoteStopRequest();
    // The document and its window go before the application's exit step.
    void DestroyDocument();
    QMainWindow* MainWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Raise();
    // Brings the window to the front and opens the document from the event
    // loop, as File > Open does, unless it is the one open; false when the
    // window is not ready.
    bool OpenHandedOver(const std::string& path);
    bool IsOpenDocument(const std::string& path) const;
    // The document named on the command line, as this machine names it;
    // empty when none is named.
    std::string DocumentArgument() const;
    void TellAlreadyRunning(const std::string& document);
    void ReportToProgramStatus();
    void ProvideFromWorkingView();
    void KeepWorkOnShownTab();
    CSrcDestEditorPage* ShownListsPage() const;

    QStringList arguments_;
    CSingleInstance instance_;
    bool handedOver_ = false;
    std::unique_ptr<CVarcDoc> document_;
    std::unique_ptr<CMainFrame> window_;
    std::unique_ptr<CSingleDocTemplate> template_;
    std::function<bool()> stopCheck_;
    bool stopNoted_ = false;
    CSrcDestEditorPage* listsAtStop_ = nullptr;
};
