#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{
QStringList Rows(CXPointListDlg& dialog)
{
    auto* list = DialogProbe(dialog).Find<QTableWidget>(CXPointListDlg::kList);
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->item(row, 0)->text() + "|" + list->item(row, 1)->text();
    return rows;
}

class XPointListDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.StoreList(CXPointList::kSources, {{"CAM1", 12}, {"MYCAM", 7}, {"VTR", 3}});
        store.StoreList(CXPointList::kDestinations, {{"MON", 1}});
    }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CXPointListEditor store;
};
} // namespace

TEST_F(XPointListDlgTest, ImportKeepsTheFirstValueOfANameAndStoresTheRows)
{
    WriteWholeFile(folder.File("src.csv"), "CAM1,12\nCAM1,13\nCAM2\nNEW,5\n");
    CXPointListDlg dialog(store, CXPointListDlg::importList, CXPointList::kSources);
    dialog.defaultFile = folder.File("src.csv");
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Import Source Crosspoints list");
    EXPECT_FALSE(probe.Find<QWidget>(CXPointListDlg::kClearList)->isVisibleTo(&dialog));
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "NEW|5"}));
    probe.Click(IDOK);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->EntryCount(), 2);
    EXPECT_EQ(store.FindList(CXPointList::kSources)->GetItem(1).value, 5);
    EXPECT_EQ(store.FindList(CXPointList::kDestinations)->EntryCount(), 1);
}

TEST_F(XPointListDlgTest, ShowFiltersByNameWithAndWithoutAbsolute)
{
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kSources);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "MYCAM|7", "VTR|3"}));
    probe.Edit(CXPointListDlg::kFilter, "cam");
    probe.Click(CXPointListDlg::kFilterButton);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12", "MYCAM|7"}));
    probe.Check(CXPointListDlg::kAbsolute);
    EXPECT_EQ(probe.Text(CXPointListDlg::kFilter), "") << "Absolute empties the filter text";
    probe.Edit(CXPointListDlg::kFilter, "cam");
    probe.Click(CXPointListDlg::kFilterButton);
    EXPECT_EQ(Rows(dialog), (QStringList{"CAM1|12"}));
}

TEST_F(XPointListDlgTest, ExportAppendsToTheFile)
{
    const std::string path = folder.File("out.csv");
    for (int run = 0; run < 2; ++run)
    {
        CXPointListDlg dialog(store, CXPointListDlg::exportList, CXPointList::kDestinations);
        dialog.Create();
        DialogProbe probe(dialog);
        probe.Edit(CXPointListDlg::kFile, path);
        probe.Click(IDOK);
    }
    EXPECT_EQ(ReadWholeFile(path), "MON, 1\r\nMON, 1\r\n");

    CXPointListDlg blank(store, CXPointListDlg::exportList, CXPointList::kDestinations);
    blank.Create();
    DialogProbe(blank).Click(IDOK);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "File name cant be blank, PLease Select a filename");
}

TEST_F(XPointListDlgTest, SelectReturnsTheValuesOfTheSelectedRows)
{
    CXPointListDlg dialog(store, CXPointListDlg::selectValues, CXPointList::kSources);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Select Level value from Source Crosspoints list");
    probe.Click(IDOK);
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, "No Crosspoints values has been selected, Please select at least one");
    auto* list = probe.Find<QTableWidget>(CXPointListDlg::kList);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->selectRow(2);
    list->selectRow(0);
    probe.Click(IDOK);
    EXPECT_EQ(dialog.chosenValues, (std::vector<int>{3, 12}));
}

TEST_F(XPointListDlgTest, ClearingTheShownListStoresItEmpty)
{
    messages.Push(IDYES);
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kDestinations);
    dialog.Create();
    DialogProbe probe(dialog);
    probe.Click(CXPointListDlg::kClearList);
    EXPECT_TRUE(dialog.IsChanged());
    probe.Click(IDOK);
    EXPECT_EQ(store.FindList(CXPointList::kDestinations)->EntryCount(), 0);
}

TEST_F(XPointListDlgTest, Screenshot)
{
    CXPointListDlg dialog(store, CXPointListDlg::showList, CXPointList::kSources);
    dialog.Create();
    dialog.show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.isVisible(); }));
    const QImage image = dialog.grab().toImage();
    EXPECT_FALSE(image.isNull());
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/CXPointListDlg.png").arg(folder));
}
