#include "CMainWinTab.h"
#include "CVarcAppData.h"
#include "CVarcView.h"
#include "CWorkingViewTable.h"
#include "TestTempDir.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>

TEST(CVarcView, PrintsThePageFrameToPdfWithoutTheDialog)
{
    TestTempDir folder;
    CVarcView view{CWorkingViewTable()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("page.pdf")));
    TheAppData().currentView = "ZEB-64";
    ASSERT_TRUE(view.PrintDocument(printer));
    EXPECT_GT(std::filesystem::file_size(folder.File("page.pdf")), 0u);
}

TEST(CVarcView, TheOverviewAndTheStatusPanelPrintNothing)
{
    TestTempDir folder;
    CVarcView view{CWorkingViewTable()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("none.pdf")));
    for (const char* silent : {"mainview", "viewprogdev"})
    {
        TheAppData().currentView = silent;
        EXPECT_FALSE(view.PrintDocument(printer)) << silent;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.pdf")));
}

TEST(CVarcView, TheTabStripCoversTheWholeClientArea)
{
    CVarcView view{CWorkingViewTable()};
    view.resize(640, 480);
    view.show();
    view.resize(800, 500);
    EXPECT_EQ(view.TabStrip().geometry(), QRect(0, 0, 800, 500));
}
