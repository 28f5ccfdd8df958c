/*
 * Prints label tables on a recording device and checks the rules, fills and texts that arrive
 * there; the last test renders a whole page to a PDF instead. A test fills the table, Print
 * derives a Layout from it and draws the grid, and the helpers sort the recorded lines by
 * direction. Print makes a new device each time, so counts refer to the latest print only.
 */
#include "CLabelSheet.h"
#include "CPanelLabelPrintout.h"
#include "LabelPrintTable.h"
#include "RecordingPaintDevice.h"
#include "SampleKor32Panel.h"

#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>
#include <string>

namespace
{

// The body of a panel page drawn on a recording device.
class PanelLabelPrintoutTest : public ::testing::Test
{
protected:
    void Fill(int rows, int columns, int columnWidth, int rowHeight)
    {
        table.Reset(false);
        table.rowsToPrint = rows;
        table.columnsToPrint = columns;
        table.columnWidth = columnWidth;
        table.rowHeight = rowHeight;
        // Texts name row and column, so "K00" finds the top left key on the device.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < columns; ++col)
                table.Cell(row, col).text = "K" + std::to_string(row) + std::to_string(col);
    }
    // Derives the layout anew from the current table, so changes to the table take effect with the
    // next call. The painter is gone when the call returns, before a later call replaces the
    // device it drew on.
    void Print(const std::string& model)
    {
        device = std::make_unique<RecordingPaintDevice>();
        QPainter painter(device.get());
        layout = CPanelLabelPrintout::Begin(*device, table);
        CPanelLabelPrintout::PrintPanelGrid(painter, layout, table, model, "Desk 1");
    }
    // Rules drawn key by key at the same height fall together into one entry, so the size of the
    // set is the number of distinct rule heights.
    std::set<int> HorizontalRuleRows() const
    {
        std::set<int> rows;
        for (const auto& line : device->Lines())
            if (line.line.dy() == 0)
                rows.insert(static_cast<int>(line.line.y1()));
        return rows;
    }
    int Count(bool vertical) const
    {
        int count = 0;
        // A line counts as vertical when its dx is 0; with false, everything else is counted.
        for (const auto& line : device->Lines())
            count += (line.line.dx() == 0) == vertical ? 1 : 0;
        return count;
    }

    LabelPrintTable table;
    CPanelLabelPrintout::Layout layout;
    std::unique_ptr<RecordingPaintDevice> device;
};

TEST_F(PanelLabelPrintoutTest, Zeb32BoxesEveryKeyWithTheFiveUnitPen)
{
    Fill(2, 3, 775, 560);
    Print("ZEB-32");
    // Two rows of three keys give 18 lines, and the two outer sides make 20.
    ASSERT_EQ(device->Lines().size(), 2u * 3u * 3u + 2u) << "top, right and bottom of each key, the two outer sides";
    for (const auto& line : device->Lines())
        EXPECT_EQ(line.width, 5.0);
    EXPECT_EQ(layout.rowHeight, 29);
    EXPECT_EQ(device->Texts().front().text, "Device Name:  Desk 1");
    EXPECT_EQ(device->Texts()[1].text, "Device Type:  ZEB-32");
}

TEST_F(PanelLabelPrintoutTest, RulesGroupTheKeyRowsByFamily)
{
    Fill(6, 2, 1000, 450);
    Print("KOR-32");
    const std::set<int> kor = HorizontalRuleRows();
    ASSERT_EQ(kor.size(), 3u) << "bands of three, closed under the last row";
    // The set is sorted, so its first entry is the top rule and the next one closes the first band
    // of keys.
    const int band = *std::next(kor.begin()) - *kor.begin();
    EXPECT_EQ(band, 3 * layout.rowHeight);
    EXPECT_EQ(*kor.rbegin() - *kor.begin(), 6 * layout.rowHeight);
    // Six rows of two keys give the 12 rules that follow a key.
    EXPECT_EQ(Count(true), 12 + 6) << "a rule after every key and the outer sides of each pair";
    for (const auto& line : device->Lines())
        EXPECT_EQ(line.width, 2.0);

    Fill(4, 1, 750, 360);
    Print("ZEB-64");
    const std::set<int> zeb = HorizontalRuleRows();
    ASSERT_EQ(zeb.size(), 3u) << "bands of two key rows";
    EXPECT_EQ(*std::next(zeb.begin()) - *zeb.begin(), 2 * layout.rowHeight);
    EXPECT_EQ(Count(true), 4) << "only the outer sides";
}

TEST_F(PanelLabelPrintoutTest, WhiteBackgroundPrintsLikeNoneABlackOneIsFilled)
{
    // Fills as (rectangle, colour) pairs: the opaque text backgrounds and any
    // key filled black.
    const auto fills = [this]
    {
        // Copies the fills out of the device, so that a result stays comparable after the next
        // Print has replaced the device.
        std::vector<std::pair<QRectF, QColor>> found;
        for (const auto& fill : device->Fills())
            found.emplace_back(fill.rect, fill.colour);
        return found;
    };
    const auto blackFills = [this]
    {
        return std::count_if(device->Fills().begin(), device->Fills().end(),
                             [](const auto& fill) { return fill.colour == QColor(Qt::black); });
    };
    Fill(1, 2, 910, 388);
    Print("ZEB-72");
    // The first print has no colours set and is the baseline for the two prints that follow.
    const auto whiteFills = fills();
    const auto plainLines = device->Lines().size();
    EXPECT_EQ(blackFills(), 0);

    table.Cell(0, 0).backColour = 0;
    Print("ZEB-72");
    EXPECT_EQ(fills(), whiteFills) << "no colour prints as white";
    EXPECT_EQ(device->Lines().size(), plainLines);

    // Since 0 stands for no colour, a black key needs a value other than 0; this one arrives on
    // the device as plain black.
    table.Cell(0, 0).backColour = 0x010101;
    table.Cell(0, 0).textColour = 0xFFFFFF;
    Print("ZEB-72");
    EXPECT_EQ(blackFills(), 1);
    EXPECT_EQ(device->Lines().size(), plainLines - 1) << "a coloured key on row 0 loses its top rule";
    // Find returns a pointer that the next line dereferences, so the test has to stop here if the
    // text is absent.
    ASSERT_NE(device->Find("K00"), nullptr);
    EXPECT_EQ(device->Find("K00")->pen, QColor(Qt::white));
}

TEST_F(PanelLabelPrintoutTest, EmptyTablePrintsOnlyTheTwoLines)
{
    // With a row height of 0 in the table, the distance between the two header lines has to come
    // from the font instead.
    Fill(0, 0, 0, 0);
    Print("KOR-2");
    ASSERT_EQ(device->Texts().size(), 2u);
    EXPECT_GE(device->Texts()[1].position.y() - device->Texts()[0].position.y(), layout.geometry.ch)
        << "no confirmed table yet: the two lines still take a line of the font each";
    EXPECT_TRUE(device->Lines().empty());
}

// A KOR-32 panel laid out by the label sheet, confirmed and printed whole
// into a PDF page.
TEST(PanelLabelPrintoutSample, Kor32PageRendersToPdf)
{
    const SampleKor32Panel sample;
    CLabelSheet sheet;
    // The labels are laid out first, because the print table is collected from the sheet.
    sheet.LayoutLabels(sample.panel);
    LabelPrintTable table;
    sheet.CollectPrintTable(table, "KOR-32", false, false);

    // VARC_SCREENSHOT_DIR chooses where the page is kept; if it is unset or empty, the file goes
    // to the test's temporary folder.
    const QString folder = std::getenv("VARC_SCREENSHOT_DIR") ? std::getenv("VARC_SCREENSHOT_DIR") : QString();
    const QString path = folder.isEmpty() ? QString("%1/Kor32LabelPage.pdf").arg(::testing::TempDir().c_str())
                                          : QString("%1/Kor32LabelPage.pdf").arg(folder);
    QPdfWriter pdf(path);
    // The resolution is set before the painter opens the page and before Begin computes the layout
    // from this device.
    pdf.setResolution(300);
    QPainter painter(&pdf);
    const CPanelLabelPrintout::Layout layout = CPanelLabelPrintout::Begin(pdf, table);
    CPanelLabelPrintout::PrintPanelPage(painter, layout, table, "KOR-32", sample.panel.deviceName,
                                        sample.panel.deviceName, "12/13/26 17:00:00");
    // Painting is ended explicitly so that its result can be checked, which the destructor would
    // not allow.
    EXPECT_TRUE(painter.end());
    EXPECT_EQ(table.rowsToPrint, 12);
}

} // namespace
