/*
 * Checks how a panel face lays out its keys for a model and width, finds the key under a point,
 * folds a row selection into one page and paints the selected keys. Build comes first, since it
 * makes the keys that ShowLayout then ties to partitions and that HitTest and Paint work on. The
 * painting test runs the whole path, from layout through FoldRows to the pixels of an image.
 */
#include "QJPanelFace.h"

#include "CCfgLayout.h"
#include "PaintingApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

struct KeyPlace
{
    int key;
    int row;
    int column;
};

TEST(QJPanelFaceTest, Qj32KeysRunInTwoRowsSplitByTheGapColumnsWithTheRightBlockNumberedFrom32And35)
{
    QJPanelFace face;
    face.Build("ZEB-QJ32", 210);
    // Two rows of 21 columns, less gap columns 8 and 17, leave 2 * 19 = 38 keys.
    ASSERT_EQ(face.KeyCount(), 38);
    const KeyPlace places[] = {{0, 0, 0},  {7, 0, 7},  {8, 0, 9},  {15, 0, 16}, {32, 0, 18}, {34, 0, 20},
                               {16, 1, 0}, {23, 1, 7}, {24, 1, 9}, {31, 1, 16}, {35, 1, 18}, {37, 1, 20}};
    for (const KeyPlace& place : places)
    {
        SCOPED_TRACE(place.key);
        const PhysButton& key = face.Keys()[static_cast<size_t>(place.key)];
        EXPECT_EQ(key.row, place.row);
        EXPECT_EQ(key.column, place.column);
        // A width of 210 over 21 columns gives cells of 10, and the key starts 4 inside its cell
        // on the left and top. Key 15 in column 16 thus spans 164 to 170.
        EXPECT_EQ(key.left, place.column * 10 + 4);
        EXPECT_EQ(key.top, place.row * 10 + 4);
        EXPECT_EQ(key.right, (place.column + 1) * 10);
        EXPECT_EQ(key.bottom, (place.row + 1) * 10);
    }
    for (const int gap : {8, 17})
        for (const PhysButton& key : face.Keys())
            EXPECT_NE(key.column, gap);
}

TEST(QJPanelFaceTest, Qj80HasFourRowsOfTwentyHalfAsHighAsWide)
{
    QJPanelFace face;
    face.Build("ZEB-QJ80", 200);
    ASSERT_EQ(face.KeyCount(), 80);
    // With 20 keys to a row, key 47 is 2 * 20 + 7, so row 2, column 7. Cells are 200 / 20 = 10
    // wide but only 5 high.
    const PhysButton& key = face.Keys()[47];
    EXPECT_EQ(key.row, 2);
    EXPECT_EQ(key.column, 7);
    EXPECT_EQ(key.top, 2 * 5 + 4);
    EXPECT_EQ(key.bottom, 3 * 5);
}

TEST(QJPanelFaceTest, OtherModelHasNoFaceAndNoHits)
{
    QJPanelFace face;
    face.Build("ZEB-48", 210);
    EXPECT_EQ(face.HitTest(QPoint(6, 6)), -1);
    face.Build("ZEB-QJ16", 210);
    EXPECT_EQ(face.HitTest(QPoint(6, 6)), 0);
    // Column 2 of the second row: 16 keys in the row above plus 2 gives key 18. The next point
    // lies in gap column 8 and hits nothing.
    EXPECT_EQ(face.HitTest(QPoint(2 * 10 + 6, 16)), 18);
    EXPECT_EQ(face.HitTest(QPoint(8 * 10 + 6, 6)), -1);
}

TEST(QJPanelFaceTest, SelectionBeyondTheFirstPageFoldsBackByWholePages)
{
    struct Case
    {
        int first, last, keys, foldedFirst, foldedLast;
    };
    // The first row decides how many whole pages come off both ends. For 16..17 with 8 keys that
    // is one page, giving 8..9, so the last row may pass the page end. Zero keys leaves the range
    // as it is, with no division by zero.
    const Case cases[] = {{9, 12, 8, 1, 4}, {16, 17, 8, 8, 9}, {3, 5, 8, 3, 5}, {20, 22, 16, 4, 6}, {9, 12, 0, 9, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(QJPanelFace::FoldRows(c.first, c.last, c.keys), std::make_pair(c.foldedFirst, c.foldedLast))
            << c.first << ".." << c.last << " of " << c.keys;
}

// Partition 0 holds keys 0-7, partition 1 keys 16-23; everything else none.
CCfgLayout TwoEightKeyPartitions()
{
    CCfgLayout layout;
    layout.SetModel("ZEB-QJ32");
    layout.SetPartition(0, true, "A", 0x00FF00, false);
    layout.SetPartition(1, true, "B", 0x00FFFF, false);
    for (int key = 0; key < 8; ++key)
    {
        layout.SetKeyPartition(key, 0);
        layout.mapEntries[static_cast<size_t>(key)].regionIndex = key;
        layout.SetKeyPartition(16 + key, 1);
        layout.mapEntries[static_cast<size_t>(16 + key)].regionIndex = key;
    }
    return layout;
}

TEST(QJPanelFaceTest, RowsNineToTwelveOfAnEightKeyPartitionOutlineItsKeysOneToFour)
{
    QJPanelFace face;
    face.Build("ZEB-QJ32", 420);
    face.ShowLayout(TwoEightKeyPartitions());
    EXPECT_EQ(face.Keys()[3].keyNumber, 4);
    EXPECT_EQ(face.Keys()[20].partition, 1);
    EXPECT_EQ(face.Keys()[10].partition, -1);

    // Qt needs a GUI application object before fonts can be used, so it is made ahead of the
    // painter.
    EnsureGuiApplication();
    QImage image(440, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto [first, last] = QJPanelFace::FoldRows(9, 12, 8);
    face.Paint(painter, QRect(0, 0, 420, 50), 0, first, last, 2);
    // Ends the painting before the pixels are read back from the image.
    painter.end();

    const QColor outline(0, 0, 255);
    for (int key = 0; key < 8; ++key)
    {
        const PhysButton& button = face.Keys()[static_cast<size_t>(key)];
        // Samples a point just inside the left edge of the key. Rows 9 to 12 fold to 1 to 4, which
        // are keys 0 to 3, so keys 4 to 7 must not show the outline colour.
        EXPECT_EQ(image.pixelColor(button.left + 1, button.top + 8) == outline, key < 4) << "key " << key;
    }
    // Key 17 is the second key of partition 1, so it would be outlined too if the row range were
    // applied without regard to the partition.
    const PhysButton& other = face.Keys()[17];
    EXPECT_NE(image.pixelColor(other.left + 1, other.top + 8), outline);
}

} // namespace
