#include "RandomUser.h"

#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSingleDocTemplate.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DeviceMenuRules.h"
#include "ImportExportCommandRules.h"
#include "NotYetMended.h"
#include "SavedGenerationCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QAbstractSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace
{

// A step every 20 to 120 ms: faster than a user, slow enough that the
// editor's own timers and workers get their turns between steps.
constexpr int kShortestPauseMs = 20;
constexpr int kLongestPauseMs = 120;

// The commands that change the installation outside the File menu, which
// the user aims at now and then: the overview's device menu's, then the
// bar's.
constexpr std::array kDeviceCommands{DeviceMenuRules::ID_RENAME,      DeviceMenuRules::ID_DUPLICATE,
                                     DeviceMenuRules::ID_DESCRIPTION, DeviceMenuRules::ID_COPY,
                                     DeviceMenuRules::ID_PASTE,       DeviceMenuRules::ID_DELETE};
constexpr std::array kBarCommands{ImportExportCommandRules::kImportSourceCrosspoints,
                                  ImportExportCommandRules::kImportDestCrosspoints,
                                  ImportExportCommandRules::kShowSourceCrosspoints,
                                  ImportExportCommandRules::kImportControllerConf, CSingleDocTemplate::kFileNew};

// The view mode of the overview, which a right click on a device shows
// the device's menu in.
constexpr const char* kOverviewMode = "mainview";

bool Mended(int command)
{
    return std::ranges::find(NotYetMended::kCommands, command) == NotYetMended::kCommands.end();
}

bool Mended(const QWidget& control)
{
    if (qobject_cast<const QMainWindow*>(control.window()) == nullptr)
        return true;
    if (NotYetMended::kTabStripLeftOut && qobject_cast<const QTabBar*>(&control) != nullptr)
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button == nullptr ||
           std::ranges::find(NotYetMended::kButtons, button->text().toStdString()) == NotYetMended::kButtons.end();
}

// A menu item's command: the bar's items carry it as their data, the
// device menu's in their object name ("id<command>").
int CommandOf(const QAction& action)
{
    if (action.data().isValid())
        return action.data().toInt();
    const QString name = action.objectName();
    return name.startsWith("id") ? name.mid(2).toInt() : 0;
}

// The extension of the files the dialog's filter shows ("*.csv"), else
// "txt".
std::string ExtensionShown(const QFileDialog& chooser)
{
    static const QRegularExpression pattern("\\*\\.([A-Za-z0-9]+)");
    const QRegularExpressionMatch found = pattern.match(chooser.selectedNameFilter());
    return found.hasMatch() ? found.captured(1).toStdString() : std::string("txt");
}

bool Leads(const QAction& action, int command)
{
    if (CommandOf(action) == command)
        return true;
    if (action.menu() == nullptr)
        return false;
    const QList<QAction*> items = action.menu()->actions();
    return std::ranges::any_of(items, [command](const QAction* item) { return Leads(*item, command); });
}

// What a step report names a widget by.
std::string Describe(const QWidget* widget)
{
    if (widget == nullptr)
        return "(gone)";
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        text += "#" + widget->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += " '" + button->text().toStdString() + "'";
    if (widget->isWindow())
        text += " '" + widget->windowTitle().toStdString() + "'";
    return text;
}

std::string Describe(QPoint point)
{
    return std::to_string(point.x()) + "," + std::to_string(point.y());
}

bool HasShownChild(const QWidget& widget)
{
    for (const QObject* child : widget.children())
    {
        const auto* shown = qobject_cast<const QWidget*>(child);
        if (shown != nullptr && !shown->isWindow() && shown->isVisible())
            return true;
    }
    return false;
}

// A mouse event as the window system gives it; false when the widget went
// away meanwhile (the event before it opened a box whose answer closed the
// widget's window).
bool Mouse(const QPointer<QWidget>& widget, QTest::MouseAction action, Qt::MouseButton button, QPoint point)
{
    if (widget.isNull() || !widget->isVisible())
        return false;
    QTest::mouseEvent(action, widget.data(), button, Qt::NoModifier, point);
    return !widget.isNull();
}

// A move with the button held, to a point given in the pressed widget's
// coordinates: the pressed widget holds the mouse until the release.
bool MoveHolding(const QPointer<QWidget>& widget, QPoint point)
{
    if (widget.isNull())
        return false;
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget.data(), &move);
    return !widget.isNull();
}

void Key(const QPointer<QWidget>& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (widget.isNull())
        return;
    QTest::keyPress(widget.data(), key, modifiers);
    if (!widget.isNull())
        QTest::keyRelease(widget.data(), key, modifiers);
}

void Type(const QPointer<QWidget>& widget, const QString& text)
{
    for (const QChar character : text)
    {
        if (widget.isNull())
            return;
        QTest::sendKeyEvent(QTest::KeyAction::Click, widget.data(), Qt::Key_unknown, character, Qt::NoModifier);
    }
}

// The widget that keys go to in the window: its focus widget, or the window.
QWidget* KeyReceiver(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    return focus != nullptr && focus->isVisible() && Mended(*focus) ? focus : &window;
}

bool TakesText(const QWidget& widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
           qobject_cast<const QTextEdit*>(&widget) != nullptr || (combo != nullptr && combo->isEditable());
}

QAction* MenuItemWithId(QWidget& window, int id)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->data().toInt() == id && action->isVisible())
            return action;
    return nullptr;
}

} // namespace

RandomUser::RandomUser(std::uint64_t seed, std::string folder, const std::filesystem::path& picks,
                       std::function<bool()> stopping)
    : random_(seed), folder_(std::move(folder)), picks_(picks), stopping_(std::move(stopping))
{
}

void RandomUser::Start()
{
    QTimer::singleShot(kShortestPauseMs, &planner_, [this] { Step(); });
}

void RandomUser::Stop()
{
    stopped_ = true;
}

void RandomUser::Step()
{
    if (stopped_ || stopping_())
        return;
    QTimer::singleShot(kShortestPauseMs + Below(kLongestPauseMs - kShortestPauseMs), &planner_, [this] { Step(); });
    CheckWindowsOnScreen();
    CheckLastStep();
    Act();
    ReportState();
}

void RandomUser::Say(const std::string& step)
{
    lastStep_ = std::to_string(++steps_) + " " + OneLine(step);
    std::printf("step %s\n", lastStep_.c_str());
    std::fflush(stdout);
}

std::string RandomUser::OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

void RandomUser::Fail(const std::string& what)
{
    if (failed_)
        return;
    failed_ = true;
    // One line: the run reads the editor's output line by line.
    std::printf("fail after step %s: %s\n", lastStep_.c_str(), OneLine(what).c_str());
    std::fflush(stdout);
}

void RandomUser::CheckLastStep()
{
    ReportState();
    CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr)
        return;
    const std::string changed = refused_.Changed();
    if (!changed.empty())
        return Fail(changed);
    const std::string broken = savedGeneration_.Broken(*document);
    if (!broken.empty())
        Fail(broken);
}

void RandomUser::ReportState()
{
    const CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr)
        return;
    const std::string state = SavedGenerationCheck::State(*document);
    if (state == lastState_)
        return;
    lastState_ = state;
    std::printf("document %s\n", state.c_str());
    std::fflush(stdout);
}

void RandomUser::CheckWindowsOnScreen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        // Tooltips, menus and lists that pop up are placed by the toolkit.
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup ||
            window->screen() == nullptr)
            continue;
        // The window's own area: the frame around it is the window
        // manager's, and the toolkit's centring of a box lets the frame's
        // edge reach past the screen's by its width.
        const QRect screen = window->screen()->geometry();
        const QRect place = window->geometry();
        if (screen.contains(place))
            continue;
        // What made it grow: the minimum it was given, or its layout's.
        const QSize minimum = window->minimumSize();
        const QSize laidOut = window->layout() != nullptr ? window->layout()->totalMinimumSize() : QSize();
        std::printf("fail the window %s at %d,%d %dx%d reaches off the screen %dx%d (its minimum %dx%d, its "
                    "layout's %dx%d)\n",
                    Describe(window).c_str(), place.x(), place.y(), place.width(), place.height(), screen.width(),
                    screen.height(), minimum.width(), minimum.height(), laidOut.width(), laidOut.height());
        std::fflush(stdout);
    }
}

void RandomUser::Act()
{
    QWidget* window = TargetWindow();
    if (window == nullptr)
    {
        Say("wait: no window takes input");
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(window))
        UseMenu(*menu);
    else if (window->windowType() == Qt::Popup)
        UsePopup(*window);
    else if (auto* box = qobject_cast<QMessageBox*>(window))
        AnswerBox(*box);
    else if (auto* chooser = qobject_cast<QFileDialog*>(window))
        AnswerFileDialog(*chooser);
    else if (qobject_cast<QMainWindow*>(window) != nullptr)
        UseMainWindow(*window);
    else
        UseDialog(*window);
}

// A popup menu or list takes all input while it is up; then a modal window;
// else any shown window, most often the main window.
QWidget* RandomUser::TargetWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    std::vector<QWidget*> windows;
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (!window->isVisible() || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
            continue;
        windows.push_back(window);
        if (qobject_cast<QMainWindow*>(window) != nullptr)
            main = window;
    }
    if (main != nullptr && Chance(85))
        return main;
    return windows.empty() ? nullptr : windows[static_cast<size_t>(Below(static_cast<int>(windows.size())))];
}

void RandomUser::UseMenu(QMenu& menu)
{
    // A greyed item now and then: a click there leaves the menu open.
    const bool greyedToo = Chance(10);
    std::vector<QAction*> items;
    for (QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator() && !menu.actionGeometry(action).isEmpty() &&
            (action->isEnabled() || greyedToo) && Mended(CommandOf(*action)))
            items.push_back(action);
    QAction* aimed = AimedItem(menu);
    if (aimed == nullptr && (items.empty() || Chance(10)))
    {
        aimedAt_ = 0;
        Say("escape from menu " + Describe(&menu));
        Key(&menu, Qt::Key_Escape, Qt::NoModifier);
        return;
    }
    QAction* item = aimed != nullptr ? aimed : items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    if (aimed != nullptr && aimed->menu() == nullptr)
        aimedAt_ = 0;
    const QPoint point = menu.actionGeometry(item).center();
    Say("choose '" + item->text().toStdString() + "'" + (item->isEnabled() ? "" : " (greyed)") + " in menu " +
        Describe(&menu));
    QPointer<QWidget> shown(&menu);
    if (Mouse(shown, QTest::MousePress, Qt::LeftButton, point))
        Mouse(shown, QTest::MouseRelease, Qt::LeftButton, point);
}

// A combo box's list and the like: an item clicked, or Escape.
void RandomUser::UsePopup(QWidget& popup)
{
    const auto views = popup.findChildren<QAbstractItemView*>();
    if (views.isEmpty() || Chance(15))
    {
        Say("escape from popup " + Describe(&popup));
        Key(&popup, Qt::Key_Escape, Qt::NoModifier);
        return;
    }
    QAbstractItemView* view = views[Below(static_cast<int>(views.size()))];
    const QPoint point = ItemPoint(*view);
    Say("pick " + Describe(point) + " in popup " + Describe(&popup));
    QPointer<QWidget> list(view->viewport());
    if (Mouse(list, QTest::MousePress, Qt::LeftButton, point))
        Mouse(list, QTest::MouseRelease, Qt::LeftButton, point);
}

void RandomUser::AnswerBox(QMessageBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.isEmpty() || Chance(10))
    {
        const bool escape = Chance(50);
        Say(std::string(escape ? "escape from" : "return in") + " box '" + box.text().toStdString() + "'");
        Key(&box, escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        return;
    }
    QAbstractButton* button = buttons[Below(static_cast<int>(buttons.size()))];
    Say("answer " + Describe(button) + " to box '" + box.text().toStdString() + "'");
    QPointer<QWidget> answer(button);
    if (Mouse(answer, QTest::MousePress, Qt::LeftButton, button->rect().center()))
        Mouse(answer, QTest::MouseRelease, Qt::LeftButton, answer->rect().center());
}

// A file dialog is given a file of the installation's folder, one there or
// a new name, or is cancelled: its own folder browsing would reach the
// machine's files.
void RandomUser::AnswerFileDialog(QFileDialog& chooser)
{
    const bool reads =
        chooser.acceptMode() == QFileDialog::AcceptOpen &&
        (chooser.fileMode() == QFileDialog::ExistingFile || chooser.fileMode() == QFileDialog::ExistingFiles);
    if (reads && Chance(40))
        return GiveOddFile(chooser);
    refused_.Forget();
    if (Chance(40))
    {
        Say("cancel file dialog " + Describe(&chooser));
        static_cast<QDialog&>(chooser).reject();
        return;
    }
    const std::string file =
        Chance(30) ? folder_ + "/random" + std::to_string(Below(100)) + ".vdc" : AnyFileOfTheInstallation();
    Say("choose file " + file + " in file dialog " + Describe(&chooser));
    chooser.selectFile(QString::fromStdString(file));
    static_cast<QDialog&>(chooser).accept();
}

// The folder's files and folders, and the files of its store and working
// copy.
std::string RandomUser::AnyFileOfTheInstallation()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
        files.push_back(entry.path().string());
    for (const char* store : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
        for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/" + store, error))
            files.push_back(entry.path().string());
    return files.empty() ? folder_ : files[static_cast<size_t>(Below(static_cast<int>(files.size())))];
}

// An odd file under the name the dialog's filter shows. The dialog's own
// accept would open a folder instead of taking it, so a folder is given as
// a dialog without that check gives it; the vanishing file goes once the
// dialog has taken it.
void RandomUser::GiveOddFile(QFileDialog& chooser)
{
    std::vector<FilePicks::Odd> kinds;
    for (const FilePicks::Odd kind : FilePicks::kAll)
        if (std::ranges::find(NotYetMended::kFilePicks, kind) == NotYetMended::kFilePicks.end())
            kinds.push_back(kind);
    if (kinds.empty())
        return static_cast<QDialog&>(chooser).reject();
    const FilePicks::Odd kind = kinds[static_cast<size_t>(Below(static_cast<int>(kinds.size())))];
    const std::string extension = ExtensionShown(chooser);
    const std::string file = picks_.Make(kind, extension, random_);
    if (file.empty())
        return Say("cancel file dialog " + Describe(&chooser) + ": no " + FilePicks::Name(kind) + " could be made");
    const std::string what = std::string(FilePicks::Name(kind)) + " " + file;
    Say("choose the " + what + " in file dialog " + Describe(&chooser));
    refused_.Picked(what);
    chooser.selectFile(QString::fromStdString(file));
    if (kind == FilePicks::Odd::kVanishing)
        QObject::connect(&chooser, &QFileDialog::filesSelected, &chooser, [file] { std::filesystem::remove(file); });
    if (kind == FilePicks::Odd::kFolder)
        chooser.QDialog::accept();
    else
        static_cast<QDialog&>(chooser).accept();
}

void RandomUser::UseDialog(QWidget& dialog)
{
    if (Chance(12))
        CloseDialog(dialog);
    else
        UseControls(dialog);
}

void RandomUser::UseMainWindow(QWidget& window)
{
    const int choice = Below(1000);
    if (choice < 3)
        ChooseMenuItem(window, CMainFrame::ID_APP_EXIT, "File > Exit");
    else if (choice < 20)
    {
        Say("save with Ctrl+S");
        window.activateWindow();
        Key(KeyReceiver(window), Qt::Key_S, Qt::ControlModifier);
    }
    else if (choice < 50)
        AimAtCommand(window);
    else if (choice < 120)
        OpenMenuOfBar(window);
    else
        UseControls(window);
}

void RandomUser::UseControls(QWidget& window)
{
    const int choice = Below(100);
    if (choice < 35)
        Click(window, Clicks::kSingle);
    else if (choice < 45)
        Click(window, Clicks::kDouble);
    else if (choice < 55)
        Click(window, Clicks::kRight);
    else if (choice < 68)
        Drag(window);
    else if (choice < 84)
        PressKey(window);
    else
        TypeText(window);
}

// Any button of its own, else Escape or Return.
void RandomUser::CloseDialog(QWidget& dialog)
{
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->window() == &dialog &&
            (qobject_cast<QDialogButtonBox*>(button->parentWidget()) != nullptr || !button->isCheckable()))
            buttons.push_back(button);
    if (buttons.empty() || Chance(25))
    {
        const bool escape = Chance(50);
        Say(std::string(escape ? "escape from " : "return in ") + Describe(&dialog));
        Key(KeyReceiver(dialog), escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
        return;
    }
    QAbstractButton* button = buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))];
    Say("press " + Describe(button) + " of " + Describe(&dialog));
    QPointer<QWidget> pressed(button);
    if (Mouse(pressed, QTest::MousePress, Qt::LeftButton, button->rect().center()))
        Mouse(pressed, QTest::MouseRelease, Qt::LeftButton, pressed->rect().center());
}

// The menu opens from its title in the bar, as a click there opens it; its
// item is chosen at a later step.
void RandomUser::OpenMenuOfBar(QWidget& window)
{
    auto* bar = window.findChild<QMenuBar*>();
    if (bar == nullptr || bar->actions().isEmpty())
        return UseControls(window);
    const QList<QAction*> titles = bar->actions();
    QAction* title = titles[Below(static_cast<int>(titles.size()))];
    const QPoint point = bar->actionGeometry(title).center();
    Say("open menu '" + title->text().toStdString() + "'");
    QPointer<QWidget> shown(bar);
    if (Mouse(shown, QTest::MousePress, Qt::LeftButton, point))
        Mouse(shown, QTest::MouseRelease, Qt::LeftButton, point);
}

void RandomUser::ChooseMenuItem(QWidget& window, int id, const char* name)
{
    QAction* item = MenuItemWithId(window, id);
    if (item == nullptr || !item->isEnabled())
        return Say(std::string("skip ") + name + ": no such item shown");
    Say(std::string("choose ") + name);
    // The menu brings its items up to date as it opens.
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->actions().contains(item))
            Q_EMIT menu->aboutToShow();
    if (item->isEnabled())
        item->trigger();
}

void RandomUser::AimAtCommand(QWidget& window)
{
    std::vector<int> commands;
    for (const int command : kDeviceCommands)
        if (Mended(command))
            commands.push_back(command);
    const size_t deviceCommands = commands.size();
    for (const int command : kBarCommands)
        if (Mended(command))
            commands.push_back(command);
    if (commands.empty())
        return UseControls(window);
    const size_t chosen = static_cast<size_t>(Below(static_cast<int>(commands.size())));
    aimedAt_ = commands[chosen];
    if (chosen < deviceCommands)
        return RightClickDevice(window);
    auto* bar = window.findChild<QMenuBar*>();
    const QList<QAction*> titles = bar != nullptr ? bar->actions() : QList<QAction*>();
    const auto title = std::ranges::find_if(titles, [this](const QAction* menu) { return Leads(*menu, aimedAt_); });
    if (title == titles.end())
        return Say("skip command " + std::to_string(aimedAt_) + ": no menu of the bar holds it");
    const QPoint point = bar->actionGeometry(*title).center();
    Say("open menu '" + (*title)->text().toStdString() + "' for command " + std::to_string(aimedAt_));
    QPointer<QWidget> shown(bar);
    if (Mouse(shown, QTest::MousePress, Qt::LeftButton, point))
        Mouse(shown, QTest::MouseRelease, Qt::LeftButton, point);
}

// A right click on a device of the overview, where its icon is drawn.
void RandomUser::RightClickDevice(QWidget& window)
{
    auto* frame = dynamic_cast<CMainFrame*>(&window);
    CVarcDoc* document = CVarcDoc::TheDocument();
    const int devices = document != nullptr ? document->dataStore.GetDeviceCount() : 0;
    if (frame == nullptr || devices == 0 || !frame->WorkingView().isVisible())
        return Say("skip command " + std::to_string(aimedAt_) + ": the overview shows no device");
    if (frame->TabStrip().ShownMode() != kOverviewMode)
        return ShowOverview(*frame);
    const std::string name = document->dataStore.GetDeviceName(Below(devices));
    DeviceRect icon;
    if (document->dataStore.GetDeviceRect(name, icon) == 0 || icon.right <= icon.left)
        return Say("skip command " + std::to_string(aimedAt_) + ": " + name + " is not drawn");
    const QPoint point(icon.left + 2, icon.top + 2);
    Say("right-click device " + name + " for command " + std::to_string(aimedAt_));
    QPointer<QWidget> view(&frame->WorkingView());
    if (Mouse(view, QTest::MousePress, Qt::RightButton, point))
        Mouse(view, QTest::MouseRelease, Qt::RightButton, point);
}

// The overview's tab clicked, as the first tab of the strip.
void RandomUser::ShowOverview(CMainFrame& frame)
{
    QTabBar& tabs = frame.TabStrip().TabBar();
    const QPoint point = tabs.tabRect(0).center();
    Say("click tab '" + tabs.tabText(0).toStdString() + "' for command " + std::to_string(aimedAt_));
    QPointer<QWidget> bar(&tabs);
    if (Mouse(bar, QTest::MousePress, Qt::LeftButton, point))
        Mouse(bar, QTest::MouseRelease, Qt::LeftButton, point);
}

QAction* RandomUser::AimedItem(QMenu& menu) const
{
    if (aimedAt_ == 0)
        return nullptr;
    for (QAction* action : menu.actions())
        if (action->isVisible() && action->isEnabled() && Leads(*action, aimedAt_))
            return action;
    return nullptr;
}

void RandomUser::Click(QWidget& window, Clicks clicks)
{
    static constexpr const char* kNames[] = {"click", "double-click", "right-click"};
    QWidget* control = AnyControl(window);
    if (control == nullptr)
        return Say("wait: " + Describe(&window) + " shows no control");
    const QPoint point = PointIn(*control);
    Say(std::string(kNames[static_cast<int>(clicks)]) + " " + Describe(control) + " at " + Describe(point));
    const Qt::MouseButton button = clicks == Clicks::kRight ? Qt::RightButton : Qt::LeftButton;
    QPointer<QWidget> clicked(control);
    if (!Mouse(clicked, QTest::MousePress, button, point) || !Mouse(clicked, QTest::MouseRelease, button, point))
        return;
    if (clicks == Clicks::kDouble && Mouse(clicked, QTest::MouseDClick, button, point))
        Mouse(clicked, QTest::MouseRelease, button, point);
    // The window system follows a right click with the context menu's event.
    if (clicks == Clicks::kRight)
    {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, point, clicked->mapToGlobal(point));
        QApplication::sendEvent(clicked.data(), &menu);
    }
}

// From a point of one control to a point of another, most often from an
// item of a list or tree (a pane's device, a grid's cell): the pressed
// control holds the mouse until the release, wherever that is.
void RandomUser::Drag(QWidget& window)
{
    std::vector<QWidget*> lists;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->isEnabled() && view->window() == &window)
            lists.push_back(view->viewport());
    QWidget* from = !lists.empty() && Chance(60) ? lists[static_cast<size_t>(Below(static_cast<int>(lists.size())))]
                                                 : AnyControl(window);
    QWidget* onto = AnyControl(window);
    if (from == nullptr || onto == nullptr)
        return Say("wait: " + Describe(&window) + " shows no control");
    const QPoint start = PointIn(*from);
    const QPoint drop = from->mapFromGlobal(onto->mapToGlobal(PointIn(*onto)));
    Say("drag " + Describe(from) + " at " + Describe(start) + " onto " + Describe(onto) + " at " +
        Describe(onto->mapFromGlobal(from->mapToGlobal(drop))));
    QPointer<QWidget> held(from);
    if (Mouse(held, QTest::MousePress, Qt::LeftButton, start) &&
        MoveHolding(held, start + QPoint(QApplication::startDragDistance() * 2, 0)) && MoveHolding(held, drop))
        Mouse(held, QTest::MouseRelease, Qt::LeftButton, drop);
}

void RandomUser::PressKey(QWidget& window)
{
    static const Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Up,
                                    Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,
                                    Qt::Key_F2,     Qt::Key_Insert,   Qt::Key_A,      Qt::Key_C,         Qt::Key_V,
                                    Qt::Key_X,      Qt::Key_Z,        Qt::Key_1,      Qt::Key_Plus};
    const Qt::Key key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
    const int modifier = Below(10);
    const Qt::KeyboardModifiers modifiers = modifier == 0   ? Qt::ControlModifier
                                            : modifier == 1 ? Qt::ShiftModifier
                                            : modifier == 2 ? Qt::AltModifier
                                                            : Qt::NoModifier;
    QWidget* receiver = KeyReceiver(window);
    Say("key " + QKeySequence(static_cast<int>(modifiers.toInt()) | key).toString().toStdString() + " to " +
        Describe(receiver));
    if (!window.isActiveWindow())
        window.activateWindow();
    Key(receiver, key, modifiers);
}

// Clicks into a field that takes text, selects what it holds and types over
// it.
void RandomUser::TypeText(QWidget& window)
{
    std::vector<QWidget*> fields;
    for (QWidget* control : Controls(window))
        for (QWidget* field = control; field != nullptr && field != &window; field = field->parentWidget())
            if (TakesText(*field))
            {
                fields.push_back(field);
                break;
            }
    if (fields.empty())
        return PressKey(window);
    QWidget* field = fields[static_cast<size_t>(Below(static_cast<int>(fields.size())))];
    const QString text = RandomText();
    Say("type '" + text.toStdString() + "' into " + Describe(field));
    QPointer<QWidget> typed(field);
    if (!window.isActiveWindow())
        window.activateWindow();
    field->setFocus(Qt::MouseFocusReason);
    if (Chance(70))
        Key(typed, Qt::Key_A, Qt::ControlModifier);
    Type(typed, text);
    if (Chance(50))
        Key(typed, Chance(50) ? Qt::Key_Return : Qt::Key_Tab, Qt::NoModifier);
}

// The shown controls of the window: the widgets that show no other widget,
// lists and trees by their item area.
std::vector<QWidget*> RandomUser::Controls(QWidget& window) const
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && !widget->isWindow() && widget->window() == &window &&
            !widget->rect().isEmpty() && !HasShownChild(*widget) && Mended(*widget))
            controls.push_back(widget);
    return controls;
}

QWidget* RandomUser::AnyControl(QWidget& window)
{
    const std::vector<QWidget*> controls = Controls(window);
    return controls.empty() ? nullptr : controls[static_cast<size_t>(Below(static_cast<int>(controls.size())))];
}

QPoint RandomUser::PointIn(QWidget& control)
{
    auto* view = qobject_cast<QAbstractItemView*>(control.parentWidget());
    if (view != nullptr && view->viewport() == &control && Chance(75))
        return ItemPoint(*view);
    return QPoint(Below(control.width()), Below(control.height()));
}

// The middle of a shown item, in the view's item area: a top-level item or,
// in an opened tree branch, one of its children.
QPoint RandomUser::ItemPoint(QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    QWidget& area = *view.viewport();
    const QPoint anywhere(Below(area.width()), Below(area.height()));
    if (model == nullptr || model->rowCount(view.rootIndex()) == 0)
        return anywhere;
    QModelIndex item = model->index(Below(model->rowCount(view.rootIndex())),
                                    Below(std::max(1, model->columnCount(view.rootIndex()))), view.rootIndex());
    auto* tree = qobject_cast<QTreeView*>(&view);
    while (tree != nullptr && model->rowCount(item.siblingAtColumn(0)) > 0 &&
           tree->isExpanded(item.siblingAtColumn(0)) && Chance(70))
        item = model->index(Below(model->rowCount(item.siblingAtColumn(0))), 0, item.siblingAtColumn(0));
    const QRect place = view.visualRect(item);
    return area.rect().contains(place.center()) ? place.center() : anywhere;
}

// Letters, digits and punctuation, now and then a letter beyond ASCII or a
// text longer than any field takes; never a path separator, so that no text
// names a file outside the folders the editor works in.
QString RandomUser::RandomText()
{
    static const QString kCharacters = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789      -_.,;:'\"()[]#@%&*+=<>?!\u00e9\u00df");
    const int length = Chance(5) ? 200 + Below(200) : Below(14);
    QString text;
    for (int index = 0; index < length; ++index)
        text += kCharacters[Below(static_cast<int>(kCharacters.size()))];
    return text;
}

int RandomUser::Below(int bound)
{
    if (bound <= 1)
        return 0;
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

bool RandomUser::Chance(int percent)
{
    return Below(100) < percent;
}
