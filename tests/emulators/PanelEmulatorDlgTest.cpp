#include "BusStandInServer.h"
#include "CImageBtn.h"
#include "CProfileFile.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "DialogUnits.h"
#include "EventPump.h"
#include "FrontPanelFrame.h"
#include "LoopbackSettingsFile.h"
#include "TestTempDir.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace
{

std::string AsString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Joins the frame with state 1 and the frame with state 0, so one Receive(126) can check both and
// their order.
std::string KeyPressAndRelease(int key, int type)
{
    return AsString(FrontPanelFrame::KeyEvent(key, type, 1)) + AsString(FrontPanelFrame::KeyEvent(key, type, 0));
}

// Every dialog under test reads a settings file of its own that points at a
// loopback stand-in server (or at a loopback port where nothing listens).
class DialogFixture : public ::testing::Test
{
protected:
    void WriteSettings(const PanelVariant& variant, uint16_t port)
    {
        WriteLoopbackSettings(dir.File(variant.settingsFileName), port);
    }

    // A dialog connected to the stand-in server, its module reset received.
    template <class Dialog>
    std::unique_ptr<Dialog> OpenConnected()
    {
        // The file has to be in place before the dialog is constructed, because the folder is all
        // the dialog is given.
        WriteSettings(Dialog::Variant(), server.Port());
        auto dialog = std::make_unique<Dialog>(QString::fromStdString(dir.Path().string()));
        // The checks here are EXPECT_ because ASSERT_ returns without a value and so cannot be
        // used in a function that returns the dialog.
        EXPECT_TRUE(server.AcceptClient());
        // Takes the 65 bytes of the reset off the stream, so that a test's next Receive starts at
        // the first key event.
        EXPECT_EQ(server.Receive(65), AsString(FrontPanelFrame::ModuleReset(Dialog::Variant().moduleType)));
        EXPECT_TRUE(PumpUntil([&dialog] { return dialog->IsConnected(); }));
        return dialog;
    }

    // Returns without pumping events, so a test that needs the refusal to have been handled must
    // wait for it itself.
    template <class Dialog>
    std::unique_ptr<Dialog> OpenUnconnected()
    {
        WriteSettings(Dialog::Variant(), BusStandInServer::UnusedPort());
        return std::make_unique<Dialog>(QString::fromStdString(dir.Path().string()));
    }

    // Looks the widget up by object name and type: 1029 becomes "id1029". The result is nullptr
    // when the name is missing or belongs to another widget type.
    template <class Widget>
    static Widget* Control(QWidget& dialog, int id)
    {
        return dialog.findChild<Widget*>(QString("id%1").arg(id));
    }

    // Refreshes the view first, so that lines appended since the last refresh are included.
    std::string LoggedSoFar(CPanelEmulatorDlg& dialog)
    {
        dialog.RefreshLogView();
        return dialog.LogViewText().toStdString();
    }

    TestTempDir dir;
    BusStandInServer server;
};

struct GeometryCase
{
    const PanelVariant& variant;
    int width;
    // The height with the lower area open; the collapsed height is worked out from it in the test.
    int height;
    int keyCount;
    int controlId; // a sample key and where it lies, in dialog units
    int x;
    int y;
    int keyWidth;
    int keyHeight;
};

} // namespace

TEST_F(DialogFixture, EachVariantPlacesItsKeysByDialogUnits)
{
    const GeometryCase cases[] = {
        {CQJ80PanelEmulatorDlg::Variant(), 932, 332, 80, 1120, 52, 37, 44, 29},
        {CQJ80PanelEmulatorDlg::Variant(), 932, 332, 80, 1119, 880, 155, 44, 29},
        {CQJ80PanelEmulatorDlg::Variant(), 932, 332, 80, 1080, 6, 118, 44, 29},
        {CQJ32PanelEmulatorDlg::Variant(), 929, 301, 38, 1034, 876, 36, 45, 28},
        {CQJ32PanelEmulatorDlg::Variant(), 929, 301, 38, 1031, 726, 74, 45, 28},
        {CQJ16PanelEmulatorDlg::Variant(), 929, 272, 22, 1001, 7, 48, 45, 28},
        {CQJ16PanelEmulatorDlg::Variant(), 929, 272, 22, 1012, 583, 48, 45, 28},
        {CQJ16PanelEmulatorDlg::Variant(), 929, 272, 22, 1021, 874, 70, 45, 28},
    };
    for (const GeometryCase& c : cases)
    {
        // Geometry needs no server, so each row gets a fresh dialog that cannot connect.
        WriteSettings(c.variant, BusStandInServer::UnusedPort());
        CPanelEmulatorDlg dialog(c.variant, QString::fromStdString(dir.Path().string()));
        dialog.Key(0)->setFocus();
        EXPECT_EQ(dialog.windowTitle(), c.variant.caption);
        EXPECT_EQ(dialog.width(), DialogUnits::X(c.width));
        EXPECT_EQ(dialog.KeyCount(), size_t(c.keyCount));
        auto* key = Control<CImageBtn>(dialog, c.controlId);
        ASSERT_NE(key, nullptr) << c.controlId;
        // Position and size are converted one by one, not as differences between converted edges.
        // The first row expects the rectangle X(52), Y(37), X(44), Y(29).
        EXPECT_EQ(key->geometry(), QRect(DialogUnits::X(c.x), DialogUnits::Y(c.y), DialogUnits::X(c.keyWidth),
                                         DialogUnits::Y(c.keyHeight)))
            << c.controlId;
        EXPECT_FALSE(dialog.IsExpanded());
        // A new dialog starts collapsed: the group box's height is taken off the full height and
        // the toggle's height is put back. Each part is converted separately, which matters if the
        // conversion rounds.
        EXPECT_EQ(dialog.height(), DialogUnits::Y(c.height) - DialogUnits::Y(c.variant.groupBox.cy) +
                                       DialogUnits::Y(c.variant.toggle.cy));
    }
}

TEST_F(DialogFixture, TitleFollowsTheConnectionAndReconnectSendsANewReset)
{
    auto dialog = OpenConnected<CQJ80PanelEmulatorDlg>();
    EXPECT_TRUE(PumpUntil([&dialog] { return dialog->windowTitle() == "QJ80 Panel Emulator - Connected"; }));
    auto* connect = Control<QPushButton>(*dialog, 1029);
    // The clicks below toggle the button, so the sequence only makes sense if it starts checked:
    // the first click disconnects, the second connects again.
    ASSERT_TRUE(connect->isChecked());

    connect->click();
    EXPECT_FALSE(connect->isChecked());
    EXPECT_EQ(dialog->windowTitle(), "QJ80 Panel Emulator");
    EXPECT_TRUE(server.ClientClosed());
    EXPECT_NE(LoggedSoFar(*dialog).find("Socket(s) closed."), std::string::npos);

    connect->click();
    ASSERT_TRUE(server.AcceptClient());
    // The literal 6 pins the QJ80's module type, which OpenConnected compares only with the
    // variant's own value.
    EXPECT_EQ(server.Receive(65), AsString(FrontPanelFrame::ModuleReset(6)));
    EXPECT_TRUE(PumpUntil([&dialog] { return dialog->windowTitle() == "QJ80 Panel Emulator - Connected"; }));
}

TEST_F(DialogFixture, AConnectionThePanelEndsNoLongerReadsConnected)
{
    auto dialog = OpenConnected<CQJ80PanelEmulatorDlg>();
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog->windowTitle() == "QJ80 Panel Emulator - Connected"; }));
    // Here the server ends the connection, not the button, so the dialog has to notice it through
    // its own events.
    server.CloseClient();
    EXPECT_TRUE(PumpUntil([&dialog] { return dialog->windowTitle() == "QJ80 Panel Emulator"; }));
    EXPECT_NE(LoggedSoFar(*dialog).find("Connection abandoned."), std::string::npos);
}

TEST_F(DialogFixture, ReceivedRecordsChangeExactlyTheAddressedKey)
{
    auto dialog = OpenConnected<CQJ80PanelEmulatorDlg>();
    // Both records travel in one frame with the text first, so once the colour has changed the
    // text should be in place too.
    server.Send(BusStandInServer::Frame(BusStandInServer::KeyTextRecord(12, 1, 0, 0, 0, "CAM 1") +
                                        BusStandInServer::KeyColourRecord(12, 1, 0, 0, 255)));
    CImageBtn* key = dialog->Key(12);
    ASSERT_TRUE(PumpUntil([key] { return key->NormalBackground() == QColor(0, 0, 255); }));
    EXPECT_EQ(key->Line(0).normalText, "CAM 1");
    for (size_t i = 0; i < dialog->KeyCount(); ++i)
    {
        if (i != 12)
        {
            EXPECT_TRUE(dialog->Key(i)->Line(0).normalText.isEmpty()) << i;
            EXPECT_NE(dialog->Key(i)->NormalBackground(), QColor(0, 0, 255)) << i;
        }
    }
}

TEST_F(DialogFixture, Qj16TranslatesFirmwareKeysBothWays)
{
    auto dialog = OpenConnected<CQJ16PanelEmulatorDlg>();
    // Numbers 10 and 28 belong to no key of this panel. They are sent ahead of 20, so when
    // "TWENTY" appears they have had their turn, and the loop below can show that they changed
    // nothing.
    server.Send(BusStandInServer::Frame(BusStandInServer::KeyTextRecord(10, 1, 0, 0, 0, "TEN") +
                                        BusStandInServer::KeyTextRecord(28, 1, 0, 0, 0, "TWENTY8") +
                                        BusStandInServer::KeyTextRecord(20, 1, 0, 0, 0, "TWENTY")));
    auto* key1012 = Control<CImageBtn>(*dialog, 1012);
    ASSERT_TRUE(PumpUntil([key1012] { return key1012->Line(0).normalText == "TWENTY"; }));
    for (size_t i = 0; i < dialog->KeyCount(); ++i)
    {
        if (dialog->Key(i) != key1012)
        {
            EXPECT_TRUE(dialog->Key(i)->Line(0).normalText.isEmpty()) << i;
        }
    }
    std::string logged = LoggedSoFar(*dialog);
    // The log names the key by its place on the panel: firmware number 20 is logged as button 12,
    // the key with control id 1012.
    EXPECT_NE(logged.find("button(12) text cmd received Dest:1"), std::string::npos);
    EXPECT_EQ(logged.find("button(10)"), std::string::npos);

    // In the other direction a click sends the firmware number, which is not simply the id less
    // 1000: 1008 sends 16, 1016 sends 32 and 1000 sends 1.
    Control<CImageBtn>(*dialog, 1008)->click();
    EXPECT_EQ(server.Receive(126), KeyPressAndRelease(16, 1));
    Control<CImageBtn>(*dialog, 1016)->click();
    EXPECT_EQ(server.Receive(126), KeyPressAndRelease(32, 1));
    Control<CImageBtn>(*dialog, 1000)->click();
    EXPECT_EQ(server.Receive(126), KeyPressAndRelease(1, 1));

    // Set up before the right click, because a popup menu's own event loop would keep mouseClick
    // from returning. The timer fires inside that loop and closes the popup with Escape.
    QTimer::singleShot(100,
                       []
                       {
                           if (QWidget* popup = QApplication::activePopupWidget())
                               QTest::keyClick(popup, Qt::Key_Escape);
                       });
    QTest::mouseClick(key1012, Qt::RightButton);
    // The first 20 is the firmware key and the second the event type, which is 1 for the plain
    // clicks above.
    EXPECT_EQ(server.Receive(126), KeyPressAndRelease(20, 20));
}

TEST_F(DialogFixture, Qj32ClickSendsTheControlsKeyNumberAndKeepsConnectCheckedWhenTheServerLeaves)
{
    auto dialog = OpenConnected<CQJ32PanelEmulatorDlg>();
    Control<CImageBtn>(*dialog, 1034)->click();
    EXPECT_EQ(server.Receive(126), KeyPressAndRelease(34, 1));

    server.CloseClient();
    ASSERT_TRUE(PumpUntil([&dialog] { return !dialog->IsConnected(); }));
    // Waited for separately, since the log line need not be there at the moment IsConnected()
    // turns false.
    ASSERT_TRUE(
        PumpUntil([this, &dialog] { return LoggedSoFar(*dialog).find("Connection abandoned.") != std::string::npos; }));
    // Lets events still queued run, so that a late change to the button would show in the next
    // check.
    QCoreApplication::processEvents();
    auto* connect = Control<QPushButton>(*dialog, 1040);
    EXPECT_TRUE(connect->isChecked());
    connect->click();
    EXPECT_FALSE(connect->isChecked());
    EXPECT_NE(LoggedSoFar(*dialog).find("No Socket open!"), std::string::npos);
}

TEST_F(DialogFixture, RefusedConnectionUnchecksConnectOnQj80)
{
    auto dialog = OpenUnconnected<CQJ80PanelEmulatorDlg>();
    auto* connect = Control<QPushButton>(*dialog, 1029);
    // Unlike the QJ32, which stays checked after losing its server, the QJ80 clears its button
    // when the connection is refused.
    ASSERT_TRUE(PumpUntil([connect] { return !connect->isChecked(); }));
    EXPECT_FALSE(dialog->IsConnected());
    std::string logged = LoggedSoFar(*dialog);
    EXPECT_NE(logged.find("ProcessEvent Error WSAECONNREFUSED"), std::string::npos) << logged;
    // Without a connection a key click must not even log an attempt to send.
    Control<CImageBtn>(*dialog, 1001)->click();
    EXPECT_EQ(LoggedSoFar(*dialog).find("Sending Button press"), std::string::npos);
}

TEST_F(DialogFixture, StopDropsLogLinesResumeShowsNewOnesClearEmptiesTheView)
{
    auto dialog = OpenUnconnected<CQJ32PanelEmulatorDlg>();
    // Lets the failed connection attempt finish logging before Stop is clicked.
    PumpUntil([this, &dialog] { return LoggedSoFar(*dialog).find("Connection abandoned.") != std::string::npos; });
    Control<QPushButton>(*dialog, 1045)->click();
    dialog->Log().Append("while stopped");
    // Refreshes while still stopped, so the line has met a refresh before Resume and must not turn
    // up afterwards.
    dialog->RefreshLogView();
    Control<QPushButton>(*dialog, 1047)->click();
    dialog->Log().Append("after resume");
    std::string logged = LoggedSoFar(*dialog);
    EXPECT_EQ(logged.find("while stopped"), std::string::npos);
    EXPECT_NE(logged.find("after resume"), std::string::npos);
    Control<QPushButton>(*dialog, 1046)->click();
    // Reads the view directly, because LoggedSoFar would refresh it first and could bring in newer
    // lines.
    EXPECT_EQ(dialog->LogViewText(), "");
}

TEST_F(DialogFixture, Qj80LogButtonsDoNothing)
{
    auto dialog = OpenUnconnected<CQJ80PanelEmulatorDlg>();
    dialog->Log().Append("first");
    dialog->RefreshLogView();
    // A working stop would keep "second" out of the view and a working clear would remove "first",
    // so finding both shows that neither button acts.
    Control<QPushButton>(*dialog, 1024)->click();
    Control<QPushButton>(*dialog, 1026)->click();
    dialog->Log().Append("second");
    std::string logged = LoggedSoFar(*dialog);
    EXPECT_NE(logged.find("first"), std::string::npos);
    EXPECT_NE(logged.find("second"), std::string::npos);
}

TEST_F(DialogFixture, ToggleExpandsAndCollapsesWithoutDrifting)
{
    auto dialog = OpenUnconnected<CQJ80PanelEmulatorDlg>();
    auto* toggle = Control<QPushButton>(*dialog, 1020);
    auto* group = Control<QGroupBox>(*dialog, 1022);
    auto* log = dialog->findChild<QWidget*>("id1023");
    int collapsed = dialog->height();
    // isHidden() is used because isVisible() is also false for a child whose window is not shown.
    EXPECT_TRUE(group->isHidden());
    // Several rounds are needed to reveal drift: an error of one pixel per toggle would move the
    // height away from the value measured at the start.
    for (int round = 0; round < 3; ++round)
    {
        toggle->click();
        EXPECT_TRUE(dialog->IsExpanded());
        EXPECT_EQ(dialog->height(), DialogUnits::Y(332));
        EXPECT_FALSE(log->isHidden());
        EXPECT_FALSE(toggle->isHidden());
        toggle->click();
        EXPECT_EQ(dialog->height(), collapsed);
        EXPECT_TRUE(log->isHidden());
    }
}

TEST_F(DialogFixture, SettingsAreWrittenBackAtExitExceptTheQj16PortEdit)
{
    {
        // The inner block destroys the dialog, which is when the settings are written; the file is
        // read only after that.
        auto dialog = OpenUnconnected<CQJ80PanelEmulatorDlg>();
        Control<QLineEdit>(*dialog, 1027)->setText("127.0.0.3");
        Control<QLineEdit>(*dialog, 1028)->setText("4321");
    }
    CProfileFile qj80(dir.File("QJ80.ini"));
    EXPECT_EQ(qj80.GetString("IP ADDRESS", "IP ADDR", "", 40), "127.0.0.3");
    EXPECT_EQ(qj80.GetString("PORT NUM", "PORT NUM", "", 40), "4321");

    std::string port;
    {
        auto dialog = OpenUnconnected<CQJ16PanelEmulatorDlg>();
        // The port was picked at run time, so it is noted before the edit. The file must still
        // hold this value, not 4321, while the new address is saved.
        port = Control<QLineEdit>(*dialog, 1027)->text().toStdString();
        Control<QLineEdit>(*dialog, 1027)->setText("4321");
        Control<QLineEdit>(*dialog, 1030)->setText("127.0.0.4");
    }
    CProfileFile qj16(dir.File("QJ16.ini"));
    EXPECT_EQ(qj16.GetString("PORT NUM", "PORT NUM", "", 40), port);
    EXPECT_EQ(qj16.GetString("IP ADDRESS", "IP ADDR", "", 40), "127.0.0.4");
}

TEST_F(DialogFixture, WindowMenuOpensTheAboutBox)
{
    auto dialog = OpenUnconnected<CQJ16PanelEmulatorDlg>();
    dialog->show();
    QString menuText;
    QString aboutTitle;
    QString aboutText;
    // The menu runs its own event loop inside sendEvent, so the steps that use it are queued
    // beforehand. If no popup appears, the strings stay empty and the checks at the end fail.
    QTimer::singleShot(100,
                       [&]
                       {
                           QWidget* popup = QApplication::activePopupWidget();
                           if (popup == nullptr)
                               return;
                           menuText = popup->actions().front()->text();
                           // Queued before the keys are sent, because Return opens the modal About
                           // box and keyClick may not return until this timer has accepted it.
                           QTimer::singleShot(100,
                                              [&]
                                              {
                                                  QWidget* about = QApplication::activeModalWidget();
                                                  if (about == nullptr)
                                                      return;
                                                  aboutTitle = about->windowTitle();
                                                  for (QLabel* label : about->findChildren<QLabel*>())
                                                      aboutText += label->text();
                                                  static_cast<QDialog*>(about)->accept();
                                              });
                           // Down selects the first entry, the one whose text was just taken, and
                           // Return triggers it.
                           QTest::keyClick(popup, Qt::Key_Down);
                           QTest::keyClick(popup, Qt::Key_Return);
                       });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dialog->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dialog.get(), &event);
    EXPECT_EQ(menuText, "&About QJ16PanelEmulator...");
    EXPECT_EQ(aboutTitle, "About QJ16PanelEmulator");
    EXPECT_EQ(aboutText, "QJ16PanelEmulator, Version 1.0");
}
