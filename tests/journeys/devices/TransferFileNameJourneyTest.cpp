/*
 * Drives the editor on the sample installation to check that a name is refused when its transfer
 * file belongs to another device, and that a send to all devices stops when two stored devices
 * share one. The main test walks a table of naming paths; a row acts through a menu, pane or drag,
 * and the outcome is read from the messages, the data store and the fixture's stayedOpen. Rows
 * with a dialog go through TypeInto, which arms its handler before starting the action. GoLive
 * must run before the rows that use the Active Devices pane.
 */
#include "CDataView.h"
#include "CDeviceNameDlg.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CKorEditor.h"
#include "CRenameDeviceDLG.h"
#include "CSampleInstallation.h"
#include "CVarcAppData.h"
#include "DeviceMenuRules.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "LiveControllerOnSample.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Pane = CPaneVisibility::Pane;

constexpr const char* kTaken = CSampleInstallation::kKorPanel; // "KOR32_Panel", file kor32_panel.conf
constexpr const char* kTakenFile = "kor32_panel.conf";
constexpr int kSendToAll = 32771;

// Declared ahead because NamePath::run takes the fixture by reference, while the fixture's
// NamePaths() returns NamePath objects.
class TransferFileNameJourney;

struct NamePath
{
    // Shown as the trace of a failed check, so the failing path can be told from the others in the
    // loop.
    const char* what;
    // The name the user gives, or the name of the device the user adds.
    const char* name;
    // The value expected in stayedOpen: a refused name leaves its dialog open. The rows with false
    // never call TypeInto, so the flag keeps the false that the test sets beforehand.
    bool typedInADialog;
    // The fixture comes as an argument because the table is built in a static function, which has
    // no this.
    std::function<void(TransferFileNameJourney&, const std::string&)> run;
};

// The sample, whose "KOR32_Panel" holds the transfer file kor32_panel.conf,
// with its controller on line.
class TransferFileNameJourney : public LiveControllerOnSample
{
protected:
    // Types the name into the modal dialog that the action opens, presses
    // OK, notes whether the dialog stayed open, and cancels it.
    void TypeInto(int field, const std::string& name, const std::function<void()>& action)
    {
        // The handler has to be in place before action() runs, since a modal dialog holds up its
        // caller until it closes.
        DialogProbe::WhenModalShown(
            [this, field, name](DialogProbe& dialog)
            {
                // The name field is a combo box in some dialogs and a plain edit in others; a null
                // result from Find selects the plain edit.
                if (auto* combo = dialog.Find<QComboBox>(field))
                    combo->setEditText(QString::fromStdString(name));
                else
                    dialog.Edit(field, name);
                dialog.Click(IDOK);
                // Read straight after OK and before the cancel below, which would close the dialog
                // in either case.
                stayedOpen = dialog.Dialog().isVisible();
                if (stayedOpen)
                    dialog.Click(IDCANCEL);
                else // the name was taken: whatever the path asks next is cancelled
                    DialogProbe::ClickWhenShown(IDCANCEL);
            });
        action();
        journey.Settle();
    }

    void UseOverviewMenu(const std::string& device, int command)
    {
        ASSERT_TRUE(journey.UseDeviceMenu(device, command));
    }

    // Right-clicks the item in the DataStore pane and picks the command.
    void UseDataStoreMenu(const QStringList& path, int command)
    {
        auto& pane = dynamic_cast<CDataView&>(journey.Pane(Pane::kDataStoreDevices));
        QTreeWidgetItem* item = journey.PaneItem(Pane::kDataStoreDevices, path);
        ASSERT_NE(item, nullptr) << path.join("/").toStdString();
        // visualItemRect gives viewport coordinates, so the item must be scrolled into view before
        // its centre is a point that can be clicked.
        pane.Tree().scrollToItem(item);
        const QPoint point = pane.Tree().visualItemRect(item).center();
        QWidget* viewport = pane.Tree().viewport();
        QMouseEvent press(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        // The popup is closed and the action triggered by its object name, "id" followed by the
        // command number: command 7 would be "id7".
        pane.ContextMenu()->hide();
        QAction* action = pane.ContextMenu()->findChild<QAction*>(QString("id%1").arg(command));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    void UseActiveDevicesMenu(const std::string& device, int command)
    {
        // Stops here if the menu could not be opened, so the command is not sent for the wrong
        // device. Pane() is a function call; Pane:: elsewhere is the alias above.
        ASSERT_NO_FATAL_FAILURE(OpenActiveDeviceMenu(device));
        Pane().OnCommand(command);
    }

    // Every way a name enters the installation, each with a name whose
    // transfer file is the sample's KOR32_Panel's.

    static std::vector<NamePath> NamePaths()
    {
        // The names differ from KOR32_Panel in letter case and in having '-', '+' or '.' where it
        // has '_'. KOR32+PANEL, for example, is expected to give kor32_panel.conf, like the
        // sample's own panel.
        return {
            {"Panel > Add Panel", "kor32-panel", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 test.TypeInto(CDeviceNameDlg::kName, name, [&] { test.journey.Click(32804); });
             }},
            {"New Panel dragged from the DataStore pane", "KOR32+PANEL", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 QTreeWidgetItem* item = test.journey.PaneItem(Pane::kDataStoreDevices,
                                                               {"DataStore Devices", "Create New Device", "New Panel"});
                 ASSERT_NE(item, nullptr);
                 test.TypeInto(CDeviceNameDlg::kName, name,
                               [&] { test.journey.Drag(Pane::kDataStoreDevices, item, QPoint(200, 450)); });
             }},
            {"Duplicate in the overview's device menu", "kor32.panel", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 test.TypeInto(
                     CDeviceNameDlg::kName, name,
                     [&] { test.UseOverviewMenu(CSampleInstallation::kZebPanel, DeviceMenuRules::ID_DUPLICATE); });
             }},
            {"Rename in the overview's device menu", "Kor32-Panel", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 test.TypeInto(CRenameDeviceDLG::kNewName, name,
                               [&]
                               { test.UseOverviewMenu(CSampleInstallation::kZebPanel, DeviceMenuRules::ID_RENAME); });
             }},
            {"Rename in the DataStore pane", "KOR32-panel", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 test.TypeInto(CRenameDeviceDLG::kNewName, name,
                               [&] {
                                   test.UseDataStoreMenu(
                                       {"DataStore Devices", "ZEB-48", CSampleInstallation::kZebPanel},
                                       CDataView::kRename);
                               });
             }},
            {"Rename on the panel itself in the Active Devices pane", "kor32+panel", true,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 test.TypeInto(CRenameDeviceDLG::kNewName, name,
                               [&] { test.UseActiveDevicesMenu("DESK", CActiveDevView::kRename); });
             }},
            {"A panel on line added from the Active Devices pane", "Kor32.Panel", false,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 // No dialog here: the name is the one the panel reports on line, so it must match
                 // an entry given to GoLive.
                 test.UseActiveDevicesMenu(name, CActiveDevView::kAddToSystem);
             }},
            {"A stored panel dragged from the DataStore pane", "KOR32.panel", false,
             [](TransferFileNameJourney& test, const std::string& name)
             {
                 // Kept in the store, out of the view: a panel as the store keeps it.
                 std::string text;
                 ASSERT_NE(test.Document().dataStore.ReadDeviceData(kTaken, text), 0);
                 // Adds the device directly, with no naming dialog, then gives it the text of the
                 // sample's panel. RemoveFromList must follow, because the test later expects
                 // FindDevice not to find this name.
                 ASSERT_NE(CKorEditor::AddNewPanelDevice(name, "KOR-32"), 0);
                 ASSERT_EQ(test.Document().dataStore.WriteDeviceData(name, text), 1);
                 test.Document().dataStore.RemoveFromList(name);
                 // The tree is rebuilt first so that the item for the stored panel exists when it
                 // is looked up.
                 dynamic_cast<CDataView&>(test.journey.Pane(Pane::kDataStoreDevices)).RefreshTree();
                 QTreeWidgetItem* item = test.journey.PaneItem(
                     Pane::kDataStoreDevices, {"DataStore Devices", "KOR-32", QString::fromStdString(name)});
                 ASSERT_NE(item, nullptr);
                 test.journey.Drag(Pane::kDataStoreDevices, item, QPoint(200, 450));
             }},
        };
    }

    // Written by TypeInto's handler and valid once TypeInto returns. It is not reset there, so a
    // test that runs several paths clears it before each.
    bool stayedOpen = false;
};

} // namespace

TEST_F(TransferFileNameJourney, ANameWhoseTransferFileIsAnotherDevicesIsRefusedOnEveryPathNamingThatDevice)
{
    // DESK is the panel renamed in the Active Devices pane, and Kor32.Panel is the one added from
    // it.
    GoLive({{"DESK", 21, "KOR-32"}, {"Kor32.Panel", 23, "KOR-32"}});
    const std::string told = std::string("is that of the device ") + kTaken;
    for (const NamePath& path : NamePaths())
    {
        SCOPED_TRACE(path.what);
        // Messages accumulate over the loop; without this count, a path that said nothing would be
        // judged by the previous path's refusal.
        const std::size_t before = journey.Messages().Texts().size();
        stayedOpen = false;
        ASSERT_NO_FATAL_FAILURE(path.run(*this, path.name));
        const std::vector<std::string> texts = journey.Messages().Texts();
        if (texts.size() == before)
        {
            ADD_FAILURE() << "nothing was said";
            continue;
        }
        EXPECT_NE(texts.back().find(std::string(path.name) + " cannot be used: its transfer file " + kTakenFile),
                  std::string::npos)
            << texts.back();
        EXPECT_NE(texts.back().find(told), std::string::npos) << texts.back();
        EXPECT_EQ(stayedOpen, path.typedInADialog) << "the user may type another name";
        EXPECT_LT(Document().dataStore.FindDevice(path.name), 0);
        // The ZEB panel is the subject of the duplicate and of two renames, so it must keep its
        // name for the later rows to find it.
        EXPECT_GE(Document().dataStore.FindDevice(CSampleInstallation::kZebPanel), 0);
        EXPECT_GE(Document().dataStore.FindDevice(kTaken), 0);
    }
}

TEST_F(TransferFileNameJourney, ADeviceMayBeRenamedToANameOfItsOwnTransferFile)
{
    // The clash check must leave out the device being renamed: its own file is in use by nobody
    // else, so OK closes the dialog and the new name is stored.
    TypeInto(CRenameDeviceDLG::kNewName, "zeb48-panel",
             [&] { UseOverviewMenu(CSampleInstallation::kZebPanel, DeviceMenuRules::ID_RENAME); });
    EXPECT_FALSE(stayedOpen) << journey.MessageTexts();
    EXPECT_GE(Document().dataStore.FindDevice("zeb48-panel"), 0) << journey.MessageTexts();
}

// An installation made before the refusal may hold two devices of one
// transfer file: Send Configurations to All Devices sends nothing then and
// names both, and sends again once one of them is gone.
TEST_F(TransferFileNameJourney, ProgrammingAllRefusesTwoDevicesOfOneTransferFileNamingThem)
{
    // Added straight to the data store, as the naming paths would refuse this name.
    ASSERT_EQ(Document().dataStore.AddDeviceByFields("kor32-panel", CKorEditor::kPanelType, CKorEditor::kRouterFamily,
                                                     "KOR-32"),
              1);
    GoLive({{kTaken, 24, "KOR-32"}, {"kor32-panel", 25, "KOR-32"}});
    TheAppData().nfsServerReady = true;
    // The expected text names the sample's panel first and the added one second, so the check
    // depends on that order.
    const std::string refusal = std::string("The devices ") + kTaken + ", kor32-panel share the transfer file " +
                                kTakenFile + ".\nNothing was sent";
    const auto refused = [&]
    {
        for (const std::string& text : NewMessages())
            if (text.find(refusal) != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(journey.Click(kSendToAll));
    ASSERT_TRUE(journey.Settle(refused, 30000)) << journey.MessageTexts();
    EXPECT_TRUE(controller.CommandFiles().empty()) << "the controller was sent nothing";

    // With one of the pair deleted, the transfer file has a single owner again and the same
    // command goes through.
    Document().dataStore.DeleteDeviceNoPrompt("kor32-panel");
    ASSERT_TRUE(journey.Click(kSendToAll));
    // The refused attempt left no command files, so the total of two comes from this send alone:
    // one for the controller and one for the remaining panel.
    EXPECT_TRUE(journey.Settle([&] { return controller.CommandFiles().size() == 2; }, 30000))
        << controller.CommandFiles().size() << " command files, not the controller's and the panel's; "
        << journey.MessageTexts();
    TheAppData().nfsServerReady = false;
}
