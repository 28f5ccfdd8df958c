/*
 * Checks what the main view prints for the current view named in the application data, and that
 * its tab strip fills the window. Printing goes straight to a PDF file, so success shows as a true
 * result and a file that is not empty, and refusal as false and no file. The controller's lists
 * depend on a second global, which holds the chosen selection and pointers to the tables to print.
 */
#include "CMainWinTab.h"
#include "CPrintedTable.h"
#include "CVarcAppData.h"
#include "CVarcView.h"
#include "CWorkingViewTable.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "TieLinePrintLists.h"

#include <QPrinter>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

TEST(CVarcView, PrintsThePageFrameToPdfWithoutTheDialog)
{
    TestTempDir folder;
    CVarcView view{CWorkingViewTable()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("page.pdf")));
    TheAppData().currentView = "KOR-SD16";
    ASSERT_TRUE(view.PrintDocument(printer));
    EXPECT_GT(std::filesystem::file_size(folder.File("page.pdf")), 0u);
}

// A labelled panel model prints only while its editor holds a key in use.
TEST(CVarcView, TheOverviewTheStatusPanelAndAPanelWithoutKeysPrintNothing)
{
    TestTempDir folder;
    CVarcView view{CWorkingViewTable()};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("none.pdf")));
    for (const char* silent : {"mainview", "viewprogdev", "ZEB-64"})
    {
        TheAppData().currentView = silent;
        EXPECT_FALSE(view.PrintDocument(printer)) << silent;
    }
    // Checked after all three views have been refused, so none of them may have started the
    // printer, even for an empty page.
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.pdf")));
}

TEST(CVarcView, TheTabStripCoversTheWholeClientArea)
{
    CVarcView view{CWorkingViewTable()};
    view.resize(640, 480);
    view.show();
    // Resized again after being shown, so the strip has to follow a change of size and not just
    // take the first one.
    view.resize(800, 500);
    EXPECT_EQ(view.TabStrip().geometry(), QRect(0, 0, 800, 500));
}

namespace
{

QTableWidget* FilledTable(QWidget& parent, const QStringList& headings, int rows)
{
    // The parent owns the table and the table owns its items, so the caller deletes nothing. Each
    // cell names its place: row 2, column 1 holds "r2c1".
    auto* table = new QTableWidget(rows, static_cast<int>(headings.size()), &parent);
    table->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < headings.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(QString("r%1c%2").arg(row).arg(column)));
    return table;
}

} // namespace

TEST(CVarcView, TheControllerPrintsItsTieLineListsOnlyWhenTheDialogChoseOne)
{
    TestTempDir folder;
    CVarcView view{CWorkingViewTable()};
    // Owns both tables and is declared before the objects that print them, so it is destroyed
    // after those.
    QWidget dialog;
    const CPrintedTable pools(*FilledTable(dialog, {"No.", "Pool", "Levels", "Capacity"}, 3));
    const CPrintedTable tieLines(*FilledTable(dialog, {"No.", "Name", "From", "To"}, 4));
    TheAppData().currentView = "JR4-REV-02";
    TieLinePrintLists& lists = TheTieLinePrintLists();
    // A selection of -1 stands for no list chosen; both tables are supplied, so the refusal can
    // only come from the selection.
    lists = {-1, &tieLines, &pools};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("lists.pdf")));
    {
        // The responder lives in this block only, covering the one message box that the refusal
        // shows.
        ScriptedMessageBoxResponder answers({IDOK});
        EXPECT_FALSE(view.PrintDocument(printer));
        EXPECT_EQ(answers.Texts(), std::vector<std::string>{"You can only print Pools and Tielines in this tab"});
        EXPECT_FALSE(std::filesystem::exists(folder.File("lists.pdf")));
    }
    // Each of the three selections must print something; the rounds write to the same file name.
    for (int selection : {0, 1, 2})
    {
        lists.selection = selection;
        EXPECT_TRUE(view.PrintDocument(printer)) << selection;
        EXPECT_GT(std::filesystem::file_size(folder.File("lists.pdf")), 0u);
    }
    // The global list holds pointers to local tables, which must be dropped before these go out of
    // scope.
    lists = {};
    TheAppData().currentView = "mainview";
}
