/*
 * Opens the print options dialog without a modal loop, works its controls through a probe and
 * checks the result code and the column size in the shared settings. A stored size has to be set
 * before Create, which clamps and shows it. Message boxes are answered by a scripted responder, so
 * a refused size doesn't block the test.
 */
#include "CPrintListDlg.h"
#include "CVarcSettings.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "ScriptedMessageBoxResponder.h"

#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

class PrintListDlgTest : public ::testing::Test
{
protected:
    // The settings outlive a test, so the size that was there when the fixture was built is put
    // back.
    void TearDown() override { TheSettings().printDestinationColumnSize = saved_; }

    ScriptedMessageBoxResponder boxes;

private:
    int saved_ = TheSettings().printDestinationColumnSize;
};

TEST_F(PrintListDlgTest, DestinationSizeOutOfRangeKeepsTheDialogOpen)
{
    TheSettings().printDestinationColumnSize = 40;
    CPrintListDlg dialog(CPrintListDlg::kDestinationMode);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CPrintListDlg::kColumnSize), "32") << "the stored size is clamped on opening";
    EXPECT_EQ(TheSettings().printDestinationColumnSize, 32);
    for (const char* refused : {"5", "40"})
    {
        // One answer per refusal: 5 is below the lower limit of 10 and 40 above the upper limit of
        // 32, and both bring up the same text.
        boxes.Push(IDOK);
        probe.Edit(CPrintListDlg::kColumnSize, refused);
        probe.Click(IDOK);
        EXPECT_EQ(dialog.result(), 0) << refused << " keeps the dialog open";
    }
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>(2, "The Level column size must be <= 32 and >= 10 ")));
    probe.Edit(CPrintListDlg::kColumnSize, "");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK) << "an empty size is accepted as it was";
    EXPECT_EQ(TheSettings().printDestinationColumnSize, 32);
    EXPECT_FALSE(dialog.LongNames());
}

TEST_F(PrintListDlgTest, SizeFieldShowsOnlyForDestinationLevels)
{
    CPrintListDlg destinations(CPrintListDlg::kDestinationMode);
    destinations.Create();
    DialogProbe probe(destinations);
    auto* size = probe.Find<QLineEdit>(CPrintListDlg::kColumnSize);
    EXPECT_FALSE(size->isHidden());
    probe.Click(CPrintListDlg::kPrintLongNames);
    EXPECT_TRUE(size->isHidden());
    EXPECT_FALSE(probe.IsChecked(CPrintListDlg::kPrintLevels));
    // Text typed while the field is hidden is kept: 20 reaches the settings once levels are chosen
    // again and OK is clicked.
    probe.Edit(CPrintListDlg::kColumnSize, "20");
    probe.Click(CPrintListDlg::kPrintLevels);
    EXPECT_FALSE(size->isHidden());
    probe.Click(IDOK);
    EXPECT_EQ(TheSettings().printDestinationColumnSize, 20);

    CPrintListDlg sources(CPrintListDlg::kSourceMode);
    sources.Create();
    DialogProbe sourceProbe(sources);
    EXPECT_TRUE(sourceProbe.Find<QLineEdit>(CPrintListDlg::kColumnSize)->isHidden());
    sourceProbe.Click(CPrintListDlg::kPrintLongNames);
    sourceProbe.Click(IDOK);
    EXPECT_TRUE(sources.LongNames());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PrintListDlgTest, Screenshot)
{
    CPrintListDlg dialog(CPrintListDlg::kDestinationMode);
    dialog.Create();
    dialog.show();
    const QImage image = dialog.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // Without the variable nothing is written, and the test checks just that the dialog renders.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/PrintingOptionsDialog.png").arg(folder));
}

} // namespace
