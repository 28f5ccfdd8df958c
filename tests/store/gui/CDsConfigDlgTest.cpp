/*
 * Runs the data store configuration dialog against a real store opened in a temporary folder. The
 * tests fill the store, create the dialog on it and read its labels, fields and table back through
 * a DialogProbe. The modal test shows that the name field carries a value both into the dialog and
 * out of it.
 */
#include "CDsConfigDlg.h"
#include "CQvlDataStore.h"
#include "MessageBox.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace
{

// Members are destroyed in reverse order, so the store goes before the folder that holds its
// files.
class DsConfigDlgTest : public ::testing::Test
{
protected:
    // A failed assertion here makes gtest skip the test body, so no test works on an unopened
    // store.
    void SetUp() override { ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0); }

    // Joins both columns with a bar, giving for example "P1|kor32". Both cells of a row must
    // exist, as the items are dereferenced unchecked.
    static QStringList Rows(QTableWidget& list)
    {
        QStringList rows;
        for (int row = 0; row < list.rowCount(); ++row)
            rows << list.item(row, 0)->text() + "|" + list.item(row, 1)->text();
        return rows;
    }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
};

} // namespace

TEST_F(DsConfigDlgTest, ListsEveryStoreObjectWithItsType)
{
    // Devices are listed under a reduced model name: KOR-32 appears as kor32 and JR4-REV-02 as
    // jr4. The type of a plain store object appears unchanged.
    store.AddDevice("P1", "KOR-32");
    store.AddDevice("JR4", "JR4-REV-02");
    store.CreateStoreObject("ZEBQJLayouts", "ZEBQJLayoutEditor");
    CDsConfigDlg dialog(store);
    dialog.name = "varcdatastore";
    dialog.path = store.GetDirectory();
    dialog.Create();

    EXPECT_EQ(dialog.windowTitle(), "Datastore Configuration Name");
    QStringList statics;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        statics << label->text();
    EXPECT_EQ(statics, (QStringList{"Data store name and location", "Name", "path"}));
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CDsConfigDlg::kName), "varcdatastore");
    EXPECT_EQ(probe.Text(CDsConfigDlg::kPath), store.GetDirectory());

    auto* list = probe.Find<QTableWidget>(CDsConfigDlg::kList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Objects In Data Store");
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "Model");
    const int clientWidth = list->contentsRect().width();
    // Subtracting the rounded-down half rounds up: a client width of 301 gives 301 - 150 = 151 for
    // both columns.
    EXPECT_EQ(list->columnWidth(0), clientWidth - clientWidth / 2);
    EXPECT_EQ(list->columnWidth(1), clientWidth - clientWidth / 2);
    QStringList rows = Rows(*list);
    // Sorted so that the check does not depend on the order in which the store lists its objects.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"JR4|jr4", "P1|kor32", "ZEBQJLayouts|ZEBQJLayoutEditor"}));
}

TEST_F(DsConfigDlgTest, AnEmptyStoreShowsTheColumnsAndNoRows)
{
    CDsConfigDlg dialog(store);
    dialog.Create();
    auto* list = DialogProbe(dialog).Find<QTableWidget>(CDsConfigDlg::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(DsConfigDlgTest, OkTakesTheTypedNameAndCancelAnswersCancel)
{
    CDsConfigDlg typed(store);
    typed.name = "old";
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CDsConfigDlg::kName, "renamed");
            modal.Click(IDOK);
        });
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.name, "renamed");

    CDsConfigDlg cancelled(store);
    DialogProbe::ClickWhenShown(IDCANCEL);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}
