#include "QJDialogLayout.h"

#include <gtest/gtest.h>

namespace
{

// The panel dialog's controls in a 1000 x 600 client area.
QJDialogLayout::Places TemplatePlaces()
{
    return {
        {1, {700, 10, 90, 20}},
        {2, {800, 10, 90, 20}},
        {1485, {900, 10, 90, 20}},
        {1359, {700, 40, 90, 20}},
        {1405, {800, 40, 90, 20}},
        {1420, {900, 40, 90, 20}},
        {1378, {700, 70, 290, 520}},
        {1373, {10, 120, 200, 470}},
        {1374, {220, 130, 470, 450}},
        {1406, {215, 125, 480, 465}},
        {1376, {150, 30, 600, 60}},
        {1134, {300, 5, 100, 18}},
        {1547, {10, 100, 40, 14}},
        {1484, {55, 100, 60, 14}},
        {1178, {120, 98, 80, 18}},
        {1546, {220, 100, 50, 14}},
        {1177, {275, 98, 150, 18}},
        {1407, {430, 95, 260, 22}},
        {1317, {500, 98, 50, 16}},
        {1318, {560, 98, 50, 16}},
        {1419, {440, 100, 55, 14}},
        // the soft partition's row: Function and Count, On and Off colour, Bin
        {1411, {213, 160, 40, 14}},
        {1413, {256, 158, 100, 18}},
        {1414, {366, 160, 30, 14}},
        {1412, {399, 158, 40, 18}},
        {1415, {213, 185, 50, 14}},
        {1418, {266, 183, 100, 18}},
        {1416, {376, 185, 20, 14}},
        {1417, {399, 183, 100, 18}},
        {1408, {213, 210, 40, 14}},
        {1409, {256, 208, 120, 18}},
        {1410, {213, 235, 300, 355}},
    };
}

class QJDialogLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { layout.Capture(TemplatePlaces(), QSize(1000, 600)); }

    QJDialogLayout layout;
};

TEST_F(QJDialogLayoutTest, TheTemplateSizeKeepsEveryPlace)
{
    EXPECT_EQ(layout.Apply(QSize(1000, 600)), TemplatePlaces());
}

TEST_F(QJDialogLayoutTest, ControlsFollowTheirNeighboursWhenTheClientGrows)
{
    const QJDialogLayout::Places placed = layout.Apply(QSize(1200, 700));
    struct Case
    {
        int id;
        QRect expected;
    };
    const Case cases[] = {
        {1, {900, 10, 90, 20}},       // keeps to the right edge
        {1420, {1100, 40, 90, 20}},   //
        {1378, {900, 70, 290, 620}},  // below Simulate, down to the bottom
        {1374, {220, 130, 670, 550}}, // takes the room left of the sheet place
        {1373, {10, 120, 200, 570}},  // keeps its width, grows down
        {1406, {215, 125, 680, 565}}, //
        {1376, {250, 30, 600, 60}},   // centred left of Default Colors
        {1547, {10, 100, 40, 14}},    // fixed labels and combos
        {1178, {120, 98, 80, 18}},    //
        {1407, {430, 95, 460, 22}},   // the partition box reaches the sheet place
        {1318, {560, 98, 50, 16}},    // the partition type keeps its place
        {1177, {275, 98, 150, 18}},   //
        {1410, {213, 235, 500, 455}}, // keeps its margins to the right and the bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(placed.at(c.id), c.expected) << c.id;
    EXPECT_EQ(placed.at(1134), TemplatePlaces().at(1134));
}

// Narrower than its template, the face keeps clear of Default Colors and
// the partition type stays whole; the partition combo gives up the room.
TEST_F(QJDialogLayoutTest, ANarrowerClientNarrowsTheFaceAndThePartitionCombo)
{
    const QJDialogLayout::Places placed = layout.Apply(QSize(900, 600));
    EXPECT_EQ(placed.at(1420), QRect(800, 40, 90, 20));
    EXPECT_EQ(placed.at(1376), QRect(150, 30, 500, 60));
    EXPECT_EQ(placed.at(1419), QRect(420, 100, 55, 14));
    EXPECT_EQ(placed.at(1317), QRect(480, 98, 50, 16));
    EXPECT_EQ(placed.at(1318), QRect(540, 98, 50, 16));
    EXPECT_EQ(placed.at(1407), QRect(410, 95, 180, 22));
    EXPECT_EQ(placed.at(1177), QRect(275, 98, 130, 18));
}

// Too narrow for the combo's entries, the row wraps: the partition type
// starts a line of its own under the partition label, the combo keeps its
// template width, and what stands below the row right of the menus grid
// moves down by the line.
TEST_F(QJDialogLayoutTest, ARowTooShortForThePartitionEntriesPutsThePartitionTypeOnALineBelow)
{
    layout.SetPartitionWidth(140);
    EXPECT_EQ(layout.Apply(QSize(1000, 600)), TemplatePlaces()) << "the template's row holds the entries";
    const QJDialogLayout::Places placed = layout.Apply(QSize(900, 600));
    struct Case
    {
        int id;
        QRect expected;
    };
    const Case cases[] = {
        {1546, {220, 100, 50, 14}},   // the partition label stays
        {1177, {275, 98, 150, 18}},   // and the combo keeps its width
        {1407, {210, 121, 260, 22}},  // the partition type's frame, label
        {1419, {220, 126, 55, 14}},   // and choices, a line down
        {1317, {280, 124, 50, 16}},   //
        {1318, {340, 124, 50, 16}},   //
        {1374, {220, 156, 370, 424}}, // the grids and their box start lower
        {1406, {215, 151, 380, 439}}, //
        {1417, {399, 209, 100, 18}},  // the soft partition's controls too
        {1411, {213, 186, 40, 14}},   //
        {1410, {213, 261, 200, 329}}, //
        {1373, {10, 120, 200, 470}},  // the menus grid is left of the row
        {1376, {150, 30, 500, 60}},   // the face above it
    };
    for (const Case& c : cases)
        EXPECT_EQ(placed.at(c.id), c.expected) << c.id;
}

// A soft label gets the width of its whole text and keeps the label gap
// from the menus grid, even where the template starts it inside the
// grid's span; the fields after it on its line move right to make room.
// The members list below keeps the gap too, its right edge where it was.
TEST_F(QJDialogLayoutTest, SoftLabelsTakeTheirTextsWidthClearOfTheMenusGrid)
{
    QJDialogLayout::Places places = TemplatePlaces();
    places[1411] = QRect(209, 160, 44, 14);
    places[1410] = QRect(210, 235, 303, 355);
    layout.Capture(places, QSize(1000, 600));
    layout.SetLabelWidths({{1415, 70}});
    const QJDialogLayout::Places placed = layout.Apply(QSize(1000, 600));
    struct Case
    {
        int id;
        QRect expected;
    };
    const Case cases[] = {
        {1411, {213, 160, 44, 14}},   // 3 px right of the grid's edge
        {1413, {260, 158, 100, 18}},  //
        {1415, {213, 185, 70, 14}},   // the whole text
        {1418, {286, 183, 100, 18}},  // and what follows on its line
        {1416, {389, 185, 20, 14}},   //
        {1417, {412, 183, 100, 18}},  //
        {1409, {256, 208, 120, 18}},  // the next line as it was
        {1410, {213, 235, 300, 355}}, // the members list clear of the grid
    };
    for (const Case& c : cases)
        EXPECT_EQ(placed.at(c.id), c.expected) << c.id;
}

// Where a label and its field would come within the clearance of the
// sheet place they start a line of their own at the row's start; the
// lines after them and the members list move down by the lines added.
TEST_F(QJDialogLayoutTest, ASoftFieldThatWouldReachTheSheetPlaceStartsALineBelow)
{
    const QJDialogLayout::Places placed = layout.Apply(QSize(740, 600));
    ASSERT_EQ(placed.at(1378).left(), 440);
    // The partition row has wrapped as well, putting the whole soft row a
    // line of 26 px down.
    struct Case
    {
        int id;
        QRect expected;
    };
    const Case cases[] = {
        {1413, {256, 184, 100, 18}}, // Function stays
        {1414, {213, 211, 30, 14}},  // Count goes a line down
        {1412, {246, 209, 40, 18}},  //
        {1415, {213, 236, 50, 14}},  // the colours a line lower,
        {1418, {266, 234, 100, 18}}, //
        {1416, {213, 261, 20, 14}},  // Off on a line of its own
        {1417, {236, 259, 100, 18}}, //
        {1408, {213, 286, 40, 14}},  // Bin two lines lower
        {1409, {256, 284, 120, 18}}, //
        {1410, {213, 311, 40, 279}}, // the members list too, down to its bottom margin
    };
    for (const Case& c : cases)
        EXPECT_EQ(placed.at(c.id), c.expected) << c.id;
}

TEST_F(QJDialogLayoutTest, NothingIsCapturedBeforeTheTemplateIsSeen)
{
    EXPECT_TRUE(layout.IsCaptured());
    EXPECT_FALSE(QJDialogLayout().IsCaptured());
}

} // namespace
