/*
 * Checks the choices that QJAttributeLists offers for a function: their texts, their order and the
 * data value behind each. Fixed builds a list from function and sub value, with level names taken
 * from the controller if there is one. SelectedValue picks the value to select, and Salvos reads
 * the controller's salvo buffers.
 */
#include "QJAttributeLists.h"

#include "CJR4Editor.h"

#include <gtest/gtest.h>

namespace
{

using Item = QJAttributeLists::Item;

// Level 2 of the controller lands at position 1 with data 1, as the data counts from 0. A null
// controller still gives all 16 items.
TEST(QJAttributeListsTest, LevelsAreNamedByTheControllerOrNumbered)
{
    CJR4Editor controller;
    controller.AddLevel({2, "AUDIO", "AES Audio", 0, "0", "", -1});
    const QJAttributeLists::FixedList list = QJAttributeLists::Fixed(3, 0, &controller);
    EXPECT_EQ(list.title, "Level");
    ASSERT_EQ(list.items.size(), 16u);
    EXPECT_EQ(list.items[0], (Item{"[Level 1]", 0}));
    EXPECT_EQ(list.items[1], (Item{"AUDIO", 1}));
    EXPECT_EQ(list.items[15], (Item{"[Level 16]", 15}));
    EXPECT_EQ(QJAttributeLists::Fixed(42, 0, nullptr).items.size(), 16u);
}

TEST(QJAttributeListsTest, FixedListsKeepTheirOrderAndData)
{
    const auto audio = QJAttributeLists::Fixed(13, 0, nullptr);
    EXPECT_EQ(audio.title, "Source");
    ASSERT_EQ(audio.items.size(), 19u);
    EXPECT_EQ(audio.items[15], (Item{"Source 16", 15}));
    // The data need not equal the position: this item sits at 18 but carries -1.
    EXPECT_EQ(audio.items[18], (Item{"Ins to Outs", -1}));
    EXPECT_EQ(QJAttributeLists::Fixed(12, 0, nullptr).items[0], (Item{"Slot 1", 0}));
    const auto ganged = QJAttributeLists::Fixed(27, 0, nullptr);
    EXPECT_EQ(ganged.title, "Ganged Take Mode");
    EXPECT_EQ(ganged.items.back(), (Item{"Toggle", 6}));
    EXPECT_EQ(QJAttributeLists::Fixed(29, 0, nullptr).items[5], (Item{"Protect/Clear Toggle", 5}));
    EXPECT_EQ(QJAttributeLists::Fixed(14, 4, nullptr).items[1], (Item{"Panel Name (Part 2)", 1}));
    EXPECT_TRUE(QJAttributeLists::Fixed(14, 1, nullptr).items.empty());
}

TEST(QJAttributeListsTest, PanelNameSelectsItsPartAndReadsMinusOneAsTheFirst)
{
    // For function 14 with sub value 4 the fourth argument counts, with -1 read as 0; function 3
    // takes the third, 9.
    EXPECT_EQ(QJAttributeLists::SelectedValue(14, 4, 9, -1), 0);
    EXPECT_EQ(QJAttributeLists::SelectedValue(14, 4, 9, 1), 1);
    EXPECT_EQ(QJAttributeLists::SelectedValue(3, 0, 9, 1), 9);
}

// Salvo 7 has only a source and is left out. Salvo 127 is listed with destination 0, so 0 counts
// as a real destination, and a single step is enough.
TEST(QJAttributeListsTest, OnlySalvosWithADestinationAreListed)
{
    CJR4Editor controller;
    controller.SalvoBuffers().Step(0, 5).destination = 2;
    controller.SalvoBuffers().Step(7, 0).source = 3;
    controller.SalvoBuffers().Step(127, 127).destination = 0;
    const std::vector<Item> expected = {{"Salvo # 0", 0}, {"Salvo # 127", 127}};
    EXPECT_EQ(QJAttributeLists::Salvos(controller), expected);
    EXPECT_EQ(QJAttributeLists::Fonts()[3], (Item{"FONT_18x28 (1 lines/3 chars)", 5}));
}

} // namespace
