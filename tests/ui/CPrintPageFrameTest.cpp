/*
 * Prints a page's header and footer into a paint device that records texts and lines, then
 * compares where they landed. The frame is first measured from the device and the font, and that
 * geometry is passed on to the printing calls. Further tests check the title and date texts and
 * the arithmetic that spreads columns and rows over pages, for which no painting is needed.
 */
#include "CPrintPageFrame.h"
#include "CPrintPages.h"
#include "RecordingPaintDevice.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace
{

constexpr int kPageWidth = 4800;
constexpr int kPageHeight = 6600;

// The printouts' fonts are sized in logical units of the page.
QFont PrintFont()
{
    QFont font("Arial");
    // A pixel size, unlike a point size, does not change with the resolution of the device, so the
    // geometry stays the same on each machine.
    font.setPixelSize(10);
    return font;
}

} // namespace

TEST(CPrintPageFrame, HeaderAndFooterTextsSitInTheirBands)
{
    RecordingPaintDevice page(kPageWidth, kPageHeight);
    const QFont font = PrintFont();
    const CPrintPageFrame::Geometry geometry =
        CPrintPageFrame::Measure(page, font, CPrintPageFrame::kTieLineExtraWidth);
    // Pages count from 1: page 3 has index 2, and with 2 as the second argument 2 / 2 gives block
    // 1 and 2 % 2 gives group 0.
    const CPrintPages::Position position = CPrintPages::Locate(3, 2);
    EXPECT_EQ(position.group, 0);
    EXPECT_EQ(position.block, 1);
    {
        // The painter lives in its own block so that painting has ended before the recorded texts
        // are read.
        QPainter painter(&page);
        const std::string title = CPrintPageFrame::HeaderTitle("ZEB-64", 0, -1, "/data/varcdatastore");
        CPrintPageFrame::PrintPageHeader(painter, geometry, font, -4, title, "VarcV4");
        CPrintPageFrame::PrintPageFooter(painter, geometry, font, 3, CPrintPages::PageCount(2, 2), "12/13/26 16:05:09");
    }
    // A band is two text rows high in logical units; multiplying by the device height over the
    // logical height turns it into the recorder's device pixels.
    const double bandDevice = static_cast<double>(2 * geometry.ch) * kPageHeight / geometry.height;
    for (const char* text : {"DataStore:  /data/varcdatastore", "VarcV4"})
    {
        const RecordingPaintDevice::DrawnText* drawn = page.Find(text);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_LT(drawn->position.y(), bandDevice) << text;
    }
    for (const char* text : {"Page 3 of 4", "12/13/26 16:05:09"})
    {
        const RecordingPaintDevice::DrawnText* drawn = page.Find(text);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_GT(drawn->position.y(), kPageHeight - bandDevice) << text;
    }
    EXPECT_LT(page.Find("Page 3 of 4")->position.x(), page.Find("12/13/26 16:05:09")->position.x());
    EXPECT_LT(page.Find("DataStore:  /data/varcdatastore")->position.x(), page.Find("VarcV4")->position.x());
    EXPECT_EQ(page.LineCount(), 2) << "the rules under the header and over the footer";
}

TEST(CPrintPageFrame, GeometryFollowsTheFontAndThePage)
{
    RecordingPaintDevice page(kPageWidth, kPageHeight);
    const CPrintPageFrame::Geometry geometry = CPrintPageFrame::Measure(page, PrintFont(), 760);
    EXPECT_EQ(geometry.width, 8 * geometry.cw + 760);
    // The logical page keeps the proportions of the device: a width of 808 would give 808 * 6600 /
    // 4800 = 1111.
    EXPECT_EQ(geometry.height, geometry.width * kPageHeight / kPageWidth);
    EXPECT_EQ(CPrintPageFrame::BandWidth(geometry), 760);
}

TEST(CPrintPageFrame, HeaderTitlesAndTheFooterDate)
{
    EXPECT_EQ(CPrintPageFrame::HeaderTitle("srcdesteditor", 7, -1, "D"), "Source List: D");
    EXPECT_EQ(CPrintPageFrame::HeaderTitle("srcdesteditor", 8, -1, "D"), "Destination List: D");
    EXPECT_EQ(CPrintPageFrame::HeaderTitle("JR4-REV-02", 0, 0, "D"), "Tielines List  DataStore:  D");
    EXPECT_EQ(CPrintPageFrame::HeaderTitle("JR4-REV-02", 0, 2, "D"), "Pools and Tielines List  DataStore:  D");
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 11;
    when.tm_mday = 3;
    when.tm_hour = 7;
    when.tm_min = 5;
    when.tm_sec = 9;
    // A negative value lets mktime work out daylight saving itself, so the hour 7 comes back as
    // 07. The year counts from 1900 and the month from 0, hence 126 and 11 for 12/../26.
    when.tm_isdst = -1;
    EXPECT_EQ(CPrintPageFrame::FooterDate(std::mktime(&when)), "12/03/26 07:05:09");
}

TEST(CPrintPages, ColumnGroupsCloseWhenTheWidthWouldPassThePage)
{
    // Each number is the index of the last column in a group. Three columns of 10 reach 30 and
    // pass 25, so the first group ends at column 2 and column 3 is left for the second.
    EXPECT_EQ(CPrintPages::GroupEnds({10, 10, 10, 10}, 25, false), (std::vector<int>{2, 3}));
    EXPECT_EQ(CPrintPages::GroupEnds({10, 10, 10, 10}, 20, true), (std::vector<int>{1, 3}));
    EXPECT_EQ(CPrintPages::GroupEnds({10, 10, 10, 10}, 20, false), (std::vector<int>{2, 3}));
    EXPECT_EQ(CPrintPages::GroupEnds({5, 5}, 100, false), std::vector<int>{1});
    EXPECT_TRUE(CPrintPages::GroupEnds({}, 100, false).empty());
    // Columns that are each wider than the limit do not get a group apiece: 100 columns end in 34
    // groups.
    EXPECT_EQ(CPrintPages::GroupEnds(std::vector<int>(100, 50), 10, false).size(), 34u);
}
