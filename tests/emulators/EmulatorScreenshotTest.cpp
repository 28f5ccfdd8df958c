#include "BusStandInServer.h"
#include "CImageBtn.h"
#include "CProfileFile.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "TestTempDir.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Sample captions as zebqj sends them: a source name on line 1, a short
// second line, and alternating colours.
std::string SampleBody(int key)
{
    // The five colours repeat by key number. Key 7 takes entry 2, (0, 60, 200), and shows "SRC 8"
    // above "IN 7", since only the name counts from 1.
    const int colours[][3] = {{0, 160, 0}, {200, 0, 0}, {0, 60, 200}, {220, 220, 0}, {90, 90, 90}};
    const int* colour = colours[key % 5];
    std::string name = "SRC " + std::to_string(key + 1);
    return BusStandInServer::KeyTextRecord(key, 1, 0, 0, 0, name) +
           BusStandInServer::KeyTextRecord(key, 1, 0, 0, 5, "IN " + std::to_string(key)) +
           BusStandInServer::KeyColourRecord(key, 1, colour[0], colour[1], colour[2]);
}

// Connects the dialog to a stand-in server, fills every key, opens the
// lower area and renders the window.
template <class Dialog>
QImage Render(int firmwareKeyCount)
{
    // The server comes first because its port goes into the settings, and these must be written
    // before the dialog is constructed. The checks are EXPECT and not ASSERT because ASSERT cannot
    // be used in a function that returns a value.
    TestTempDir dir;
    BusStandInServer server;
    CProfileFile profile(dir.File(Dialog::Variant().settingsFileName));
    profile.CreateUnicode();
    profile.WriteString("IP ADDRESS", "IP ADDR", "127.0.0.1");
    profile.WriteString("PORT NUM", "PORT NUM", std::to_string(server.Port()));
    Dialog dialog(QString::fromStdString(dir.Path().string()));
    EXPECT_TRUE(server.AcceptClient());
    EXPECT_EQ(server.Receive(65).size(), 65u);
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.IsConnected(); }, 5000));
    for (int key = 0; key < firmwareKeyCount; ++key)
        server.Send(BusStandInServer::Frame(SampleBody(key)));
    // Frames are applied in the order sent, so once the last key has its text the earlier ones
    // have theirs too.
    CImageBtn* last = dialog.Key(dialog.KeyCount() - 1);
    EXPECT_TRUE(QTest::qWaitFor([last] { return !last->Line(0).normalText.isEmpty(); }, 5000));
    dialog.template findChild<QPushButton*>(QString("id%1").arg(Dialog::Variant().ids.toggle))->click();
    dialog.RefreshLogView();
    return dialog.grab().toImage();
}

void ExpectKeyColourAt(const QImage& image, const CImageBtn& key, const QColor& colour)
{
    // Four pixels in from the lower left corner lies inside the frame and away from the caption.
    // geometry() is relative to the key's parent, so the dialog has to be that parent for the
    // point to fit the image.
    QPoint inside = key.geometry().topLeft() + QPoint(4, key.height() - 4);
    EXPECT_EQ(image.pixelColor(inside), colour);
}

} // namespace

TEST(EmulatorScreenshot, EachProgramRendersItsFilledKeys)
{
    QImage qj80 = Render<CQJ80PanelEmulatorDlg>(80);
    EXPECT_FALSE(qj80.isNull());
    QImage qj32 = Render<CQJ32PanelEmulatorDlg>(38);
    EXPECT_FALSE(qj32.isNull());
    // Counts firmware numbers, not keys: the gaps are sent as well and ignored, and 37 is needed
    // to fill key 21.
    QImage qj16 = Render<CQJ16PanelEmulatorDlg>(38);
    EXPECT_FALSE(qj16.isNull());
}

TEST(EmulatorScreenshot, KeysShowTheirReceivedColoursInTheRenderedWindow)
{
    TestTempDir dir;
    CProfileFile profile(dir.File("QJ32.ini"));
    profile.CreateUnicode();
    profile.WriteString("IP ADDRESS", "IP ADDR", "127.0.0.1");
    profile.WriteString("PORT NUM", "PORT NUM", std::to_string(BusStandInServer::UnusedPort()));
    CQJ32PanelEmulatorDlg dialog(QString::fromStdString(dir.Path().string()));
    KeyColourRecord red;
    red.layer = 1;
    red.red = 200;
    dialog.Key(5)->ApplyColour(red);
    QImage image = dialog.grab().toImage();
    ExpectKeyColourAt(image, *dialog.Key(5), QColor(200, 0, 0));
    // The neighbour must keep its own background, so the colour has not spread beyond key 5.
    ExpectKeyColourAt(image, *dialog.Key(6), dialog.Key(6)->NormalBackground());
}
