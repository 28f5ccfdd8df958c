/*
 * Prints a controller's destination list from the program's view, once onto a recording device
 * whose texts can be looked up and once into a PDF and a picture. The fixture saves a model of
 * sixty destinations, opens the destination list on its page and makes that page the current view,
 * which decides what is printed. BeginListPrinting comes first for each paint device;
 * PrintListPage then draws one page by its number, counted from 1.
 */
#include "CJR4Editor.h"
#include "CMainWinTab.h"
#include "CQvlDataStore.h"
#include "CSrcDestEditorPage.h"
#include "CVarcAppData.h"
#include "CVarcView.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "FakeEditorStore.h"
#include "RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>

namespace
{

constexpr int kDestinations = 60;

// A controller "JR4" with two levels and sixty destinations, the first on
// a tie pool of level 2, its destination list open in the program's view.
class CVarcViewListPrintTest : public testing::Test
{
protected:
    CVarcViewListPrintTest()
    {
        CJR4Editor model;
        model.AddLevel({1, "VIDEO", "AES Audio", 1, "0", "", -1});
        model.AddLevel({2, "AUDIO", "AES Audio", 1, "0", "", -1});
        // Keys run from 1 to 60, so the last name is "MON   60", which the test expects to be
        // missing from the first page.
        for (int key = 1; key <= kDestinations; ++key)
            model.Destinations().AddDevice(Device(key));
        // The leading 3 is the number by which the assignment below, values[0] of destination 1,
        // refers to this pool.
        model.TiePools().pools[0] = poolentry{3, 0x2, 0x2, 0, 10, "STUDIO B", -1};
        DestTiePool pool;
        pool.destination = 1;
        pool.values[0] = 3;
        model.SetDestTiePoolAssign(pool);
        store.Put("JR4", "", "jr4");
        // Saved only when levels, devices and pool assignment are complete, and before the view is
        // initialised and the page opened.
        model.SaveToStore("JR4");
        view.resize(1000, 600);
        view.OnInitialUpdate();
        auto* page = dynamic_cast<CSrcDestEditorPage*>(view.TabStrip().WorkingView().PageForMode("srcdesteditor"));
        page->Open({"Destinations", "srcdesteditor", CVarcEditor::kReadEditCopy});
        TheAppData().currentView = "srcdesteditor";
    }
    // The current view is global and would otherwise carry over into the next test.
    ~CVarcViewListPrintTest() override { TheAppData().currentView = "mainview"; }

    static CSrcDestDeviceDef Device(int key)
    {
        char name[16];
        // Key 7 gives "MON   07", the short name "M7" and the level values 7 and 107. Two digits
        // keep the name at eight characters, well within the buffer.
        std::snprintf(name, sizeof name, "MON   %02d", key);
        CSrcDestDeviceDef device;
        device.inUse = 1;
        device.key = key;
        device.longName = name;
        device.shortName = "M" + std::to_string(key);
        device.levels.fill(-1);
        device.levels[0] = key;
        device.levels[1] = 100 + key;
        return device;
    }

    FakeEditorStore store;
    CQvlDataStore dataStore;
    CVarcView view{CWorkingViewTable::Program()};
};

} // namespace

TEST_F(CVarcViewListPrintTest, TheDestinationListPrintsItsRowsWithTheTiePoolUnderItsLevel)
{
    RecordingPaintDevice page(4800, 6200);
    ASSERT_TRUE(view.BeginListPrinting(page));
    // The row with the tie pool takes two lines, so the list has 59 + 2 = 61 lines, more than one
    // page of 52 holds.
    EXPECT_EQ(view.ListPageCount(), 2) << "sixty rows, one of two lines, on pages of 52 lines";
    QPainter painter(&page);
    view.PrintListPage(painter, 1);
    // Painting ends before the recorded texts are searched.
    painter.end();
    EXPECT_NE(page.Find("MON   01"), nullptr);
    EXPECT_NE(page.Find("STUDIO B"), nullptr);
    EXPECT_NE(page.Find("Page 1 of 2"), nullptr);
    EXPECT_EQ(page.Find("MON   60"), nullptr) << "on the second page";
    ASSERT_NE(page.Find("AUDIO"), nullptr);
    // Equal x positions show that the pool's name stands in the column of its own level; one unit
    // is allowed for rounding.
    EXPECT_NEAR(page.Find("STUDIO B")->position.x(), page.Find("AUDIO")->position.x(), 1.0);
}

TEST_F(CVarcViewListPrintTest, PrintsToPdfWithoutTheDialog)
{
    const char* folder = std::getenv("VARC_SCREENSHOT_DIR");
    // Without the environment variable the PDF goes to the test's temporary folder. The temporary
    // string lives until the end of the whole expression, so its c_str() stays valid for arg().
    const QString path = QString("%1/DestinationListPrintout.pdf").arg(folder ? folder : ::testing::TempDir().c_str());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(view.PrintDocument(printer));

    // The first page as a picture, for the documentation.
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Prepared anew, because the picture is another paint device with its own size.
    ASSERT_TRUE(view.BeginListPrinting(image));
    QPainter painter(&image);
    view.PrintListPage(painter, 1);
    painter.end();
    // The page is drawn in either case, but the picture is kept only when a folder was named.
    if (folder != nullptr)
    {
        EXPECT_TRUE(image.save(QString("%1/DestinationListPrintout.png").arg(folder)));
    }
}
