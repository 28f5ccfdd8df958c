/*
 * Checks the three-way comparison of group rows by column and direction, and the case-blind text
 * comparison beneath it.
 */
#include "CompareGroupRows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Row
{
    int id;
    std::string name;
    int extensionSize;
};
} // namespace

TEST(CompareGroupRows, AnswersPerColumnAndReverses)
{
    const Row cam{3, "cam", 5};
    const Row vtr{1, "VTR", 5};
    const Row camUpper{7, "CAM", 2};
    struct Case
    {
        Row first;
        Row second;
        int column;
        int sign;
    };
    // Equal numbers answer -1, not 0: cam against itself in column 0, and cam against vtr in
    // column 2, where both hold 5. Only equal text gives 0.
    const Case cases[] = {
        {cam, vtr, 0, 1},      {vtr, cam, 0, -1},
        {cam, cam, 0, -1},     {cam, vtr, 1, -1},
        {vtr, cam, 1, 1},      {cam, camUpper, 1, 0},
        {cam, camUpper, 2, 1}, {camUpper, cam, 2, -1},
        {cam, vtr, 2, -1},     {Row{0, "CAMERA", 0}, camUpper, 1, 1},
    };
    for (const Case& c : cases)
    {
        const int ascending = CompareGroupRows(c.first, c.second, c.column, false);
        const int descending = CompareGroupRows(c.first, c.second, c.column, true);
        EXPECT_EQ((ascending > 0) - (ascending < 0), c.sign) << c.first.name << " " << c.column;
        EXPECT_EQ(descending, -ascending);
    }
}

TEST(CompareGroupRows, BytesAboveSevenBitsCompareUnsigned)
{
    // Byte 0xE9 is 233 unsigned and sorts after 'z' (122); as a signed char it would be -23 and
    // sort before it.
    EXPECT_GT(CompareTextNoCase("\xE9", "z"), 0);
    EXPECT_EQ(CompareTextNoCase("\xC9", "\xC9"), 0);
}
