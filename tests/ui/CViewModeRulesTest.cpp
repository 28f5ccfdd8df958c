/*
 * Checks the rules that turn a view mode's name into what the view does: which editor and page
 * serve it, which pointer events it passes on and which grids it shows. The rules are plain
 * lookups by text with no state between calls. A mode without an editor or page gives an empty
 * string, and one without a grid gives an empty list or kGridCount.
 */
#include "CViewModeRules.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(CViewModeRules, TheEditorOfEachMode)
{
    // Several models share the editor of one of their family, as ZEB-128 and ZEB-192 do with
    // ZEB-64. The last entry shows that case counts: "zeb-64" finds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"mainview", ""},         {"JR4-REV-02", ""},
        {"ZEB-QJ32", ""},         {"viewprogdev", ""},
        {"categoryeditor", ""},   {"NO-SUCH", ""},
        {"ZEB-128", "ZEB-64"},    {"ZEB-192", "ZEB-64"},
        {"ZEB-72-2", "ZEB-72"},   {"ZEB-36-2", "ZEB-36"},
        {"DYM-30", "DYM-16160"},  {"BE-4", "DYM-16160"},
        {"KOR-64/8", "KOR-64/8"}, {"srcdesteditor", "srcdesteditor"},
        {"zeb-64", ""},
    };
    for (const auto& [mode, key] : cases)
        EXPECT_EQ(CViewModeRules::EditorKey(mode), key) << mode;
}

TEST(CViewModeRules, PagesOfDialogModesAndModelFamilies)
{
    EXPECT_EQ(CViewModeRules::PageKey("ZEB-QJ80"), "ZEB-QJ32");
    EXPECT_EQ(CViewModeRules::PageKey("JR4-TOV3"), "JR4-REV-02");
    // This mode has a page although the test above finds no editor for it, so the two lookups
    // cannot stand in for each other.
    EXPECT_EQ(CViewModeRules::PageKey("viewprogdev"), "viewprogdev");
    EXPECT_EQ(CViewModeRules::PageKey("mainview"), "");
}

TEST(CViewModeRules, PointerEventsReachOnlyTheListedModels)
{
    // Each event has its own list of models; a model found in one need not be in another.
    EXPECT_TRUE(CViewModeRules::ForwardsDoubleClick("ZEB-48"));
    EXPECT_FALSE(CViewModeRules::ForwardsDoubleClick("ZEB-36"));
    EXPECT_TRUE(CViewModeRules::ForwardsMouseMove("KOR-64/8"));
    EXPECT_FALSE(CViewModeRules::ForwardsMouseMove("ZEB-1"));
    EXPECT_TRUE(CViewModeRules::ForwardsButtonUp("ZEB-QJ16"));
    EXPECT_FALSE(CViewModeRules::ForwardsButtonUp("mainview"));
    EXPECT_FALSE(CViewModeRules::ForwardsButtonUp("srcdesteditor"));
    EXPECT_FALSE(CViewModeRules::ClearsDefaultDestination("KOR-2"));
    EXPECT_TRUE(CViewModeRules::ClearsDefaultDestination("ZEB-1"));
}

TEST(CViewModeRules, GridsShownPerMode)
{
    using G = CWorkingViewGrids;
    EXPECT_TRUE(CViewModeRules::GridsShown("ZEB-64").empty());
    EXPECT_EQ(CViewModeRules::GridsShown("KOR-2"), std::vector<G::Grid>{G::kExcludeSources});
    EXPECT_EQ(CViewModeRules::GridsShown("ZEB-SX"),
              (std::vector<G::Grid>{G::kExcludeSources, G::kExcludeDestinations}));
    EXPECT_EQ(CViewModeRules::GridsShown("DYMD").size(), 4u);
    EXPECT_EQ(CViewModeRules::GridsShown("ZEBDTB"), (std::vector<G::Grid>{G::kDtbSources, G::kDtbDestinations}));
}

TEST(CViewModeRules, PanelGridCallsNameTheGridsOfTheMode)
{
    using G = CWorkingViewGrids;
    // The number picks the side: 0 for sources, 1 for destinations, 2 for the GPIO grid. A side
    // that the mode lacks, or a negative one, gives kGridCount, so callers must check for it
    // before using the answer as a grid.
    const std::tuple<const char*, int, G::Grid> cases[] = {
        {"ZEB-48", 0, G::kZeb48Sources},    {"ZEB-48", 1, G::kGridCount},  {"ZEB-32", 0, G::kZeb32Sources},
        {"ZEBMMA", 1, G::kMmaDestinations}, {"ZEBDTB", 0, G::kDtbSources}, {"ZEB-GPIO", 2, G::kGpio},
        {"ZEB-GPIO", 0, G::kGridCount},     {"ZEB-1", 0, G::kGridCount},   {"ZEB-48", -1, G::kGridCount},
    };
    for (const auto& [mode, side, grid] : cases)
        EXPECT_EQ(CViewModeRules::PanelGrid(mode, side), grid) << mode << " " << side;
}
