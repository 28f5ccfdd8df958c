#pragma once

#include "CPaneVisibility.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QKeySequence>
#include <QPoint>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDeviceInfoDlg;
class CDeviceListCtrl;
class CJR4EditDlg;
class CDeviceTreePane;
class CMainFrame;
class CQtDialogService;
class CStopSignalWatcher;
class CVarcApp;
class CVarcDoc;
class CVarcProgram;
class CWorkingView;
class QAction;
class QPushButton;
class QTreeWidgetItem;
class QWidget;

// The editor as a user meets it: the program's own start (the same parts
// main() puts together) on a fresh sample installation in the test's
// folder, drawn offscreen. Message boxes and the dialogs that go through
// the dialog service are answered by the test; menu items are clicked by
// id, tree items dragged and double-clicked through the panes' own mouse
// code.
class EditorJourney
{
public:
    // Starts the editor on the sample installation; StartedOn() says which
    // document it opened.
    EditorJourney();
    // Starts the editor on a document made elsewhere, in the root that
    // VARC_ROOT names, answering the boxes of its start with the answers;
    // boxes without a scripted answer, then and later, go to `unscripted`
    // when one is given.
    EditorJourney(const std::string& document, const std::vector<int>& startAnswers,
                  IMessageBoxResponder* unscripted = nullptr);
    ~EditorJourney();
    EditorJourney(const EditorJourney&) = delete;
    EditorJourney& operator=(const EditorJourney&) = delete;

    // The sample's document; empty when the editor did not start.
    const std::string& StartedOn() const { return documentPath_; }
    const TestTempDir& Folder() const { return dir_; }
    ScriptedMessageBoxResponder& Messages() { return messages_; }
    ScriptedDialogResponder& Dialogs() { return dialogs_; }
    CVarcApp& App();
    CMainFrame& Frame();
    CWorkingView& View();
    // The open document (the program has one at a time).
    CVarcDoc& Document();
    // From now on the dialogs that go through the dialog service are the
    // program's own windows, answered with DialogProbe as the user would.
    void ShowDialogs();
    // Puts the QJ simulation programs (zebqjConfig, zebqj, the emulators)
    // beside the program, as an installation has them.
    void InstallSimulator();

    // The menu item with the command id; null when the menu has none.
    QAction* MenuItem(int id);
    // Clicks the menu item as the user would: false when it is greyed.
    bool Click(int id);
    // Presses the keys in the main window, as the user types them.
    void Press(const QKeySequence& keys);
    // Chooses the working view's tab of that caption as a click does.
    void ChooseTab(const std::string& caption);
    // Clicks the tab of that caption in the strip with the mouse; false
    // when the strip shows no such tab.
    bool ClickTab(const std::string& caption);
    // The shown command button of the working view with that caption; null
    // when none is shown.
    QPushButton* ViewButton(const std::string& caption);
    // Lets the editor run until the condition holds; false when it did not
    // within the time.
    bool Settle(const std::function<bool()>& done, int timeoutMs = 5000);
    // Lets the editor handle what is queued now, and what that queues in
    // turn, however long a busy machine takes for it.
    void Settle();

    CDeviceTreePane& Pane(CPaneVisibility::Pane pane);
    // The item whose text path from the pane's root matches, e.g.
    // {"DataStore Devices", "ZEB-QJ32", "QJ32_Panel"}; null when none.
    QTreeWidgetItem* PaneItem(CPaneVisibility::Pane pane, const QStringList& path);
    // The texts of the item's children in the pane's order.
    static QStringList Children(const QTreeWidgetItem* item);
    // Selects the item alone and drags it onto the working view's point.
    void Drag(CPaneVisibility::Pane pane, QTreeWidgetItem* item, QPoint viewPoint);
    // The same drag with the mouse in the main window: pressed on the
    // item where the window shows it, moved and let go over the working
    // view's point, as Qt hands a user's mouse to the widgets under it.
    void DragWithMouse(CPaneVisibility::Pane pane, QTreeWidgetItem* item, QPoint viewPoint);
    // Selects the item alone and double-clicks it.
    void DoubleClick(CPaneVisibility::Pane pane, QTreeWidgetItem* item);

    // Whether the system overview draws the device's icon.
    bool OverviewShows(const std::string& name);
    // Double-clicks the device's icon in the system overview; false when
    // the overview does not show it.
    bool DoubleClickDevice(const std::string& name);
    // Right-clicks the device's icon in the system overview and picks the
    // item with the command id from its menu; false when the overview does
    // not show the device or the item is missing or greyed.
    bool UseDeviceMenu(const std::string& name, int command);
    // Opens the panel as a double click on its overview icon does; false
    // unless its editor shows in the working view with its OK button.
    bool OpenPanel(const std::string& name);
    // Panel > Add Panel, answering the name prompt and the model chooser.
    bool AddPanel(const std::string& name, const std::string& model);
    // Drags the source (its Sources pane text, e.g. "CAM    2  (C  2)")
    // onto the first source key that holds nothing on the shown KOR-32
    // panel's face; the key, or -1 when no panel shows, no key is free or
    // the key did not take the source.
    int DropSourceOnFreeKey(const QString& source);
    // The controller's editor shown in the working view; null when none
    // shows.
    CJR4EditDlg* ShownController();
    // Clicks the shown device editor's own "Save" (the controller's or the
    // QJ panel's), which stores its edit and keeps its tab open; false when
    // none shows.
    bool ClickOwnSave();
    // The list shown on the working view's tab of that caption; null when
    // none shows.
    CDeviceListCtrl* ShownList(const std::string& tab);
    // Clicks the cell and types the text over it; the key ends the edit,
    // none leaves the cell's box open.
    void TypeIntoCell(CDeviceListCtrl& list, int row, int column, const QString& text, std::optional<Qt::Key> end);
    // File > Open, choosing the file in the open dialog.
    void Open(const std::string& path);
    // Clicks the menu item and chooses the file (or folder) in the file
    // dialog it shows; the dialog's caption, empty when it showed none.
    std::string ClickChoosingFile(int id, const std::string& path);
    // Ends the program and starts it again on the document it started on,
    // as the user does after closing the window; false when it did not
    // start.
    bool Restart();
    // The same on another document, which later restarts open too.
    bool RestartOn(const std::string& document);
    // RestartOn with the answer queued for the first box of the start (the
    // revert question where it comes); the texts of the boxes the start
    // showed.
    std::vector<std::string> RestartOnAnswering(const std::string& document, int answer);
    // Ends the program as `kill -9` does, nothing of the document's close
    // running (its store, working copy and lock stay as they are), and
    // starts it again on its document as RestartOnAnswering does.
    std::vector<std::string> KillAndRestartAnswering(int answer);
    // Ends the program and starts it again on its document, the system
    // asking it to stop once `requested` holds at a step of the start;
    // false when the start ended early.
    bool RestartStoppedWhen(const std::function<bool()>& requested);
    // Sends the signal to the program as the system does (a closed
    // terminal, a logout) while it runs its main loop, as main() runs it;
    // false when the program did not end by itself within the time.
    bool EndBySignal(int signal);
    // Runs the command from the program's main loop, as a click there does,
    // with message boxes and dialogs as the program's own windows, and
    // sends the signal while the first popup menu or modal window for which
    // `shown` holds is up; false when the program did not end by itself
    // within the time.
    bool EndBySignalDuring(int signal, const std::function<void()>& command,
                           const std::function<bool(QWidget& window)>& shown);
    // How long the program took to end after the last signal was sent.
    std::chrono::milliseconds StopTook() const { return stopTook_; }

    // Right-clicks the device's icon in the system overview; its menu runs
    // until the user, or a stop, closes it. False when the overview does not
    // show the device.
    bool RightClickDevice(const std::string& name);
    // The rest of the program's run as main() has it: the editor closes for
    // a stop that came during its start, else it runs its main loop until
    // it ends itself.
    void RunAsProgram(CStopSignalWatcher& watcher);

    // File > Exit with its save question answered Cancel, so that the
    // window stays; the texts of what Exit asked.
    std::vector<std::string> ExitQuestionsCancelled();
    // Chooses the "Devices Info" tab; the page it shows, null when none
    // shows.
    CDeviceInfoDlg* ShownDevicesInfo();

    // The texts of the message boxes shown so far, joined for a failure
    // report.
    std::string MessageTexts() const;

private:
    bool StartOn(const std::string& document, std::function<bool()> stopRequested = {});
    void Stop();
    void SendSignal(int signal);
    // Runs the program's main loop, started by the action, until the
    // program ends it.
    bool RunUntilEnded(const std::function<void()>& start);

    TestTempDir dir_;
    ScriptedMessageBoxResponder messages_;
    ScriptedDialogResponder dialogs_;
    std::string documentPath_;
    std::unique_ptr<CQtDialogService> programDialogs_;
    std::unique_ptr<CVarcProgram> program_;
    // The program closed its document itself; only its parts remain to go.
    bool ended_ = false;
    std::chrono::steady_clock::time_point signalled_;
    std::chrono::milliseconds stopTook_{0};
};
