/*
 * Checks the table of panel models: which names it knows, how many rows each model has and how
 * those rows are labelled. Find returns null for an unknown name, so its result is tested before
 * use wherever the name itself is in question. Row labels are then derived from the parameters it
 * returns.
 */
#include "DymModelTable.h"

#include <gtest/gtest.h>

TEST(DymModelTableTest, SourceRowsStartWithTheLeadingRowsAndNumberTheRestFromOne)
{
    struct Case
    {
        const char* model;
        size_t rows;
        const char* first;
        // Null for a model without leading rows, where leadingRows - 1 would not be a valid index.
        const char* lastLeading;
        const char* firstEntry;
        const char* last;
    };
    const Case cases[] = {
        {"DYM-1602", 320, "DirTake 1", "DirTake 2", "Entry 1", "Entry 318"},
        {"DYM-260", 260, "DirTake 1", "DirTake 4", "Entry 1", "Entry 256"},
        {"DYM-16160", 320, "Entry 1", nullptr, "Entry 1", "Entry 320"},
        {"DYM-30", 90, "Button 1", nullptr, "Button 1", "Button 90"},
    };
    for (const Case& c : cases)
    {
        const DymModelTable::Params* params = DymModelTable::Find(c.model);
        ASSERT_NE(params, nullptr) << c.model;
        const auto labels = DymModelTable::SourceRowLabels(*params);
        ASSERT_EQ(labels.size(), c.rows) << c.model;
        EXPECT_EQ(labels.front(), c.first) << c.model;
        if (c.lastLeading != nullptr)
        {
            EXPECT_EQ(labels[params->leadingRows - 1], c.lastLeading) << c.model;
        }
        // Numbering restarts after the leading rows, so DYM-260 with 4 of them ends at Entry 256,
        // not 260. With none, this is the front label again.
        EXPECT_EQ(labels[params->leadingRows], c.firstEntry) << c.model;
        EXPECT_EQ(labels.back(), c.last) << c.model;
    }
}

TEST(DymModelTableTest, DymFortyHasFortyButtonRowsAndNoEntryRow)
{
    const auto labels = DymModelTable::SourceRowLabels(*DymModelTable::Find("DYM-40"));
    ASSERT_EQ(labels.size(), 40u);
    EXPECT_EQ(labels.front(), "Button 1");
    EXPECT_EQ(labels.back(), "Button 40");
    for (const std::string& label : labels)
        EXPECT_EQ(label.find("Entry"), std::string::npos);
}

TEST(DymModelTableTest, KeypadRowsAreNumberedInUpperCaseHexFromZero)
{
    const auto labels = DymModelTable::KeypadRowLabels(16);
    ASSERT_EQ(labels.size(), 16u);
    EXPECT_EQ(labels[0], "Keypad Button 0");
    EXPECT_EQ(labels[10], "Keypad Button A");
    EXPECT_EQ(labels[15], "Keypad Button F");
    // Destination labels count in decimal from 1, unlike the keypad labels above, which run in hex
    // from 0.
    EXPECT_EQ(DymModelTable::DestinationRowLabels(*DymModelTable::Find("DYM-1610")).back(), "Dest 20");
}

TEST(DymModelTableTest, ModelTextsCompareExactly)
{
    EXPECT_EQ(DymModelTable::Models().size(), 11u);
    // Neither case nor a trailing space is forgiven, so callers must pass the exact model text.
    EXPECT_EQ(DymModelTable::Find("dym-40"), nullptr);
    EXPECT_EQ(DymModelTable::Find("DYM-40 "), nullptr);
    const DymModelTable::Params* be4 = DymModelTable::Find("BE-4");
    ASSERT_NE(be4, nullptr);
    EXPECT_FALSE(be4->passcodeShown);
    EXPECT_FALSE(be4->keypadSections);
    EXPECT_EQ(be4->destCount, 1);
}
