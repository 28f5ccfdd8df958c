/*
 * Opens the label dialog on a sample panel, drives it through its own controls and checks two
 * things: the grid it shows and the print table it leaves behind. Changes are made to selected
 * cells of the dialog's sheet; confirming with OK carries texts, formats and the chosen extent
 * into the one shared LabelPrintTable, while Cancel leaves that table as it was. The next opening
 * takes its formats back from the table, so the tests depend on it being reset before they start.
 */
#include "CEditLabel.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "LabelFontArgs.h"
#include "LabelPrintTable.h"
#include "MessageBox.h"
#include "SampleKor32Panel.h"
#include "ScriptedDialogResponder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// The sample KOR-32 panel; each test starts with an unconfirmed table.
class EditLabelTest : public ::testing::Test
{
protected:
    // The table is a single shared instance and outlives a dialog, so a format confirmed by one
    // test would otherwise be restored in the next one's grid.
    void SetUp() override { LabelPrintTable::Instance() = LabelPrintTable{}; }
    std::unique_ptr<CEditLabel> Open()
    {
        auto dialog = std::make_unique<CEditLabel>(panel);
        dialog->Create();
        return dialog;
    }
    // Both ends of the range are included: 0, 0, 4, 1 covers five rows and two columns. The old
    // selection is cleared first because setRangeSelected would add to it.
    static void Select(CEditLabel& dialog, int top, int left, int bottom, int right)
    {
        auto* table = DialogProbe(dialog).Find<QTableWidget>(CEditLabel::kLabels);
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }

    SampleKor32Panel sample;
    // Refers into sample and so has to stay declared after it. A test that changes the panel must
    // do so before Open, which hands it to the dialog.
    LabelPanel& panel = sample.panel;
};

TEST_F(EditLabelTest, OpensWithThePanelsNamesAndLabels)
{
    const auto dialog = Open();
    DialogProbe probe(*dialog);
    EXPECT_EQ(probe.Text(CEditLabel::kDeviceName), "Studio A desk");
    EXPECT_EQ(probe.Text(CEditLabel::kDeviceType), "KOR-32");
    auto* table = probe.Find<QTableWidget>(CEditLabel::kLabels);
    ASSERT_EQ(table->rowCount(), 15);
    ASSERT_EQ(table->columnCount(), 10);
    EXPECT_EQ(table->item(1, 0)->text(), "CAM") << "a source alias splits over the lower lines";
    EXPECT_EQ(table->item(2, 0)->text(), "  01") << "the third line keeps its blanks";
    EXPECT_EQ(table->item(1, 6)->text(), "KOR-32");
    EXPECT_EQ(table->item(1, 7)->text(), "KOR-32");
    EXPECT_EQ(table->rowHeight(3), 2) << "separator rows are thin";
}

TEST_F(EditLabelTest, BlackAndWhiteRecolourLabelCellsOfTheSelectionOnly)
{
    const auto dialog = Open();
    DialogProbe probe(*dialog);
    // Rows 0 to 4 take in the separator at row 3, and columns 0 and 1 leave column 2 as the
    // untouched neighbour for comparison.
    Select(*dialog, 0, 0, 4, 1);
    probe.Click(CEditLabel::kBlack);
    const CMSFlexGrid& grid = dialog->Sheet().Grid();
    // The black look is stored as 0x010101 rather than 0, together with white text; the table
    // widget has to show the same colour as the sheet.
    EXPECT_EQ(grid.At(1, 1).backColour, 0x010101u);
    EXPECT_EQ(grid.At(1, 1).foreColour, 0xFFFFFFu);
    EXPECT_EQ(grid.At(3, 1).foreColour, 0u) << "the separator is left alone";
    EXPECT_EQ(grid.At(1, 2).backColour, 0xFFFFFFu);
    auto* table = probe.Find<QTableWidget>(CEditLabel::kLabels);
    EXPECT_EQ(table->item(1, 1)->background().color(), QColor(1, 1, 1));

    Select(*dialog, 1, 1, 1, 1);
    probe.Click(CEditLabel::kWhite);
    EXPECT_EQ(grid.At(1, 1).backColour, 0xFFFFFFu);
    EXPECT_EQ(grid.At(1, 1).foreColour, 0u);
}

TEST_F(EditLabelTest, ChosenFontColourReachesWhiteCellsOnly)
{
    const auto dialog = Open();
    DialogProbe probe(*dialog);
    Select(*dialog, 0, 0, 0, 0);
    probe.Click(CEditLabel::kBlack);
    ScriptedDialogResponder dialogs;
    // The answer is registered before the click, since the font dialog is asked for while the
    // click is being handled.
    dialogs.Answer<LabelFontArgs>(
        [](LabelFontArgs& args)
        {
            args.font = LabelFontChoice{"Courier", -16, 700, false, true, false, 0x0000FF};
            return IDOK;
        });
    // One black cell and one white cell are selected together, so a single font choice shows both
    // outcomes: the black cell keeps its white text, the white one takes the new colour.
    Select(*dialog, 0, 0, 0, 1);
    probe.Click(CEditLabel::kChangeFont);
    ASSERT_EQ(dialogs.Calls<LabelFontArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<LabelFontArgs>()[0].font.height, 9) << "the cell's size plus one, as offered";
    const CMSFlexGrid& grid = dialog->Sheet().Grid();
    EXPECT_EQ(grid.At(0, 0).foreColour, 0xFFFFFFu);
    EXPECT_EQ(grid.At(0, 1).foreColour, 0x0000FFu);
    EXPECT_EQ(grid.At(0, 1).fontName, "Courier");
    EXPECT_TRUE(grid.At(0, 1).underline);
}

TEST_F(EditLabelTest, PrintSelectionIsTakenWhenTheBoxIsChecked)
{
    const auto dialog = Open();
    DialogProbe probe(*dialog);
    // The extent is fixed at the click on the box: rows 0 to 3 and columns 2 to 4. Three rows are
    // left to print because row 3 is a separator. The larger selection made afterwards must not
    // count.
    Select(*dialog, 0, 2, 3, 4);
    probe.Click(CEditLabel::kPrintSelection);
    Select(*dialog, 8, 0, 14, 9);
    probe.Click(IDOK);
    const LabelPrintTable& table = LabelPrintTable::Instance();
    EXPECT_EQ(table.rowsToPrint, 3);
    EXPECT_EQ(table.columnsToPrint, 3);
    EXPECT_EQ(table.Cell(1, 0).text, "VTR");
    EXPECT_EQ(table.Cell(2, 0).text, "  A");

    const auto again = Open();
    // The second dialog is confirmed without touching the box, so the earlier extent must not
    // survive. The reference taken above still shows the shared table and sees the new values.
    DialogProbe(*again).Click(IDOK);
    EXPECT_EQ(table.rowsToPrint, 12) << "unchecked: the whole grid less the model's rows";
    EXPECT_EQ(table.columnsToPrint, 10);
    EXPECT_EQ(table.columnWidth, 1000);
}

TEST_F(EditLabelTest, CancelKeepsTheTableAndTheNextOpeningRestoresTheConfirmedFormats)
{
    const auto first = Open();
    Select(*first, 0, 0, 0, 0);
    DialogProbe(*first).Click(CEditLabel::kBlack);
    DialogProbe(*first).Click(IDOK);
    EXPECT_EQ(LabelPrintTable::Instance().Cell(0, 0).backColour, 0x010101u);

    const auto second = Open();
    EXPECT_EQ(second->Sheet().Grid().At(0, 0).backColour, 0x010101u) << "restored";
    // The selection includes the cell restored as black, so the cancelled change would be visible
    // in the table and in the third dialog if it leaked out.
    Select(*second, 0, 0, 0, 1);
    DialogProbe(*second).Click(CEditLabel::kWhite);
    DialogProbe(*second).Click(IDCANCEL);
    EXPECT_EQ(LabelPrintTable::Instance().Cell(0, 0).backColour, 0x010101u);

    const auto third = Open();
    EXPECT_EQ(third->Sheet().Grid().At(0, 0).backColour, 0x010101u) << "not the cancelled change";
}

TEST_F(EditLabelTest, PanelWithoutLayoutShowsAnEmptyGridAndPrintsNothing)
{
    panel.model = "KOR-SD16";
    const auto dialog = Open();
    EXPECT_EQ(DialogProbe(*dialog).Find<QTableWidget>(CEditLabel::kLabels)->rowCount(), 0);
    DialogProbe(*dialog).Click(IDOK);
    EXPECT_EQ(LabelPrintTable::Instance().rowsToPrint, 0);
}

TEST_F(EditLabelTest, Screenshot)
{
    const auto dialog = Open();
    Select(*dialog, 0, 0, 2, 1);
    DialogProbe(*dialog).Click(CEditLabel::kBlack);
    Select(*dialog, 4, 3, 6, 3);
    dialog->show();
    // Showing takes effect through the event loop, so events are pumped until the dialog reports
    // itself visible before it is grabbed.
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog->isVisible(); }));
    const QImage image = dialog->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The picture is written only when the variable is set; the result of saving is not checked,
    // so a folder that can't be written does not fail the test.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/EditLabelsForPrinting.png").arg(folder));
}

} // namespace
