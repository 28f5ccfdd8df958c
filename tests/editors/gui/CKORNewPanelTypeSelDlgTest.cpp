/*
 * Runs the modal model chooser and checks what is left in its model member after it closes. As
 * DoModal does not return until the dialog ends, each test first registers what shall happen once
 * the dialog is up, then calls DoModal and looks at the result. Confirming gives the current entry
 * and cancelling gives an empty text.
 */
#include "CKORNewPanelTypeSelDlg.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

TEST(KORNewPanelTypeSelDlgTest, ListsTheModelsSortedAndOkAtOnceGivesUnknown)
{
    int count = 0;
    QString first;
    QString shown;
    // The values are copied into locals of the test while the list exists and are compared after
    // DoModal has returned.
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            auto* list = modal.Find<QListWidget>(CKORNewPanelTypeSelDlg::kModel);
            ASSERT_NE(nullptr, list);
            count = list->count();
            first = list->item(0)->text();
            shown = list->currentItem()->text();
            if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
                modal.Dialog().grab().save(QString("%1/NewPanelTypeDialog.png").arg(folder));
            modal.Click(IDOK);
        });
    CKORNewPanelTypeSelDlg dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(42, count);
    EXPECT_EQ("BE-4", first);
    EXPECT_EQ("Unknown", shown);
    EXPECT_EQ("Unknown", dialog.model);
}

TEST(KORNewPanelTypeSelDlgTest, ChosenModelOnOkAndNothingOnCancel)
{
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Choose(CKORNewPanelTypeSelDlg::kModel, "KOR-SD16");
            modal.Click(IDOK);
        });
    CKORNewPanelTypeSelDlg chosen;
    chosen.DoModal();
    EXPECT_EQ("KOR-SD16", chosen.model);

    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            auto* list = modal.Find<QListWidget>(CKORNewPanelTypeSelDlg::kModel);
            // The signal is emitted directly and OK is not clicked, so the IDOK expected below
            // must come from the dialog's own handling of the double-click.
            Q_EMIT list->itemDoubleClicked(list->findItems("ZEB-48", Qt::MatchExactly).front());
        });
    CKORNewPanelTypeSelDlg doubleClicked;
    EXPECT_EQ(IDOK, doubleClicked.DoModal());
    EXPECT_EQ("ZEB-48", doubleClicked.model) << "a double-click chooses the model";

    DialogProbe::ClickWhenShown(IDCANCEL);
    CKORNewPanelTypeSelDlg cancelled;
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_EQ("", cancelled.model);
}

} // namespace
