#include "CKORNewPanelTypeSelDlg.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

TEST(KORNewPanelTypeSelDlgTest, ListsTheModelsSortedAndOkAtOnceGivesUnknown)
{
    int count = 0;
    QString first;
    QString shown;
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            auto* combo = modal.Find<QComboBox>(CKORNewPanelTypeSelDlg::kModel);
            ASSERT_NE(nullptr, combo);
            count = combo->count();
            first = combo->itemText(0);
            shown = combo->currentText();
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
            auto* combo = modal.Find<QComboBox>(CKORNewPanelTypeSelDlg::kModel);
            combo->setCurrentIndex(combo->findText("KOR-SD16"));
            modal.Click(IDOK);
        });
    CKORNewPanelTypeSelDlg chosen;
    chosen.DoModal();
    EXPECT_EQ("KOR-SD16", chosen.model);

    DialogProbe::ClickWhenShown(IDCANCEL);
    CKORNewPanelTypeSelDlg cancelled;
    EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    EXPECT_EQ("", cancelled.model);
}

} // namespace
