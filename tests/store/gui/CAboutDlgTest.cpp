/*
 * Checks the about dialog in two ways: built directly and read through a DialogProbe, then opened
 * through RunDialog with an AboutArgs record and an installed dialog service. In both tests the
 * click that ends the dialog is arranged before the blocking call, because the test does not
 * continue until the dialog has closed.
 */
#include "AboutArgs.h"
#include "CAboutDlg.h"
#include "CQtDialogService.h"
#include "DialogProbe.h"
#include "HelpPages.h"
#include "MessageBox.h"
#include "StoreDialogRunners.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CAboutDlg, ShowsTheVersionAndTheHelpLinkAndOkCloses)
{
    CAboutDlg dialog;
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(dialog.windowTitle(), "About VarcV4");
    EXPECT_EQ(probe.Text(CAboutDlg::kVersion), " Version 4.7.12");
    QLabel* link = probe.Find<QLabel>(CAboutDlg::kHelpLink);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->text().contains(">VARC V4 Help</a>"));
    EXPECT_TRUE(link->text().contains(QString::fromStdString(HelpPages::FirstPage())));
    EXPECT_FALSE(probe.Find<QLabel>(CAboutDlg::kPicture)->pixmap().isNull());

    DialogProbe::ClickWhenShown(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(CAboutDlg, TheStoreRunnersOpenItForTheApplication)
{
    CQtDialogService service;
    InstallStoreDialogRunners(service);
    IDialogService* previous = SetDialogService(&service);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            const QImage image = modal.Dialog().grab().toImage();
            // Without the variable the grab still runs but no picture is saved.
            if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
                image.save(QString("%1/AboutDialog.png").arg(folder));
            modal.Click(IDOK);
        });
    AboutArgs about;
    EXPECT_EQ(RunDialog(about), IDOK);
    // The service lives on this stack, so the earlier pointer must return before it is destroyed.
    SetDialogService(previous);
}
