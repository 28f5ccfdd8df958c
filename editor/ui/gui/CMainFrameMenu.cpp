/*
 * Builds the main window's menu bar and tool bar from two constant tables. The menu table is flat:
 * BuildMenu and the recursive AddMenuItems share one index that moves through it, with marker ids
 * opening and closing the popups. Command actions are created through MakeAction, which stores the
 * id as object name and as data; the binding code finds actions by these, so it has to run after
 * the building. Nothing here connects an action to its command. The only signals connected are
 * those that show and hide the menu tips.
 */
#include "CMainFrame.h"

#include "DialogControlFactory.h"
#include "MenuTipWindow.h"
#include "QJHotKeyTable.h"
#include "ToolBarPictures.h"
#include "Win1252.h"

#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace
{

// Markers share the id field with real commands, so they are zero or negative while the command
// ids in the tables are positive.
constexpr int kSeparator = 0;
constexpr int kPopup = -1;
constexpr int kEnd = -2;
// Stands for the QJ panel dialog's twelve keyboard shortcuts.
constexpr int kQJShortcutItems = -3;

// Menu 128 as nested items: a popup's items follow it up to its kEnd.
struct MenuItem
{
    int id;
    // The label, with & before its mnemonic letter and, after a tab, the shortcut key if there is
    // one.
    const char* text = "";
    // Greyed from the start; also the commands that nothing handles (Undo,
    // Customize), which a click would otherwise silently ignore.
    bool grayed = false;
};

// Each kPopup needs its own kEnd, since AddMenuItems stops at nothing else and would run past the
// table. Entries at the outer level must be popups, because BuildMenu makes a menu of whatever it
// finds there. Datatek's kEnd closes only Datatek, so the PDK item after it is again in the File
// menu.
constexpr MenuItem kMenu[] = {
    {kPopup, "&File"},
    {57600, "&New\tCtrl+N"},
    {57601, "&Open...\tCtrl+O"},
    {57603, "&Save\tCtrl+S"},
    {57604, "Save &As..."},
    {kSeparator},
    {57607, "&Print...\tCtrl+P"},
    {57609, "Print Pre&view"},
    {57606, "P&rint Setup..."},
    {kSeparator},
    {32832, "Set Delete Temp File Settings"},
    {32834, "Delete Temp Files"},
    {kSeparator},
    {32814, "Import All Devices Config File"},
    {kPopup, "Datatek"},
    {32799, "Exclude list of Src/Dest names"},
    {32800, "Import Datatek Config File"},
    {kEnd},
    {32780, "Load PDK Device List"},
    {kSeparator},
    {32900, "Import Source Crosspoint List"},
    {32901, "Import Destination Crosspoint List"},
    {32902, "Export Source Crosspoint List"},
    {32903, "Export Destination Crosspoint List"},
    {kSeparator},
    {32794, "Set Export Src/Dest list Settings"},
    {32795, "Export Src/Dest list"},
    {32828, "Export Src/Dest CSV File"},
    {kSeparator},
    {32812, "Text Editor"},
    {kSeparator},
    {57616, "Recent File", true},
    {kSeparator},
    {57665, "E&xit"},
    {kEnd},
    {kPopup, "&Edit"},
    {57643, "&Undo\tCtrl+Z", true},
    {kSeparator},
    {57635, "Cu&t\tCtrl+X"},
    {57634, "&Copy\tCtrl+C"},
    {57637, "&Paste\tCtrl+V"},
    {kEnd},
    {kPopup, "&View"},
    {59392, "&Toolbar"},
    {59393, "&Status Bar"},
    {kSeparator},
    {32777, "Use Hexidecimal Values in Device Names", true},
    {kSeparator},
    {32784, "&Small icons View"},
    {32801, "View Src/Dest Device &Description (ToolTips)"},
    {333, "&Enable New group added Message"},
    {32827, "&View Device Description"},
    {kEnd},
    {kPopup, "&Tools"},
    {200, "&Customize...", true},
    {kEnd},
    {kPopup, "Program"},
    {32771, "Send Configurations to All Devices"},
    {32779, "Send Config to Panels Only"},
    {32867, "Restore Tie Lines"},
    {kSeparator},
    {32772, "Setup &Transfer Parameters\tCtrl+T"},
    {32774, "&Broadcast Subnet\tCtrl+B"},
    {32802, "Setup Pre-Defined"},
    {kSeparator},
    {32776, "Diagnostic: Auto Pgm Cycle"},
    {32890, "Setup Expansion Parameters"},
    {kEnd},
    {kPopup, "Data Store"},
    {32803, "Add Contro&ller\tCtrl+K"},
    {32804, "Add P&anel\tAlt+A"},
    {32775, "Show Content"},
    {32790, "Set Backup DataStore Settings"},
    {32789, "Backup DataStore"},
    {32791, "Restore DataStore from Backup"},
    {kSeparator},
    {32904, "Show Source Crosspoint List"},
    {32905, "Show Destination Crosspoint List"},
    {kEnd},
    {kPopup, "Master Control"},
    {32808, "&Master Control Configuration\tCtrl+M"},
    {kEnd},
    {kPopup, "JR-4 Data"},
    {32782, "Import JR4 Config File"},
    {kSeparator},
    {32831, "Clear JR4 Hardware Profile"},
    {32818, "Update JR4 Hardware Profile"},
    {kSeparator},
    {32835, "Get JR4 Hardware Profile"},
    {32830, "Set JR4 Hardware Profile"},
    {kSeparator},
    {32837, "Preview JR4 Hardware Profile"},
    {32892, "Setup Additonal JR4 Port"},
    {kEnd},
    {kPopup, "&Panel"},
    {kPopup, "ZEB-QJ32"},
    {32874, "&QJ32 Default Colors"},
    {32875, "QJ32 Panel Hotkeys"},
    {32889, "QJ32 Keyboard Shortcut Setup..."},
    {kPopup, "QJ32 Panel Keyboard Shortcuts"},
    {kQJShortcutItems},
    {kEnd},
    {kSeparator},
    {32877, "QJ32 Save as Template"},
    {32878, "QJ32 Load Template"},
    {kEnd},
    {kEnd},
    {kPopup, "&Help"},
    {57667, "&Help Topics"},
    {kSeparator},
    {57664, "&About Varc..."},
    {kEnd},
};

// Ids that also stand in the menu, such as 57600, get a second action here with the same object
// name, so code that looks actions up by name reaches both.
constexpr int kToolBarButtons[] = {57600, 57601,      57603, kSeparator, 57635,      57634, 57637, kSeparator,
                                   57607, kSeparator, 57664, 57669,      kSeparator, 32773, 32778, 32863,
                                   32783, kSeparator, 32810, 32811,      32817,      32906, 32907};

QAction* MakeAction(QObject& parent, int id, const QString& text)
{
    // The parent owns the action. Both marks are needed: the Bind functions search by object name,
    // while UpdateFileActions and the menu tips read the id from the data.
    auto* action = new QAction(text, &parent);
    action->setObjectName(DialogControlFactory::ControlName(id));
    action->setData(id);
    return action;
}

QAction* MenuAction(QMenu& menu, const MenuItem& item)
{
    // "&New\tCtrl+N" gives the parts "&New" and "Ctrl+N"; a text without a tab gives one part, so
    // front() is valid in either case. Only the menu's action gets the key: in Qt, two enabled
    // actions with the same shortcut in one window make it ambiguous, and neither is triggered.
    const QStringList parts = FromWin1252(item.text).split('\t');
    QAction* action = MakeAction(menu, item.id, parts.front());
    if (parts.size() > 1)
        action->setShortcut(QKeySequence(parts.back()));
    // This is the starting state only; UpdateFileActions later sets the state of items that have a
    // rule.
    action->setEnabled(!item.grayed);
    return action;
}

// The QJ panel dialog's shortcuts in the order of their commands, each with
// its key. The dialog takes the keys itself while a panel is open, whether
// or not the items are enabled; the menu only shows them, so that a key
// never reaches both.
void AddQJShortcutItems(QMenu& menu)
{
    // Sorted in a copy, so the hot key table keeps its own order.
    std::vector<QJHotKeyTable::Entry> entries(QJHotKeyTable::Entries().begin(), QJHotKeyTable::Entries().end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.command < b.command; });
    for (const QJHotKeyTable::Entry& entry : entries)
    {
        QAction* action = MakeAction(menu, entry.command, FromWin1252(entry.menuText));
        action->setShortcut(QKeySequence(entry.sequence));
        // With this context Qt fires the key only when the widget holding the action, here the
        // menu, has the focus; with the default one it would act in the whole window.
        action->setShortcutContext(Qt::WidgetShortcut);
        menu.addAction(action);
    }
}

} // namespace

void CMainFrame::BuildMenu()
{
    menuBar()->setObjectName(DialogControlFactory::ControlName(kMenuId));
    // AddMenuItems takes the index by reference and leaves it just past the popup's kEnd, so each
    // round starts at the next top-level popup and the loop ends exactly at the table's end.
    int index = 0;
    while (index < static_cast<int>(std::size(kMenu)))
    {
        QMenu* menu = menuBar()->addMenu(FromWin1252(kMenu[index].text));
        ++index;
        AddMenuItems(menu, index);
    }
}

// Adds the items from index up to the popup's end and steps past it.
void CMainFrame::AddMenuItems(QMenu* menu, int& index)
{
    // As this function calls itself for nested popups, they get their tips connected too.
    ConnectMenuTips(*menu);
    while (kMenu[index].id != kEnd)
    {
        // The index moves on before the item is handled, so a nested call starts at the popup's
        // first item. Datatek is entry 14: the inner call starts at 15, meets kEnd at 17 and
        // returns with 18, where the File menu goes on.
        const MenuItem& item = kMenu[index++];
        if (item.id == kSeparator)
            menu->addSeparator();
        else if (item.id == kPopup)
            AddMenuItems(menu->addMenu(FromWin1252(item.text)), index);
        else if (item.id == kQJShortcutItems)
            AddQJShortcutItems(*menu);
        else
            menu->addAction(MenuAction(*menu, item));
    }
    ++index;
}

void CMainFrame::ConnectMenuTips(QMenu& menu)
{
    // The menu can be captured by reference because it is also the sender: the connection ends
    // with it. menuTips_ is used only when a signal arrives, so it must exist by the time a menu
    // is opened.
    connect(&menu, &QMenu::hovered, this,
            [this, &menu](QAction* action)
            {
                // The item's rectangle is in the menu's coordinates; only its corner is mapped to
                // the screen, as the size stays the same. An action that opens a popup carries no
                // data, so its id reads as 0 and the second argument tells it apart.
                const QRect item = menu.actionGeometry(action);
                menuTips_->OnMenuSelect(action->data().toInt(), action->menu() != nullptr,
                                        QRect(menu.mapToGlobal(item.topLeft()), item.size()));
            });
    // Closing a menu need not hover another item, so the tip is hidden here or it would stay on
    // the screen.
    connect(&menu, &QMenu::aboutToHide, this, [this] { menuTips_->hide(); });
}

void CMainFrame::BuildToolBar()
{
    toolBar_ = addToolBar("Standard");
    toolBar_->setObjectName(DialogControlFactory::ControlName(kToolBarId));
    toolBar_->setIconSize(QSize(24, 25));
    toolBar_->setMovable(false);
    for (const int id : kToolBarButtons)
    {
        if (id == kSeparator)
            toolBar_->addSeparator();
        else
        {
            // The action's text is just the id in digits, as the table holds no labels; the button
            // shows the picture set next.
            QAction* action = MakeAction(*toolBar_, id, QString::number(id));
            action->setIcon(ToolBarPictures::For(id));
            toolBar_->addAction(action);
        }
    }
}
