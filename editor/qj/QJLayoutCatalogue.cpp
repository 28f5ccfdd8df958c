/*
 * Builds the table of key layouts for three panel models and hands it out as one shared, read-only
 * list. Small makers fill in a partition's colour and navigation flag, NavBlock() and Join()
 * supply runs that several layouts have in common, and Build() puts the pieces together on the
 * first call of Layouts(). Within a layout the runs go up from key 0 without a gap, to key 37 or,
 * on the QJ80, to key 79. A partition's key count equals the number of keys its runs give it, so a
 * change to a run may need the counts changed as well.
 */
#include "QJLayoutCatalogue.h"

namespace QJLayoutCatalogue
{
namespace
{
// Layouts keep only a pointer to these texts, as they do for the layout and partition names, so
// each must live as long as the program. Compare the model by its characters, not by its pointer.
const char* const kQJ32 = "ZEB-QJ32";
const char* const kQJ80 = "ZEB-QJ80";
const char* const kQJ16 = "ZEB-QJ16";

// The index given to a maker has to be the partition's place in the layout's list, because the
// partition column of the runs refers to it.
Partition Green(int index, const char* name, int keys)
{
    return {index, name, 200, 255, 200, false, keys};
}
Partition Yellow(int index, const char* name, int keys)
{
    return {index, name, 255, 255, 0, false, keys};
}
Partition Blue(int index, const char* name, int keys)
{
    return {index, name, 125, 158, 192, false, keys};
}
Partition Orange(int index, const char* name, int keys)
{
    return {index, name, 255, 128, 0, false, keys};
}
// Navigation partitions of the normal layouts: the flag is true, and their keys carry 15 in the
// lpanel column where other assigned keys carry 0.
Partition Nav(int index, const char* name, int keys)
{
    return {index, name, 255, 0, 0, true, keys};
}
// Same colour as Nav() but with the flag false. It serves the first partition of the nav panel
// layouts, whose keys also carry lpanel 15.
Partition Red(int index, const char* name, int keys)
{
    return {index, name, 255, 0, 0, false, keys};
}
// Takes the remaining keys of a nav panel layout. The flag is true here although the keys carry
// lpanel 0, so flag and lpanel do not follow from each other.
Partition Grey(int index, const char* name, int keys)
{
    return {index, name, 192, 192, 192, true, keys};
}

// The navigation block of the 38-key panels, on partition p.
std::vector<Run> NavBlock(int p)
{
    // Buttons run on from the key number while logical buttons restart at 0: key 34 gets button
    // 34, logical button 2 and region index 2. Key 37 is a run of its own because it opens region
    // 1 at index 0, though its logical button 5 continues the count. The region does not depend on
    // p.
    return {{32, 36, p, 32, 15, 0, 0, 0}, {37, 37, p, 37, 15, 5, 1, 0}};
}

// Takes the first list by value so that it can be extended and returned. The order of the
// arguments matters: the navigation keys 32 to 37 have to come after the runs up to key 31.
std::vector<Run> Join(std::vector<Run> runs, const std::vector<Run>& more)
{
    runs.insert(runs.end(), more.begin(), more.end());
    return runs;
}

// Shared by the QJ32 and QJ16 nav panels, so an edit changes both. Only keys 32 to 36 get buttons,
// counted from 1: key 32 has button 1 and key 36 button 5. The other 33 keys hold -1 for button
// and region index over the whole run, but their logical button still equals the key number.
const std::vector<Run> kNavPanel38 = {
    {0, 31, 1, -1, 0, 0, 1, -1}, {32, 36, 0, 1, 15, 0, 0, 0}, {37, 37, 1, -1, 0, 37, 1, -1}};
// Every column starts at 0, so key, button, logical button and region index are the same number.
// Two QJ80 layouts use it and differ in number, name, colour and the existing flag.
const std::vector<Run> kSingle80 = {{0, 79, 0, 0, 0, 0, 0, 0}};

// A layout's number is not unique by itself: 4 occurs for two models and 8 for all three. Number
// and model together name one entry. The list is not sorted by number either, and since header ids
// follow its order, an entry put in the middle would shift the ids of those after it.
std::vector<Layout> Build()
{
    // Region indexes follow the partition's rows, not the key numbers. In the QJ32 "Single" layout
    // keys 0-15 take 0-15, keys 32-34 continue with 16-18, keys 16-31 take 19-34 and keys 35-37
    // take 35-37: two rows of 19. In the two QJ16 layouts with a 16-key grid, keys 8-15 take
    // buttons 16-23, and keys 16-31 have partition -1, so they belong to none and are left out of
    // the key counts: 16 + 6 + 16 = 38.
    return {
        {false,
         1,
         kQJ32,
         "16x2 and NAV",
         {Green(0, "Partition 1 (16x2)", 32), Nav(1, "Partition NAV", 6)},
         Join({{0, 31, 0, 0, 0, 0, 0, 0}}, NavBlock(1))},
        {false,
         2,
         kQJ32,
         "16x1, 16x1 and NAV",
         {Green(0, "Partition 1 (16x1)", 16), Yellow(1, "Partition 2 (16x1)", 16), Nav(2, "Partition NAV", 6)},
         Join({{0, 15, 0, 0, 0, 0, 0, 0}, {16, 31, 1, 16, 0, 16, 1, 0}}, NavBlock(2))},
        {false,
         3,
         kQJ32,
         "8x2, 8x2 and NAV",
         {Green(0, "Partition 1 (8x2)", 16), Blue(1, "Partition 2 (8x2)", 16), Nav(2, "Partition NAV", 6)},
         Join({{0, 7, 0, 0, 0, 0, 0, 0},
               {8, 15, 1, 8, 0, 8, 1, 0},
               {16, 23, 0, 16, 0, 16, 0, 8},
               {24, 31, 1, 24, 0, 24, 1, 8}},
              NavBlock(2))},
        {true, 4, kQJ32, "Existing", {Blue(0, "Partition 1", 38)}, {{0, 37, 0, 0, 0, 0, 0, 0}}},
        {false,
         5,
         kQJ32,
         "Single",
         {Orange(0, "Partition 1", 38)},
         {{0, 15, 0, 0, 0, 0, 0, 0},
          {16, 31, 0, 16, 0, 16, 0, 19},
          {32, 34, 0, 32, 0, 32, 0, 16},
          {35, 37, 0, 35, 0, 35, 0, 35}}},
        {false,
         6,
         kQJ32,
         "7x2,1x2, 7x2,1x2 and NAV",
         {Green(0, "Partition 1 (7x2)", 14), Yellow(1, "Partition 2 (1x2))", 2), Blue(2, "Partition 3 (7x2)", 14),
          Orange(3, "Partition 4 (1x2)", 2), Nav(4, "Partition NAV", 6)},
         Join({{0, 6, 0, 0, 0, 0, 0, 0},
               {7, 7, 1, 7, 0, 7, 1, 0},
               {8, 14, 2, 8, 0, 8, 2, 0},
               {15, 15, 3, 15, 0, 15, 3, 0},
               {16, 22, 0, 16, 0, 16, 0, 7},
               {23, 23, 1, 23, 0, 23, 1, 1},
               {24, 30, 2, 24, 0, 24, 2, 7},
               {31, 31, 3, 31, 0, 31, 3, 1}},
              NavBlock(4))},
        {false,
         7,
         kQJ32,
         "18x2 Page Up/Down",
         {Blue(0, "Partition 1 (18x2)", 36), Orange(1, "Partition 2 (1x2)", 2)},
         {{0, 15, 0, 0, 0, 0, 0, 0},
          {16, 31, 0, 16, 0, 16, 0, 18},
          {32, 33, 0, 32, 0, 32, 0, 16},
          {34, 34, 1, 34, 0, 34, 1, 0},
          {35, 36, 0, 35, 0, 35, 0, 34},
          {37, 37, 1, 37, 0, 37, 1, 1}}},
        {false,
         8,
         kQJ32,
         "Nav Panel",
         {Red(0, "LMENU_NAV-PANEL_R0", 5), Grey(1, "LMENU_NAV-PANEL_R1", 33)},
         kNavPanel38},
        {false,
         9,
         kQJ32,
         "1x2, 18x2 Left",
         {Orange(0, "Partition 1 (1x2)", 2), Blue(1, "Partition 2 (18x2)", 36)},
         {{0, 0, 0, 0, 0, 0, 0, 0},
          {1, 15, 1, 1, 0, 1, 1, 0},
          {16, 16, 0, 16, 0, 16, 0, 1},
          {17, 31, 1, 17, 0, 17, 1, 18},
          {32, 34, 1, 32, 0, 32, 1, 15},
          {35, 37, 1, 35, 0, 35, 1, 33}}},
        {false,
         10,
         kQJ32,
         "2x2, 17x2 Left",
         {Orange(0, "Partition 1 (2x2)", 4), Blue(1, "Partition 2 (17x2)", 34)},
         {{0, 1, 0, 0, 0, 0, 0, 0},
          {2, 15, 1, 2, 0, 2, 1, 0},
          {16, 17, 0, 16, 0, 16, 0, 2},
          {18, 31, 1, 18, 0, 18, 1, 17},
          {32, 34, 1, 32, 0, 32, 1, 14},
          {35, 37, 1, 35, 0, 35, 1, 31}}},
        {false,
         15,
         kQJ32,
         "6x2,2x2, 6x2,2x2 and NAV",
         {Green(0, "Partition 1 (6x2)", 12), Yellow(1, "Partition 2 (2x2))", 4), Blue(2, "Partition 3 (6x2)", 12),
          Orange(3, "Partition 4 (2x2)", 4), Nav(4, "Partition NAV", 6)},
         Join({{0, 5, 0, 0, 0, 0, 0, 0},
               {6, 7, 1, 6, 0, 6, 1, 0},
               {8, 13, 2, 8, 0, 8, 2, 0},
               {14, 15, 3, 14, 0, 14, 3, 0},
               {16, 21, 0, 16, 0, 16, 0, 6},
               {22, 23, 1, 22, 0, 22, 1, 2},
               {24, 29, 2, 24, 0, 24, 2, 6},
               {30, 31, 3, 30, 0, 30, 3, 2}},
              NavBlock(4))},
        {false,
         16,
         kQJ32,
         "15x2 and NAV2",
         {Green(0, "Partition 1 (15x2)", 30), Nav(1, "Partition NAV2", 8)},
         {{0, 14, 0, 0, 0, 0, 0, 0},
          {15, 15, 1, 15, 15, 0, 0, 0},
          {16, 30, 0, 16, 0, 15, 0, 15},
          {31, 31, 1, 31, 15, 4, 0, 4},
          {32, 34, 1, 32, 15, 1, 0, 1},
          {35, 37, 1, 35, 15, 5, 0, 5}}},
        {false,
         17,
         kQJ32,
         "Nav2 Panel",
         {Red(0, "LMENU_NAV2-PANEL_R0", 8), Grey(1, "LMENU_NAV2-PANEL_R1", 30)},
         {{0, 14, 1, 0, 0, -1, 0, -1},
          {15, 15, 0, 15, 15, 0, 0, 0},
          {16, 30, 1, 16, 0, -1, 0, -1},
          {31, 31, 0, 31, 15, 4, 0, 4},
          {32, 34, 0, 32, 15, 1, 0, 1},
          {35, 37, 0, 35, 15, 5, 0, 5}}},
        {false,
         11,
         kQJ80,
         "18x4 and NAV",
         {Green(0, "Partition 1 (18x4)", 72), Nav(1, "Partition NAV", 8)},
         {{0, 17, 0, 0, 0, 0, 0, 0},
          {18, 19, 1, 18, 15, 0, 0, 0},
          {20, 37, 0, 20, 0, 18, 0, 18},
          {38, 39, 1, 38, 15, 2, 0, 2},
          {40, 57, 0, 40, 0, 36, 0, 36},
          {58, 59, 1, 58, 15, 4, 0, 4},
          {60, 77, 0, 60, 0, 54, 0, 54},
          {78, 78, 1, 78, 15, 6, 0, 6},
          {79, 79, 1, 79, 15, 7, 1, 0}}},
        {false,
         12,
         kQJ80,
         "18x2, 18x2 and NAV",
         {Green(0, "Partition 1 (18x2)", 36), Yellow(1, "Partition 2 (18x2)", 36), Nav(2, "Partition NAV", 8)},
         {{0, 17, 0, 0, 0, 0, 0, 0},
          {18, 19, 2, 18, 15, 0, 0, 0},
          {20, 37, 0, 20, 0, 18, 0, 18},
          {38, 39, 2, 38, 15, 2, 0, 2},
          {40, 57, 1, 40, 0, 36, 1, 0},
          {58, 59, 2, 58, 15, 4, 0, 4},
          {60, 77, 1, 60, 0, 54, 1, 18},
          {78, 78, 2, 78, 15, 6, 0, 6},
          {79, 79, 2, 79, 15, 7, 1, 0}}},
        {false,
         13,
         kQJ80,
         "9x4, 9x4 and NAV",
         {Green(0, "Partition 1 (9x4)", 36), Yellow(1, "Partition 2 (9x4)", 36), Nav(2, "Partition NAV", 8)},
         {{0, 8, 0, 0, 0, 0, 0, 0},
          {9, 17, 1, 9, 0, 9, 1, 0},
          {18, 19, 2, 18, 15, 0, 0, 0},
          {20, 28, 0, 20, 0, 18, 0, 9},
          {29, 37, 1, 29, 0, 27, 1, 9},
          {38, 39, 2, 38, 15, 2, 0, 2},
          {40, 48, 0, 40, 0, 36, 0, 18},
          {49, 57, 1, 49, 0, 45, 1, 18},
          {58, 59, 2, 58, 15, 4, 0, 4},
          {60, 68, 0, 60, 0, 54, 0, 27},
          {69, 77, 1, 69, 0, 63, 1, 27},
          {78, 78, 2, 78, 15, 6, 0, 6},
          {79, 79, 2, 79, 15, 7, 1, 0}}},
        {false,
         8,
         kQJ80,
         "Nav Panel",
         {Red(0, "LMENU_NAV-PANEL_R0", 7), Grey(1, "LMENU_NAV-PANEL_R1", 73)},
         {{0, 17, 1, -1, 0, 0, 1, -1},
          {18, 19, 0, 18, 15, 0, 0, 0},
          {20, 37, 1, -1, 0, 20, 1, -1},
          {38, 39, 0, 38, 15, 2, 0, 2},
          {40, 57, 1, -1, 0, 40, 1, -1},
          {58, 59, 0, 58, 15, 4, 0, 4},
          {60, 77, 1, -1, 0, 60, 1, -1},
          {78, 78, 0, 78, 15, 6, 0, 6},
          {79, 79, 1, -1, 0, 79, 1, -1}}},
        {false, 14, kQJ80, "Single", {Orange(0, "Partition 1", 80)}, kSingle80},
        {true, 4, kQJ80, "Existing", {Blue(0, "Partition 1", 80)}, kSingle80},
        {false,
         8,
         kQJ16,
         "Nav Panel",
         {Red(0, "LMENU_NAV-PANEL_R0", 5), Grey(1, "LMENU_NAV-PANEL_R1", 33)},
         kNavPanel38},
        {false,
         18,
         kQJ16,
         "16x1 and NAV",
         {Green(0, "Partition 1 (16x1)", 16), Nav(1, "Partition NAV", 6)},
         Join({{0, 7, 0, 0, 0, 0, 0, 0}, {8, 15, 0, 16, 0, 8, 0, 8}, {16, 31, -1, 16, -1, -1, -1, -1}}, NavBlock(1))},
        {false,
         19,
         kQJ16,
         "8x1, 8x1 and NAV",
         {Green(0, "Partition 1 (8x1)", 8), Blue(1, "Partition 2 (8x1)", 8), Nav(2, "Partition NAV", 6)},
         Join({{0, 7, 0, 0, 0, 0, 0, 0}, {8, 15, 1, 16, 0, 8, 1, 0}, {16, 31, -1, 16, -1, -1, -1, -1}}, NavBlock(2))},
    };
}
} // namespace

const std::vector<Layout>& Layouts()
{
    // Built once, on the first call; C++ makes this initialisation thread-safe. The reference and
    // the pointers into the list stay valid until the program ends.
    static const std::vector<Layout> layouts = Build();
    return layouts;
}

} // namespace QJLayoutCatalogue
