/*
 * Drives the active devices pane through its tree, its context menu and the dialogs it opens. The
 * pane gets its data through callbacks, which the fixture answers from two device lists and two
 * switches: whether the controller is on line and whether its address is known. A test sets the
 * switches and lists first, then calls RefreshTree, and then sends mouse presses or menu commands.
 * Message boxes and the description dialog are answered by scripted responders, while the rename
 * dialog really opens and is operated by a probe. Two more tests use the rename dialog alone.
 */
#include "CActiveDevView.h"
#include "CRenameDeviceDLG.h"
#include "CTCAD.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "GridInput.h"
#include "MessageBox.h"
#include "MsgRouteTable.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TargetDescArgs.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace GridInput;

void Add(CActiveDeviceList& list, const std::string& name, const std::string& model, int family, int type,
         int nodeId = 0, const std::string& ip = "127.0.0.2", int port = 6000)
{
    list.AddDevice(name, ip, nodeId, port, 5590, type, 1, family, 0, model, 0);
}

// Searches depth first and returns null when no action has the id. An action without data converts
// to 0, so 0 is no usable id here.
QAction* FindAction(QMenu& menu, int id)
{
    for (QAction* action : menu.actions())
    {
        if (action->data().toInt() == id)
            return action;
        if (action->menu() != nullptr)
            if (QAction* inner = FindAction(*action->menu(), id))
                return inner;
    }
    return nullptr;
}

class CActiveDevViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // KOR A and KOR B share node 11 on purpose, for the refusal of duplicates. MC1 is the only
        // device of family 2, and the simulator is in the name list only, so each layout has
        // something to leave out.
        Add(discovered, "JR4", "JR4-REV-02", 1, 1, 0, "127.0.0.1", 5001);
        Add(discovered, "KOR A", "KOR-32", 1, 4, 11);
        Add(discovered, "KOR B", "KOR-32", 1, 4, 11);
        Add(discovered, "P2", "ZEB-32", 1, 2, 12);
        Add(discovered, "MC1", "MC-100", 2, 2, 30);
        names.Assign(discovered);
        Add(names, "ZEBQJ_SIMULATOR_#059", "ZEB-QJ32", 1, 2, 40);
        view.isControllerOnline = [this](std::string& name)
        {
            name = online ? "JR4" : "";
            return online;
        };
        // An unknown controller is reported in full: empty address and name, port -1 and a return
        // value of 0.
        view.controllerAddress = [this](std::string& address, int& port, std::string& name)
        {
            address = controllerKnown ? "127.0.0.1" : "";
            port = controllerKnown ? 5001 : -1;
            name = controllerKnown ? "JR4" : "";
            return controllerKnown ? 1 : 0;
        };
        view.copyDiscoveryList = [this](CActiveDeviceList& list)
        {
            list.Assign(discovered);
        };
        view.copyNameList = [this](CActiveDeviceList& list)
        {
            list.Assign(names);
            return true;
        };
        // Requests are recorded instead of sent, so a test can check their number and order.
        view.requestNameService = [this](int port, const std::string& address)
        {
            requests.emplace_back(port, address);
        };
        view.resize(260, 320);
        view.show();
        // Clicks are aimed at item rectangles, so the pane has to be on screen before a test
        // begins.
        ASSERT_TRUE(PumpUntil([this] { return view.isVisible(); }));
    }

    // Needs the whole text, looks at all levels and returns the first match, or null.
    QTreeWidgetItem* Find(const QString& text)
    {
        const auto found = view.Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void RightClick(QTreeWidgetItem* item)
    {
        const QPoint point = view.Tree().visualItemRect(item).center();
        // Item rectangles are in viewport coordinates, so the event goes to the viewport and not
        // to the tree. The press alone opens the menu.
        Mouse(*view.Tree().viewport(), QEvent::MouseButtonPress, point, Qt::RightButton, Qt::RightButton);
    }
    void Command(const QString& device, int id)
    {
        QTreeWidgetItem* item = Find(device);
        ASSERT_NE(item, nullptr) << device.toStdString();
        RightClick(item);
        ASSERT_TRUE(view.ContextMenu()->isVisible());
        QAction* action = FindAction(*view.ContextMenu(), id);
        // The popup is closed before the action runs, because a command that opens a modal dialog
        // does not return until that dialog ends.
        view.ContextMenu()->hide();
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    ScriptedMessageBoxResponder boxes;
    ScriptedDialogResponder dialogs;
    CActiveDeviceList discovered;
    CActiveDeviceList names;
    bool online = false;
    bool controllerKnown = false;
    std::vector<std::pair<int, std::string>> requests;
    // The pane comes last so that it is destroyed first: its callbacks use the lists and switches
    // above.
    CActiveDevView view;
};

} // namespace

TEST_F(CActiveDevViewTest, DiscoveryLayoutShowsRouterDevicesAndReleasesTheNameService)
{
    view.RefreshTree();
    ASSERT_EQ(view.Tree().topLevelItemCount(), 1);
    EXPECT_EQ(view.Tree().topLevelItem(0)->text(0), "Active Devices on Local Network");
    EXPECT_NE(Find("KOR B"), nullptr);
    EXPECT_EQ(Find("MC1"), nullptr);
    EXPECT_TRUE(Find("KOR-32")->isExpanded());
    // Port -1 with an empty address gives the name service up; exactly one such request is made
    // for a refresh.
    EXPECT_EQ(requests, (std::vector<std::pair<int, std::string>>{{-1, ""}}));
    // The list keeps all five discovered devices; MC1 is left out of the tree only.
    EXPECT_EQ(view.List().Count(), 5);
}

TEST_F(CActiveDevViewTest, NameServiceLayoutWhileTheControllerIsOnLine)
{
    online = true;
    view.RefreshTree();
    // With the controller on line the name service is asked for at the controller's address, and
    // the tree is filled from the name list.
    EXPECT_EQ(requests, (std::vector<std::pair<int, std::string>>{{5590, "127.0.0.1"}}));
    ASSERT_EQ(view.Tree().topLevelItemCount(), 2);
    EXPECT_EQ(view.Tree().topLevelItem(1)->text(0), "Master Devices");
    EXPECT_NE(Find("KOR A (11)"), nullptr);
    EXPECT_NE(Find("MC1"), nullptr);
    EXPECT_EQ(Find("ZEBQJ_SIMULATOR_#059"), nullptr);
}

TEST_F(CActiveDevViewTest, DeviceListNoticeRebuildsTheTree)
{
    view.RefreshTree();
    Add(discovered, "P9", "ZEB-32", 1, 2, 50);
    // SendMessage returns after the notice has been handled, so the new item can be looked up at
    // once without pumping events.
    view.MessageTarget().SendMessage(WM_DEVICE_LIST_CHANGED, 1, 0);
    EXPECT_NE(Find("P9"), nullptr);
}

TEST_F(CActiveDevViewTest, ContextMenuOnlyOnDeviceItems)
{
    view.RefreshTree();
    RightClick(Find("KOR-32"));
    // A model item only groups devices, so the press opens no menu and no device becomes selected.
    EXPECT_FALSE(view.ContextMenu()->isVisible());
    EXPECT_EQ(view.SelectedDeviceName(), "");
    RightClick(Find("P2"));
    EXPECT_TRUE(view.ContextMenu()->isVisible());
    EXPECT_EQ(view.SelectedDeviceName(), "P2");
    view.ContextMenu()->hide();
}

TEST_F(CActiveDevViewTest, RenameRefusals)
{
    view.RefreshTree();
    Command("KOR A", CActiveDevView::kRename);
    // The controller's address is unknown here too, so this message shows that the duplicate check
    // comes first. P2 has a node of its own and gets as far as the address.
    EXPECT_EQ(boxes.Texts().back(), "This device NodeID ( 11 ) is duplicated");
    Command("P2", CActiveDevView::kRename);
    EXPECT_EQ(boxes.Texts().back(), "Unable to find an IP or Port for controller.");
}

TEST_F(CActiveDevViewTest, PanelRenameChecksNameAndModelThroughTheDialog)
{
    controllerKnown = true;
    view.RefreshTree();
    bool shown = false;
    // The probe has to be set up before the command, which blocks while the dialog is open. The
    // shown flag proves that the checks inside have run at all.
    DialogProbe::WhenModalShown(
        [this, &shown](DialogProbe& dialog)
        {
            shown = true;
            EXPECT_EQ(dialog.Dialog().windowTitle(), "RENAME PANEL PHYSICALLY");
            EXPECT_EQ(dialog.Text(CRenameDeviceDLG::kCurrentName), "P2");
            EXPECT_EQ(dialog.Text(CRenameDeviceDLG::kNode), "12");
            // The dialog shows the controller's address, not the panel's 127.0.0.2.
            EXPECT_EQ(dialog.Text(CRenameDeviceDLG::kIpAddress), "127.0.0.1");
            auto* models = dialog.Find<QComboBox>(CRenameDeviceDLG::kNewModel);
            EXPECT_TRUE(models->isEnabled());
            EXPECT_EQ(models->currentText(), "ZEB-32");
            auto* name = dialog.Find<QComboBox>(CRenameDeviceDLG::kNewName);
            // Seventeen characters, one over the limit for panels. The next name fails on its
            // space, and the last one has exactly 16 and is accepted.
            name->setEditText("ABCDEFGHIJKLMNOPQ");
            dialog.Click(IDOK);
            EXPECT_EQ(boxes.Texts().back(), "New name must not be longer than 16.");
            name->setEditText("NEW PANEL");
            dialog.Click(IDOK);
            EXPECT_EQ(boxes.Texts().back().substr(0, 30), "Invalid character in the new n");
            name->setEditText("ABCDEFGHIJKLMNOP");
            dialog.Click(IDOK);
        });
    Command("P2", CActiveDevView::kRename);
    EXPECT_TRUE(shown);
    // Two refusals and no third message: the last OK went through.
    EXPECT_EQ(boxes.Texts().size(), 2u);
}

TEST_F(CActiveDevViewTest, ControllerRenameTakesNineteenCharacters)
{
    bool shown = false;
    // The controller's address stays unknown in this test, yet the dialog opens, unlike for a
    // panel.
    view.RefreshTree();
    DialogProbe::WhenModalShown(
        [this, &shown](DialogProbe& dialog)
        {
            shown = true;
            EXPECT_EQ(dialog.Dialog().windowTitle(), "RENAME CONTROLLER PHYSICALLY");
            auto* models = dialog.Find<QComboBox>(CRenameDeviceDLG::kNewModel);
            EXPECT_FALSE(models->isEnabled());
            EXPECT_EQ(models->currentText(), "JR4-REV-02");
            EXPECT_EQ(dialog.Text(CRenameDeviceDLG::kNode), "0");
            auto* name = dialog.Find<QComboBox>(CRenameDeviceDLG::kNewName);
            // Twenty characters, one over the controller's limit; the last name below has exactly
            // 19.
            name->setEditText("ABCDEFGHIJKLMNOPQRST");
            dialog.Click(IDOK);
            EXPECT_EQ(boxes.Texts().back(), "New name must not be longer than 19.");
            name->setEditText("JR4");
            dialog.Click(IDOK);
            EXPECT_EQ(boxes.Texts().back(), "Current and New name are the same JR4.");
            name->setEditText("ABCDEFGHIJKLMNOPQRS");
            dialog.Click(IDOK);
        });
    Command("JR4", CActiveDevView::kRename);
    EXPECT_TRUE(shown);
    EXPECT_EQ(boxes.Texts().size(), 2u);
}

TEST_F(CActiveDevViewTest, LocateAndTargetDescription)
{
    view.RefreshTree();
    // The device type is checked first, so the controller is turned away before any address is
    // looked for; P2 passes that check and stops at the address.
    Command("JR4", CActiveDevView::kLocateOn);
    EXPECT_EQ(boxes.Texts().back(), "This function is for PANELS only.");
    Command("P2", CActiveDevView::kLocateOff);
    EXPECT_EQ(boxes.Texts().back(), "Unable to find an IP or Port for Panel.");

    // The answer must be ready before the command. The responder also keeps the arguments, which
    // are checked below against P2's list entry, with type and family turned into words.
    dialogs.Answer<TargetDescArgs>(IDOK);
    Command("P2", CActiveDevView::kTargetDescription);
    const auto calls = dialogs.Calls<TargetDescArgs>();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "P2");
    EXPECT_EQ(calls[0].address, "127.0.0.2");
    EXPECT_EQ(calls[0].port, 6000);
    EXPECT_EQ(calls[0].model, "ZEB-32");
    EXPECT_EQ(calls[0].type, "Panel");
    EXPECT_EQ(calls[0].family, "Router");
    EXPECT_EQ(calls[0].nodeId, 12);
    EXPECT_EQ(calls[0].area, "");
}

TEST_F(CActiveDevViewTest, AddingADeviceWithAnInvalidNameIsRefused)
{
    // The tree lists a device whatever its name is; the space is objected to only when the device
    // is to be added.
    Add(discovered, "BAD NAME", "ZEB-32", 1, 2, 60);
    view.RefreshTree();
    Command("BAD NAME", CActiveDevView::kAddToSystem);
    EXPECT_EQ(boxes.Texts().back(), "Device name BAD NAME is not valid");
}

TEST_F(CActiveDevViewTest, Screenshot)
{
    online = true;
    view.RefreshTree();
    view.Tree().setCurrentItem(Find("P2"));
    const QImage image = view.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/ActiveDevicesPane.png").arg(folder));
}

// The name and model boxes are one line high: they cover neither each
// other nor the fields below them, so the name typed into the first shows.
TEST(CRenameDeviceDLG, TheNameAndModelBoxesCoverNoOtherControl)
{
    CRenameDeviceDLG dialog;
    const DialogProbe probe(dialog);
    const QRect name = probe.Find<QComboBox>(CRenameDeviceDLG::kNewName)->geometry();
    const QRect model = probe.Find<QComboBox>(CRenameDeviceDLG::kNewModel)->geometry();
    EXPECT_FALSE(name.intersects(model));
    // Only direct children are compared: an editable combo box holds a line edit of its own, whose
    // geometry is relative to that box.
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    {
        EXPECT_FALSE(name.intersects(field->geometry())) << field->objectName().toStdString();
        EXPECT_FALSE(model.intersects(field->geometry())) << field->objectName().toStdString();
    }
}

// A panel's name begins a line of every panel that takes it as template:
// a leading "#" is refused like "[" (which no name may hold), naming the
// character, and the dialog stays open; inside the name "#" is kept.
TEST(CRenameDeviceDLG, ANameStartingWithACommentOrHeaderMarkIsRefused)
{
    ScriptedMessageBoxResponder boxes;
    CRenameDeviceDLG dialog;
    // These fields are the dialog's input and must be set before DoModal.
    dialog.controller = false;
    dialog.modelChoice = true;
    dialog.preselectedModel = "ZEB-64";
    dialog.currentName = "P1";
    std::vector<bool> stayedOpen;
    DialogProbe::WhenModalShown(
        [&stayedOpen](DialogProbe& modal)
        {
            auto* name = modal.Find<QComboBox>(CRenameDeviceDLG::kNewName);
            for (const char* typed : {"#P1", "[P1", "P#1"})
            {
                name->setEditText(typed);
                modal.Click(IDOK);
                // OK leaves the dialog visible after a refusal and hides it once the name is
                // accepted, so the flags record the verdict on each name.
                stayedOpen.push_back(modal.Dialog().isVisible());
            }
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(stayedOpen, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{
                  "The new name cannot start with a number sign (#).",
                  "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ "}));
    EXPECT_EQ(dialog.newName, "P#1");
}
