/*
 * Opens a sample installation in real widgets, checks what they show and renders them to images.
 * The fixture builds the installation in a temporary directory. SampleWindow then opens its
 * document, puts a main frame around it and closes it again, while the first test does the same
 * steps by hand. The settings dialogs and the device panes are instead drawn next to one another
 * on a single sheet. The checks run on every machine, but pictures reach the disk only when
 * VARC_SCREENSHOT_DIR names a folder.
 */
#include "CActiveDevView.h"
#include "CAutoReprogramDlg.h"
#include "CCfgQJ32Editor.h"
#include "CDataView.h"
#include "CDestView.h"
#include "CDestViewChck.h"
#include "CBackupSettingsDlg.h"
#include "CBroadcastSubnetDlg.h"
#include "CClrTempEventsDlg.h"
#include "CCommParamDlg.h"
#include "CDeviceInfoDlg.h"
#include "CFunctionQJView.h"
#include "CFunctionView.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CMultiTree.h"
#include "CProgressBar.h"
#include "CRenameBackupFileDlg.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPanel.h"
#include "CSampleInstallation.h"
#include "CSrcView.h"
#include "CSrcViewChck.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "EventPump.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

// The sample installation in a system root and program folder of the
// test's own, the program folder holding the data-store plug-ins.
class SampleInstallationTest : public ::testing::Test
{
protected:
    // An empty result means the installation could not be made. The fatal assertion in SetUp then
    // keeps the test body from running. The returned path is not kept, so the tests build it again
    // from dir.File("sample").
    void SetUp() override { ASSERT_FALSE(MakeSampleInstallation(dir).empty()); }
    // TearDown runs before the fixture's members are destroyed, so dir still exists at this point.
    void TearDown() override { ProgramFolder::Override(""); }

    // Does nothing unless VARC_SCREENSHOT_DIR is set. With the folder /tmp/shots and the name
    // MainWindow.png the file is /tmp/shots/MainWindow.png. QImage takes the format from the
    // suffix and does not create folders, and a failed save does not fail the test.
    static void Save(const QImage& image, const char* name)
    {
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            image.save(QString("%1/%2").arg(folder, name));
    }

    // Declared first and so destroyed last, after whatever the test body and the other member did
    // with the files in it.
    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
};

// Works for a class with Create, show and grab, with no common base needed. The dialog's fields
// have to be set before the call, since the picture is taken straight after it is created and
// shown. The dialog stays open until its owner destroys it.
template <class Dialog>
QImage Shot(Dialog& dialog)
{
    dialog.Create();
    dialog.show();
    return dialog.grab().toImage();
}

// The sample installation open in a shown main window, closed at the end.
struct SampleWindow
{
    // Uses EXPECT because a fatal ASSERT returns from its function, which a constructor does not
    // allow. A document that fails to open is therefore recorded as a failure while the test goes
    // on.
    explicit SampleWindow(const std::string& path)
    {
        EXPECT_TRUE(document.OnOpenDocument(path));
        document.SetPathName(path);
        // The frame is given the document's address, so it is built after the document is loaded
        // and has its path.
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable::Program());
        app.SelectView("mainview");
        frame->resize(1100, 620);
        frame->show();
    }
    // Goes back to the main view and closes the document while the frame still exists, because the
    // members are destroyed only after this body has run.
    ~SampleWindow()
    {
        app.SelectView("mainview");
        document.OnCloseDocument();
    }
    // Compares whole captions. A caption that matches no tab changes nothing and reports nothing,
    // so the tests check afterwards that the expected page is visible.
    void SelectTab(const std::string& caption)
    {
        CMainWinTab& tabs = frame->TabStrip();
        for (int index = 0; index < tabs.GetItemCount(); ++index)
            if (tabs.GetItemText(index) == caption)
                tabs.SelectTab(index);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // frame goes before the document it points to, and the document before the application object.
    CVarcApp app;
    CVarcDoc document;
    std::unique_ptr<CMainFrame> frame;
};

// The six dialogs side by side, two rows of three.
QImage SettingsDialogs()
{
    // The dialogs are filled through their public fields with fixed values, so that the picture
    // does not depend on the settings of the machine it is taken on.
    CAutoReprogramDlg reprogram;
    reprogram.enabled = true;
    CBackupSettingsDlg backup;
    backup.events = {{{"On Select from Menu", "1"}, {"On Open", "0"}, {"On Program", "1"}, {"On Close", "0"}}};
    backup.folder = "c:\\qvl\\temp\\varcdatastore\\Backup";
    CBroadcastSubnetDlg broadcast;
    broadcast.address = "127.0.0.255";
    broadcast.candidates = {"127.0.0.255", "255.255.255.255", ""};
    CClrTempEventsDlg temporary;
    temporary.events = {{{"On Open", "1"}, {"On Close", "0"}}};
    CCommParamDlg transfer;
    transfer.mountDirectory = "c:\\qvl";
    transfer.dataSubdirectory = "temp";
    transfer.mountPointIp = "127.0.0.1";
    transfer.candidates = {"127.0.0.1", ""};
    CRenameBackupFileDlg rename;
    rename.name = "plant_20261213_160509_";
    // Held row by row: the dialog at a row and column is shots[row * 3 + column], so row 1, column
    // 2 is index 5, the rename dialog. Adding a dialog means changing the loop bounds below as
    // well.
    const QImage shots[] = {Shot(reprogram), Shot(backup),   Shot(broadcast),
                            Shot(temporary), Shot(transfer), Shot(rename)};
    int width = 0;
    int height = 0;
    // The first pass only measures, as the sheet's size must be known before anything is drawn.
    // The wider row sets the width, and each row adds its tallest dialog and a gap of 10 to the
    // height.
    for (int row = 0; row < 2; ++row)
    {
        int rowWidth = 0;
        int rowHeight = 0;
        for (int column = 0; column < 3; ++column)
        {
            rowWidth += shots[row * 3 + column].width() + 10;
            rowHeight = std::max(rowHeight, shots[row * 3 + column].height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + 10;
    }
    // The extra 10 is the left and top margin, since the sums hold one gap after each dialog.
    // Dialogs 200, 300 and 250 wide sum to 780 with their gaps, which makes a sheet 790 wide.
    QImage sheet(width + 10, height + 10, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without the fill the gaps between the dialogs
    // would show arbitrary colours.
    sheet.fill(QColor(0x60, 0x60, 0x60));
    QPainter painter(&sheet);
    int y = 10;
    // The second pass repeats the steps of the first with the same gaps. A change to the spacing
    // in one of them has to be made in the other, or dialogs run off the sheet.
    for (int row = 0; row < 2; ++row)
    {
        int x = 10;
        int rowHeight = 0;
        for (int column = 0; column < 3; ++column)
        {
            const QImage& shot = shots[row * 3 + column];
            painter.drawImage(x, y, shot);
            x += shot.width() + 10;
            rowHeight = std::max(rowHeight, shot.height());
        }
        y += rowHeight + 10;
    }
    return sheet;
}

// The panes side by side on a grey sheet, each under its caption.
QImage PaneSheet(const std::vector<std::pair<QString, QWidget*>>& panes)
{
    constexpr int kWidth = 230;
    constexpr int kHeight = 280;
    constexpr int kCaption = 22;
    // Five panes need 10 + 5 * 240 = 1210 pixels across. The height is 280 + 22 + 20 = 322: a
    // margin of 10, the caption, the pane and another margin of 10.
    QImage sheet(10 + static_cast<int>(panes.size()) * (kWidth + 10), kHeight + kCaption + 20, QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x60));
    QPainter painter(&sheet);
    int x = 10;
    for (const auto& [caption, pane] : panes)
    {
        // Sized before it is grabbed, so that the image fills exactly the slot reserved for it.
        // The panes belong to the caller and are still shown when the function returns.
        pane->resize(kWidth, kHeight);
        pane->show();
        painter.setPen(Qt::white);
        painter.drawText(QRect(x, 10, kWidth, kCaption), Qt::AlignLeft | Qt::AlignVCenter, caption);
        painter.drawImage(x, 10 + kCaption, pane->grab().toImage());
        x += kWidth + 10;
    }
    return sheet;
}

// The panel's tables as the system's devices fill them, the last device of
// each kind not offered.
void OfferEveryDeviceButTheLast(const CJR4Editor& model, CCfgPanelQJ32& panel)
{
    // The same filling runs once for the sources and once for the destinations, with the device
    // list and the panel table chosen together so that they cannot be mixed up.
    for (const bool sources : {true, false})
    {
        const CSrcDestDeviceList& devices = sources ? model.Sources() : model.Destinations();
        QJDeviceTable& table = sources ? panel.sources : panel.destinations;
        int last = -1;
        // Starting from -1 yields the first used key, and a negative result ends the walk. The
        // table is indexed by the device key itself, so keys without a device leave their entries
        // untouched.
        for (int key = devices.GetNextUsedKey(-1); key >= 0; key = devices.GetNextUsedKey(key))
        {
            const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
            CSrcDestDevQJ& entry = table[static_cast<size_t>(key)];
            entry.key = key;
            entry.group = device->group;
            entry.longName = device->longName;
            entry.shortName = device->shortName;
            entry.kindWord = 1;
            last = key;
        }
        // With devices at keys 0, 1 and 2 the entries end up with kindWord 1, 1 and 0. If there
        // are no devices, last is still -1 and the table is not touched.
        if (last >= 0)
            table[static_cast<size_t>(last)].kindWord = 0;
    }
}

} // namespace

TEST_F(SampleInstallationTest, TheMainWindowShowsTheSampleInstallation)
{
    CVarcApp app;
    CVarcDoc document;
    ASSERT_TRUE(document.OnOpenDocument(dir.File("sample") + "/Sample.vrc"));
    document.SetPathName(dir.File("sample") + "/Sample.vrc");
    CMainFrame frame(&document, CWorkingViewTable::Program());
    app.SelectView("mainview");
    frame.resize(1100, 620);
    frame.show();
    // The status text is waited for and not read at once. It also has to be there before the
    // picture is taken below.
    ASSERT_TRUE(PumpUntil([&] { return frame.StatusPane(0).text().endsWith("Sample.vrc"); }));
    EXPECT_EQ(document.dataStore.GetDeviceCount(), 4) << "the controller, the QJ32, the KOR-32 and the ZEB-48";
    EXPECT_EQ(frame.TabStrip().GetItemCount(), 7);
    EXPECT_TRUE(frame.Bar(CPaneVisibility::kActiveDevices).isVisible());
    EXPECT_FALSE(frame.Bar(CPaneVisibility::kButtonFunctions).isVisible());
    Save(frame.grab().toImage(), "MainWindow.png");
    document.OnCloseDocument();
}

TEST_F(SampleInstallationTest, TheSourcesAndDestinationsTabsShowTheListEditor)
{
    SampleWindow window(dir.File("sample") + "/Sample.vrc");
    for (const char* tab : {"Sources", "Destinations"})
    {
        window.SelectTab(tab);
        // Both captions lead to the page of the same mode, so what this test tells apart is the
        // tab that was chosen. A missing page or one of another class gives null and stops the
        // test before the pointer is used.
        auto* page = dynamic_cast<CSrcDestEditorPage*>(window.frame->WorkingView().PageForMode("srcdesteditor"));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return page->Panel().isVisible(); })) << tab;
        EXPECT_GT(page->Panel().List().rowCount(), 0) << tab;
        Save(window.frame->grab().toImage(), (std::string("MainWindow") + tab + ".png").c_str());
    }
}

TEST_F(SampleInstallationTest, TheDocksAndTheDevicesInfoTabHoldTheirOwnViews)
{
    SampleWindow window(dir.File("sample") + "/Sample.vrc");
    CMainFrame& frame = *window.frame;
    // The casts check the class of the view in each dock, so two docks holding each other's views
    // would fail here even if both looked filled.
    EXPECT_NE(dynamic_cast<CActiveDevView*>(frame.Bar(CPaneVisibility::kActiveDevices).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CFunctionView*>(frame.Bar(CPaneVisibility::kButtonFunctions).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CFunctionQJView*>(frame.Bar(CPaneVisibility::kControlFunctions).GetTreeView()), nullptr);
    window.SelectTab("Devices Info");
    CWorkingViewPage* page = frame.WorkingView().PageForMode("viewdevicesinfo");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dynamic_cast<CDeviceInfoDlg*>(page->Window()), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return page->Window()->isVisible(); }));
}

TEST_F(SampleInstallationTest, AProgressBarShowsInTheSecondStatusPane)
{
    SampleWindow window(dir.File("sample") + "/Sample.vrc");
    CProgressBar progress;
    ASSERT_TRUE(progress.Create("Programming", 60, 100, 1));
    progress.SetPos(70);
    QLabel& pane = window.frame->StatusPane(1);
    ASSERT_TRUE(PumpUntil([&] { return progress.Bar()->isVisible(); }));
    EXPECT_EQ(pane.text(), "Programming");
    // Both rectangles are relative to their parent widgets, so the comparison relies on the bar
    // and the pane sharing one parent.
    EXPECT_TRUE(pane.geometry().contains(progress.Bar()->geometry()));
    // The bar must begin to the right of the text. With the pane at x 100 and a text 80 pixels
    // wide, it has to start beyond 180.
    EXPECT_GT(progress.Bar()->x(), pane.x() + pane.fontMetrics().horizontalAdvance("Programming"));
    Save(window.frame->grab().toImage(), "MainWindowProgressBar.png");
}

TEST(SettingsDialogsScreenshot, AllSixRender)
{
    // The folders show below a user's default system root, whoever takes
    // the picture.
    setenv("VARC_ROOT", "/home/user/.local/share/varc", 1);
    const QImage sheet = SettingsDialogs();
    // A plausibility limit: the margin and three gaps take up 40 pixels, so the rest has to come
    // from dialogs that were really given a size.
    EXPECT_GT(sheet.width(), 600);
    // Writes the file itself because Save belongs to the fixture, which this test does without as
    // it needs no installation.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        sheet.save(QString("%1/SettingsDialogs.png").arg(folder));
}

TEST_F(SampleInstallationTest, TheDevicePanesShowTheSampleInstallation)
{
    SampleWindow window(dir.File("sample") + "/Sample.vrc");
    CMainFrame& frame = *window.frame;
    EXPECT_NE(dynamic_cast<CSrcView*>(frame.Bar(CPaneVisibility::kSources).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CDestView*>(frame.Bar(CPaneVisibility::kDestinations).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CDataView*>(frame.Bar(CPaneVisibility::kDataStoreDevices).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CSrcViewChck*>(frame.Bar(CPaneVisibility::kSourcesChecked).GetTreeView()), nullptr);
    EXPECT_NE(dynamic_cast<CDestViewChck*>(frame.Bar(CPaneVisibility::kDestinationsChecked).GetTreeView()), nullptr);

    CWorkingView& working = frame.WorkingView();
    // These panes are separate from the docked ones checked above. They read the same working
    // view, but can be resized and drawn on the sheet without disturbing the frame's layout.
    CSrcView sources(&working);
    sources.OnInitialUpdate();
    // Declared before the checked panes, which are handed its panel, so that it outlives them.
    CCfgQJ32Editor panelEditor;
    panelEditor.AddPanel(CSampleInstallation::kPanel);
    CCfgPanelQJ32* panel = panelEditor.GetFirstPanel();
    ASSERT_NE(panel, nullptr);
    // The tables must be filled before SetQJPanel: nothing else is called on the checked panes
    // before their trees are counted below.
    OfferEveryDeviceButTheLast(*working.GetJR4Editor(), *panel);
    CDestView destinations(&working);
    destinations.OnInitialUpdate();
    CDataView stored(&working);
    stored.OnInitialUpdate();
    CSrcViewChck checkedSources(&working);
    checkedSources.SetQJPanel(panel);
    CDestViewChck checkedDestinations(&working);
    checkedDestinations.SetQJPanel(panel);
    EXPECT_EQ(sources.Tree().topLevelItem(0)->childCount(), 3);
    EXPECT_GT(stored.Tree().topLevelItem(0)->childCount(), 1);
    EXPECT_GT(checkedSources.Tree().topLevelItem(0)->childCount(), 0);
    const QImage sheet = PaneSheet({{"Source Devices", &sources},
                                    {"Destination Devices", &destinations},
                                    {"DataStore Devices", &stored},
                                    {"Source Devices (QJ panel)", &checkedSources},
                                    {"Destination Devices (QJ panel)", &checkedDestinations}});
    Save(sheet, "DevicePanes.png");
}
