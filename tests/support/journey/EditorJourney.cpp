/*
 * Runs the whole editor inside a test and works it through its menus, tabs, panes and mouse
 * events. A constructor redirects the profile and lays out a program folder in the journey's own
 * directory, then StartOn creates program_ and starts it on a document; Stop takes it down, and
 * the restart functions join the two. Actions such as Click and Drag end in Settle, so that their
 * results are in place before the test looks. Runs that end by a signal set ended_, which keeps
 * the next Stop from closing the document again. Answers to message boxes are pushed before the
 * action that asks.
 */
#include "EditorJourney.h"

#include "CDeviceInfoDlg.h"
#include "CDeviceListCtrl.h"
#include "CDeviceNameDlg.h"
#include "CDeviceTreePane.h"
#include "CJR4EditDlg.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CSingleDocTemplate.h"
#include "DialogProbe.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CMultiTree.h"
#include "CQtDialogService.h"
#include "CQtMessageBoxResponder.h"
#include "CSampleInstallation.h"
#include "CStopSignalWatcher.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CVarcProgram.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "CZEBQJDlg.h"
#include "EventPump.h"
#include "Kor32Layout.h"
#include "ProgramFolder.h"
#include "QJSimulationLauncher.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// Start-up's file-server check runs at a low priority: on a busy machine it
// takes seconds, never this long.
constexpr auto kNfsCheckLimit = std::chrono::seconds(60);
// The command AddPanel triggers; it leads to the name prompt and then to the model chooser.
constexpr int kAddPanel = 32804;

// The program folder as an installation has it: the data-store plug-ins
// and the definition files beside the program.
void MakeProgramFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    // Links are made for these two kinds of file only. create_symlink() throws when the name is
    // already there, so the folder has to be a new one.
    for (const auto& entry : fs::directory_iterator(varc_build::kBinDir))
        if (entry.path().extension() == ".so" || entry.path().extension() == ".txt")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    ProgramFolder::Override(folder.string());
}

// Gives the path of the sample's document, or an empty string when the installation could not be
// made; the constructor then starts no program.
std::string MakeSample(const fs::path& folder)
{
    const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
    if (!CSampleInstallation::Make(folder.string(), text))
        return std::string();
    return (folder / CSampleInstallation::kDocumentName).string();
}

// Delivers the event at once to this very widget, with no search for the widget under the mouse,
// so the point has to be in the widget's own coordinates. The buttons are those held after the
// event: a press carries its button, a release carries none.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons, QPoint global,
               Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, point, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

EditorJourney::EditorJourney()
{
    // The last argument overwrites a value that an earlier journey in the same process has set.
    setenv("VARC_ROOT", (dir_.Path() / "root").c_str(), 1);
    // The profile (recent files, window places) is the journey's own: journeys
    // run side by side, and one shared profile let them rewrite each other's
    // recent-file list.
    const QString profile = QString::fromStdString((dir_.Path() / "profile").string());
    // setPath() counts only for settings objects created later, so both formats are redirected
    // before the program starts.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile);
    MakeProgramFolder(dir_.Path() / "program");
    const std::string sample = MakeSample(dir_.Path() / "sample");
    // The path is kept only after a full start, so it stays empty when the sample or the start
    // failed.
    if (!sample.empty() && StartOn(sample))
        documentPath_ = sample;
}

// Starts on a document the test has prepared and, unlike the default constructor, leaves VARC_ROOT
// as it is.
EditorJourney::EditorJourney(const std::string& document, const std::vector<int>& startAnswers,
                             IMessageBoxResponder* unscripted)
{
    messages_.PassUnscriptedTo(unscripted);
    const QString profile = QString::fromStdString((dir_.Path() / "profile").string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile);
    MakeProgramFolder(dir_.Path() / "program");
    // Start-up itself may ask questions, so the answers have to be there before StartOn.
    for (const int answer : startAnswers)
        messages_.Push(answer);
    if (StartOn(document))
        documentPath_ = document;
}

EditorJourney::~EditorJourney()
{
    // The program goes down first, while its folder is still the overridden one.
    Stop();
    ProgramFolder::Override("");
}

bool EditorJourney::StartOn(const std::string& document, std::function<bool()> stopRequested)
{
    program_ = std::make_unique<CVarcProgram>(QStringList{"VarcV4", QString::fromStdString(document)});
    // Set before Start(), so that a stop can already be asked for during start-up.
    program_->Shell().SetStopCheck(std::move(stopRequested));
    const bool started = program_->Start();
    // Start-up's file-server check ends, and what it tells is shown, before
    // the journey counts the messages it sees.
    const bool checked = program_->App().WaitForNfsStartUp(kNfsCheckLimit);
    // The wait and this step run even after a failed start, so that no start-up work is left over
    // for what the test does next.
    Settle();
    return started && checked;
}

void EditorJourney::Stop()
{
    // After a run that ended by a signal the document is not closed a second time;
    // KillAndRestartAnswering sets the same flag to leave it unclosed.
    if (program_ && !ended_ && CVarcDoc::TheDocument() != nullptr)
        CVarcDoc::TheDocument()->OnCloseDocument();
    program_.reset();
    // Cleared for the next program, whose Stop has to close its document again. A second Stop in a
    // row finds no program and changes nothing.
    ended_ = false;
}

bool EditorJourney::EndBySignal(int signal)
{
    // The signal is sent from inside the running event loop, when RunUntilEnded has its watcher in
    // place.
    return RunUntilEnded([this, signal] { SendSignal(signal); });
}

// Ends the program while a command has a menu or dialog open. The command may block in a loop of
// its own; the watch timer fires there too and sends the signal once the test's predicate accepts
// the window.
bool EditorJourney::EndBySignalDuring(int signal, const std::function<void()>& command,
                                      const std::function<bool(QWidget& window)>& shown)
{
    ShowDialogs();
    CQtMessageBoxResponder boxes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         // An open menu is looked at before a modal window, since it can lie on
                         // top of one.
                         QWidget* waiting = QApplication::activePopupWidget();
                         if (waiting == nullptr)
                             waiting = QApplication::activeModalWidget();
                         if (waiting == nullptr || !waiting->isVisible() || !shown(*waiting))
                             return;
                         // Stopped first, so that the signal is sent only once.
                         watch.stop();
                         SendSignal(signal);
                     });
    watch.start(5);
    return RunUntilEnded(command);
}

void EditorJourney::SendSignal(int signal)
{
    // Taken right before the signal goes out, so that stopTook_ covers the whole way from the
    // signal to the end of the loop.
    signalled_ = std::chrono::steady_clock::now();
    kill(getpid(), signal);
}

// Runs the main loop with the given start step inside it, and answers true only when the loop
// ended within ten seconds and a stop had been requested.
bool EditorJourney::RunUntilEnded(const std::function<void()>& start)
{
    constexpr int kTimeoutMs = 10000;
    // A first value for the case that the start step sends no signal; SendSignal sets it anew.
    signalled_ = std::chrono::steady_clock::now();
    CStopSignalWatcher watcher;
    // As main() has it: the program's own steps see the stop too.
    program_->Shell().SetStopCheck([&watcher] { return watcher.StopRequested(); });
    watcher.EnterMainLoop(program_->Shell());
    // Queued, so that it runs once exec() is going, not before.
    QTimer::singleShot(0, start);
    bool endedInTime = true;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout,
                     [&endedInTime]
                     {
                         // Noted before the loop is told to quit, so that an end forced by the
                         // time limit is not taken for the program's own.
                         endedInTime = false;
                         QApplication::quit();
                     });
    timeout.start(kTimeoutMs);
    QApplication::exec();
    stopTook_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled_);
    // The loop can also end without a signal, for instance by a command that quits; such a run
    // counts neither as ended here nor as a success.
    ended_ = watcher.StopRequested();
    // The check refers to the local watcher, so it is taken off before the watcher goes.
    program_->Shell().SetStopCheck({});
    return endedInTime && ended_;
}

bool EditorJourney::Restart()
{
    return RestartOn(documentPath_);
}

std::vector<std::string> EditorJourney::RestartOnAnswering(const std::string& document, int answer)
{
    // Messages add up over the whole journey; this count marks where the new ones begin. With 3
    // before and 5 after, the last two are returned.
    const size_t before = messages_.Texts().size();
    messages_.Push(answer);
    EXPECT_TRUE(RestartOn(document)) << MessageTexts();
    const std::vector<std::string> texts = messages_.Texts();
    return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end());
}

std::vector<std::string> EditorJourney::KillAndRestartAnswering(int answer)
{
    // Makes Stop leave out the closing of the document, so the program goes down as a killed one
    // would, with whatever that leaves behind on disk.
    ended_ = true;
    return RestartOnAnswering(documentPath_, answer);
}

bool EditorJourney::RestartOn(const std::string& document)
{
    Stop();
    // Kept even when the start fails, so that a later Restart tries the same document.
    documentPath_ = document;
    return StartOn(document);
}

// Restarts on the same document with a stop check that is there from the start, for a stop that
// comes while the document is still being opened.
bool EditorJourney::RestartStoppedWhen(const std::function<bool()>& requested)
{
    Stop();
    return StartOn(documentPath_, requested);
}

CVarcApp& EditorJourney::App()
{
    return program_->App();
}

// Needs a running program: the main window has to exist and be a CMainFrame. View(), the panes and
// the tab functions all come through here.
CMainFrame& EditorJourney::Frame()
{
    return *dynamic_cast<CMainFrame*>(program_->Shell().MainWindow());
}

CWorkingView& EditorJourney::View()
{
    return Frame().WorkingView();
}

CVarcDoc& EditorJourney::Document()
{
    return *CVarcDoc::TheDocument();
}

void EditorJourney::ShowDialogs()
{
    // The runners are installed once. The service is a member, so it stays alive after this call.
    if (programDialogs_ != nullptr)
        return;
    programDialogs_ = std::make_unique<CQtDialogService>();
    CVarcProgram::InstallDialogRunners(*programDialogs_);
}

// Adds the simulator's folder to the program folder the constructor made. It is not linked there
// with the rest, as it has no extension that MakeProgramFolder takes.
void EditorJourney::InstallSimulator()
{
    const fs::path folder(QJSimulationLauncher::kFolderName);
    fs::copy(fs::path(varc_build::kBinDir) / folder, dir_.Path() / "program" / folder, fs::copy_options::recursive);
}

// Selects through the tab strip itself, whether or not the tab is in view, and fails the test when
// the caption is unknown. ClickTab goes by the mouse and leaves the verdict to its caller.
void EditorJourney::ChooseTab(const std::string& caption)
{
    CMainWinTab& tabs = Frame().TabStrip();
    for (int index = 0; index < tabs.GetItemCount(); ++index)
        if (tabs.GetItemText(index) == caption)
        {
            tabs.SelectTab(index);
            Settle();
            return;
        }
    ADD_FAILURE() << "no tab " << caption;
}

bool EditorJourney::ClickTab(const std::string& caption)
{
    QTabBar& tabs = Frame().TabStrip().TabBar();
    // A tab scrolled out of the bar has its centre outside the bar's rectangle; no user could
    // click it, so it counts as missing.
    for (int index = 0; index < tabs.count(); ++index)
        if (tabs.tabText(index).toStdString() == caption && tabs.rect().contains(tabs.tabRect(index).center()))
        {
            QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(index).center());
            Settle();
            return true;
        }
    return false;
}

// Hidden buttons are passed over, because pages that are not in front may hold buttons with the
// same caption.
QPushButton* EditorJourney::ViewButton(const std::string& caption)
{
    for (QPushButton* button : View().findChildren<QPushButton*>())
        if (button->isVisible() && button->text().toStdString() == caption)
            return button;
    return nullptr;
}

QAction* EditorJourney::MenuItem(int id)
{
    // Menu items carry their id as data; the recent-file entries, made
    // afresh each time the menu opens, as their name, in place of a hidden
    // item.
    const QString name = QString("id%1").arg(id);
    // An action without data reads as 0 here, so 0 is no usable id.
    for (QAction* action : Frame().findChildren<QAction*>())
        if (action->isVisible() && (action->data().toInt() == id || action->objectName() == name))
            return action;
    return nullptr;
}

bool EditorJourney::Click(int id)
{
    QAction* action = MenuItem(id);
    if (action == nullptr)
        return false;
    // The menu brings its items up to date when it opens.
    for (QMenu* menu : Frame().findChildren<QMenu*>())
        if (menu->actions().contains(action))
            Q_EMIT menu->aboutToShow();
    // Looked up again: opening the menu may have deleted the action found first and put a new one
    // in its place.
    action = MenuItem(id);
    if (action == nullptr || !action->isEnabled())
        return false;
    // When the command runs a modal dialog, this returns only after that dialog has closed, so
    // what the test wants to do in it has to be set up before Click.
    action->trigger();
    Settle();
    return true;
}

void EditorJourney::Press(const QKeySequence& keys)
{
    Frame().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame(), 2000)) << "keys go to the active window only";
    // Keys go where the focus is, as a user's would; the frame takes them when no widget has it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keySequence(focus != nullptr ? focus : &Frame(), keys);
    Settle();
}

// Waits for a condition, for results that come from a worker or a timer; the overload without
// arguments waits only for posted events and does not count timer ticks.
bool EditorJourney::Settle(const std::function<bool()>& done, int timeoutMs)
{
    return PumpUntil(done, timeoutMs);
}

void EditorJourney::Settle()
{
    EXPECT_TRUE(PumpPosted()) << "the editor kept handing on work to itself";
}

CDeviceTreePane& EditorJourney::Pane(CPaneVisibility::Pane pane)
{
    return *dynamic_cast<CDeviceTreePane*>(Frame().Bar(pane).GetTreeView());
}

// Follows the texts down from the top level, one level for each: {"Sources", "CAM1"} finds
// "Sources" among the top items and "CAM1" among its children. Gives null when a step is missing
// or the path is empty.
QTreeWidgetItem* EditorJourney::PaneItem(CPaneVisibility::Pane pane, const QStringList& path)
{
    CMultiTree& tree = Pane(pane).Tree();
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : path)
    {
        // No item yet stands for the root of the tree, whose children are the top-level items.
        const int count = item == nullptr ? tree.topLevelItemCount() : item->childCount();
        QTreeWidgetItem* found = nullptr;
        for (int index = 0; index < count && found == nullptr; ++index)
        {
            QTreeWidgetItem* candidate = item == nullptr ? tree.topLevelItem(index) : item->child(index);
            if (candidate->text(0) == text)
                found = candidate;
        }
        if (found == nullptr)
            return nullptr;
        item = found;
    }
    return item;
}

QStringList EditorJourney::Children(const QTreeWidgetItem* item)
{
    QStringList texts;
    // The null test in the loop's condition gives an empty list for an item that PaneItem did not
    // find.
    for (int child = 0; item != nullptr && child < item->childCount(); ++child)
        texts << item->child(child)->text(0);
    return texts;
}

// Sends the drag straight to the pane's viewport, so it works even when the window is too small to
// show both ends. DragWithMouse goes through the window instead.
void EditorJourney::Drag(CPaneVisibility::Pane pane, QTreeWidgetItem* item, QPoint viewPoint)
{
    CMultiTree& tree = Pane(pane).Tree();
    // Brings the item into view before its rectangle is asked for.
    tree.scrollToItem(item);
    QWidget* viewport = tree.viewport();
    const QPoint start = tree.visualItemRect(item).center();
    // Twice the start distance, so that the move counts as a drag and not as an unsteady click.
    const QPoint away = start + QPoint(QApplication::startDragDistance() * 2, 0);
    const QPoint drop = View().mapToGlobal(viewPoint);
    SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, viewport->mapToGlobal(start));
    SendMouse(viewport, QEvent::MouseMove, away, Qt::LeftButton, viewport->mapToGlobal(away));
    // The pane holds the mouse while the button is down: the last move
    // comes to it over the drop point, as the picture of the drag does.
    SendMouse(viewport, QEvent::MouseMove, viewport->mapFromGlobal(drop), Qt::LeftButton, drop);
    SendMouse(viewport, QEvent::MouseButtonRelease, viewport->mapFromGlobal(drop), Qt::NoButton, drop);
    Settle();
}

// Gives the events to the window and lets Qt find the widget under the mouse, so something lying
// over the item or the drop point shows up as a failure.
void EditorJourney::DragWithMouse(CPaneVisibility::Pane pane, QTreeWidgetItem* item, QPoint viewPoint)
{
    CMultiTree& tree = Pane(pane).Tree();
    tree.scrollToItem(item);
    QWidget& frame = Frame();
    // The frame is the top-level widget, so its coordinates are those of its window, which the
    // mouse functions below take.
    const QPoint start = tree.viewport()->mapTo(&frame, tree.visualItemRect(item).center());
    const QPoint drop = View().mapTo(&frame, viewPoint);
    EXPECT_EQ(frame.childAt(start), tree.viewport()) << "the window shows the item where the mouse takes it";
    QWidget* under = frame.childAt(drop);
    EXPECT_TRUE(under == &View() || View().isAncestorOf(under)) << "the window shows the view where the mouse lets go";
    QWindow* window = frame.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() * 2, 0));
    QTest::mouseMove(window, (start + drop) / 2);
    QTest::mouseMove(window, drop);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, drop);
    Settle();
}

void EditorJourney::DoubleClick(CPaneVisibility::Pane pane, QTreeWidgetItem* item)
{
    CMultiTree& tree = Pane(pane).Tree();
    tree.scrollToItem(item);
    QWidget* viewport = tree.viewport();
    const QPoint point = tree.visualItemRect(item).center();
    const QPoint global = viewport->mapToGlobal(point);
    // The order in which Qt reports a double click: the second press comes as a double-click
    // event, not as another press.
    SendMouse(viewport, QEvent::MouseButtonPress, point, Qt::LeftButton, global);
    SendMouse(viewport, QEvent::MouseButtonRelease, point, Qt::NoButton, global);
    SendMouse(viewport, QEvent::MouseButtonDblClick, point, Qt::LeftButton, global);
    SendMouse(viewport, QEvent::MouseButtonRelease, point, Qt::NoButton, global);
    Settle();
}

bool EditorJourney::OverviewShows(const std::string& name)
{
    // repaint() draws at once, where update() would only queue it, so a rectangle recorded while
    // drawing is up to date when it is read below.
    View().repaint();
    DeviceRect icon;
    // A rectangle without width counts as not shown.
    return Document().dataStore.GetDeviceRect(name, icon) && icon.right > icon.left;
}

bool EditorJourney::DoubleClickDevice(const std::string& name)
{
    if (!OverviewShows(name))
        return false;
    DeviceRect icon;
    Document().dataStore.GetDeviceRect(name, icon);
    // The middle of the icon: left 40 and right 100 give x = 70.
    const QPoint point((icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
    const QPoint global = View().mapToGlobal(point);
    SendMouse(&View(), QEvent::MouseButtonPress, point, Qt::LeftButton, global);
    SendMouse(&View(), QEvent::MouseButtonRelease, point, Qt::NoButton, global);
    SendMouse(&View(), QEvent::MouseButtonDblClick, point, Qt::LeftButton, global);
    SendMouse(&View(), QEvent::MouseButtonRelease, point, Qt::NoButton, global);
    Settle();
    return true;
}

bool EditorJourney::UseDeviceMenu(const std::string& name, int command)
{
    bool picked = false;
    // The menu's own run would wait for a mouse that never comes; the item
    // is picked as soon as the menu is built.
    View().SetDevicePopup(
        [command, &picked](QMenu& menu, QPoint)
        {
            QAction* item = menu.findChild<QAction*>(QString("id%1").arg(command));
            // A missing or disabled item leaves this false, and the command is not run.
            picked = item != nullptr && item->isEnabled();
            if (picked)
                item->trigger();
        });
    const bool clicked = RightClickDevice(name);
    // The handler refers to the local flag, so it is taken off before the function returns.
    View().SetDevicePopup(nullptr);
    Settle();
    return clicked && picked;
}

// Does not settle by itself; UseDeviceMenu does that after taking its menu handler off.
bool EditorJourney::RightClickDevice(const std::string& name)
{
    DeviceRect icon;
    if (!OverviewShows(name) || !Document().dataStore.GetDeviceRect(name, icon))
        return false;
    const QPoint point(icon.left + 2, icon.top + 2);
    const QPoint global = View().mapToGlobal(point);
    // The button is named twice: once as held down, once as the one that changed, which SendMouse
    // would otherwise take to be the left one.
    SendMouse(&View(), QEvent::MouseButtonPress, point, Qt::RightButton, global, Qt::RightButton);
    SendMouse(&View(), QEvent::MouseButtonRelease, point, Qt::NoButton, global, Qt::RightButton);
    return true;
}

// Runs the main loop with a watcher of the caller's. The stop check keeps referring to that
// watcher, so it has to live as long as the program may ask.
void EditorJourney::RunAsProgram(CStopSignalWatcher& watcher)
{
    // The program's stop check, as main() sets it: a save asks it.
    program_->Shell().SetStopCheck([&watcher] { return watcher.StopRequested(); });
    if (watcher.StopRequested())
    {
        // A stop requested before the loop began closes the program directly, without entering the
        // loop.
        program_->Shell().CloseForExit();
    }
    else
    {
        watcher.EnterMainLoop(program_->Shell());
        QApplication::exec();
    }
    ended_ = true;
}

bool EditorJourney::OpenPanel(const std::string& name)
{
    // A panel editor's OK is its picture button; the QJ panel's dialog has
    // a plain one.
    return DoubleClickDevice(name) &&
           Settle([this] { return View().StandardButton(CStandardButtons::kOk).isVisible() || ViewButton("OK"); });
}

bool EditorJourney::AddPanel(const std::string& name, const std::string& model)
{
    // The two dialogs follow each other, so their actions are nested: the second is set up before
    // OK is clicked in the first, because that click may not return until the model chooser has
    // closed.
    DialogProbe::WhenModalShown(
        [name, model](DialogProbe& prompt)
        {
            prompt.Edit(CDeviceNameDlg::kName, name);
            DialogProbe::WhenModalShown(
                [model](DialogProbe& chooser)
                {
                    chooser.Choose(CKORNewPanelTypeSelDlg::kModel, model);
                    chooser.Click(IDOK);
                });
            prompt.Click(IDOK);
        });
    // The store is asked as well, since a command that ran need not have added the device; a
    // negative index means it is unknown.
    return Click(kAddPanel) && Document().dataStore.FindDevice(name) >= 0;
}

// Drags a source from the pane onto the first key that has none and gives that key, or -1 when no
// panel is open, the source is missing, no key is free or the drop had no effect.
int EditorJourney::DropSourceOnFreeKey(const QString& source)
{
    CVarcEditor* panel = View().CurrentEditor();
    QTreeWidgetItem* item = PaneItem(CPaneVisibility::kSources, {"Sources", source});
    if (panel == nullptr || item == nullptr)
        return -1;
    int key = Kor32Layout::kFirstSourceKey;
    // An empty extra text 1 marks a key as free.
    while (key <= Kor32Layout::kLastSourceKey && !panel->keyList.GetExtraText(key, 1).empty())
        key = Kor32Layout::NextSourceKey(key);
    if (key > Kor32Layout::kLastSourceKey)
        return -1;
    // The upper part of a key takes its first source.
    const ButtonRect rect = panel->keyList.GetButtonRect(key);
    // A quarter of the height down: top 100 and bottom 140 give y = 110, well inside the upper
    // half.
    Drag(CPaneVisibility::kSources, item,
         QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4));
    return panel->keyList.GetExtraText(key, 1).empty() ? -1 : key;
}

CJR4EditDlg* EditorJourney::ShownController()
{
    for (CJR4EditDlg* dialog : View().findChildren<CJR4EditDlg*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

bool EditorJourney::ClickOwnSave()
{
    QPushButton* save = nullptr;
    // Two kinds of dialog have a save button of their own, each with its own id; should several be
    // visible, the last one found is clicked.
    for (QPushButton* button : View().findChildren<QPushButton*>())
        if (button->isVisible() && (button->objectName() == DialogProbe::Name(CJR4EditDlg::kSave) ||
                                    button->objectName() == DialogProbe::Name(CZEBQJDlg::kSave)))
            save = button;
    if (save == nullptr)
        return false;
    QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
    Settle();
    return true;
}

CDeviceListCtrl* EditorJourney::ShownList(const std::string& tab)
{
    ChooseTab(tab);
    CDeviceListCtrl* list = nullptr;
    // The list may be shown only after the tab has changed, so it is looked for again until one is
    // visible. When the time runs out the result stays null.
    Settle(
        [&]
        {
            for (CDeviceListCtrl* shown : View().findChildren<CDeviceListCtrl*>())
                if (shown->isVisible())
                    list = shown;
            return list != nullptr;
        });
    return list;
}

// Types over a cell's text by way of the edit box that a click opens. Without an end key the box
// stays open, so that the test can leave it in another way.
void EditorJourney::TypeIntoCell(CDeviceListCtrl& list, int row, int column, const QString& text,
                                 std::optional<Qt::Key> end)
{
    const QPoint centre = list.visualRect(list.model()->index(row, column)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // The click opens the cell's box; the window need not be the active one.
    QLineEdit* field = nullptr;
    for (QLineEdit* box : list.findChildren<QLineEdit*>())
        if (box->isVisible())
            field = box;
    // No box means the cell cannot be edited; nothing is typed, and the test sees the old text.
    if (field == nullptr)
        return;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    if (end)
        QTest::keyClick(field, *end);
    Settle();
}

void EditorJourney::Open(const std::string& path)
{
    // An empty caption means that no file dialog was shown.
    EXPECT_FALSE(ClickChoosingFile(CSingleDocTemplate::kFileOpen, path).empty()) << "File > Open shows a file dialog";
}

std::string EditorJourney::ClickChoosingFile(int id, const std::string& path)
{
    // Filled by the action below, which runs while Click is blocked by the dialog; it stays empty
    // when the command shows none.
    std::string caption;
    DialogProbe::WhenModalShown(
        [path, &caption](DialogProbe& modal)
        {
            auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
            ASSERT_NE(chooser, nullptr) << "a file dialog is shown";
            caption = chooser->windowTitle().toStdString();
            chooser->selectFile(QString::fromStdString(path));
            // Qt's own dialog would open a folder instead of taking it; it is
            // taken as a dialog without that check takes it.
            if (QFileInfo(QString::fromStdString(path)).isDir())
                chooser->QDialog::accept();
            else
                static_cast<QDialog*>(chooser)->accept();
        });
    Click(id);
    return caption;
}

std::vector<std::string> EditorJourney::ExitQuestionsCancelled()
{
    const size_t shown = messages_.Texts().size();
    // Pushed before the exit command, which asks while it runs. Cancel is meant to keep the
    // program open, so the journey can go on.
    messages_.Push(IDCANCEL);
    Click(CMainFrame::ID_APP_EXIT);
    const std::vector<std::string> texts = messages_.Texts();
    return {texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()};
}

CDeviceInfoDlg* EditorJourney::ShownDevicesInfo()
{
    ChooseTab("Devices Info");
    CWorkingViewPage* page = View().PageForMode("viewdevicesinfo");
    // Null when the mode has no page or its window is of another class.
    return page != nullptr ? dynamic_cast<CDeviceInfoDlg*>(page->Window()) : nullptr;
}

std::string EditorJourney::MessageTexts() const
{
    // Each text starts a new line, so the result can follow a failure message directly; without
    // messages it is empty.
    std::string joined;
    for (const std::string& text : messages_.Texts())
        joined += "\n  \"" + text + "\"";
    return joined;
}
