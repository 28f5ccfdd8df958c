/*
 * Checks the choice of a template panel: which panels are offered for a model, which entry is
 * selected at first and what a choice changes. The arguments carry the catalogue in and the chosen
 * template out, and None is an ordinary entry of the list that stands for no template.
 */
#include "TemplatePanelChoice.h"

#include <gtest/gtest.h>

namespace
{

TemplatePanelSelectArgs Args(const std::string& model, const std::string& panel)
{
    TemplatePanelSelectArgs args;
    args.editorModel = model;
    args.panelName = panel;
    // The catalogue mixes models, letter cases and a router, so that a listing has something to
    // leave out and to sort.
    args.catalogue = {{"STUDIO", "ZEB-48"}, {"edit$", "ZEB-48"},  {"MCR", "ZEB-48"},
                      {"BIG", "ZEB-128"},   {"WALL", "ZEB-64"},   {"HUGE", "ZEB-192"},
                      {"DESK", "ZEB-32"},   {"anchor", "ZEB-48"}, {"ROUTER", "JR4-REV-02"}};
    return args;
}

} // namespace

TEST(TemplatePanelChoice, ListsTheOtherPanelsOfTheModelAndNone)
{
    const struct
    {
        const char* model;
        const char* panel;
        std::vector<std::string> entries;
    } cases[] = {
        {"ZEB-48", "STUDIO", {"anchor", "MCR", "None"}},
        {"ZEB-128", "BIG", {"HUGE", "None", "WALL"}},
        {"ZEB-64", "OTHER", {"BIG", "HUGE", "None", "WALL"}},
        {"ZEB-32", "DESK", {"None"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemplatePanelChoice::Entries(Args(c.model, c.panel)), c.entries) << c.model;
}

TEST(TemplatePanelChoice, SelectsTheCurrentTemplateOrNone)
{
    const std::vector<std::string> entries{"anchor", "MCR", "MCR 2", "None"};
    // An empty template name selects None, here at index 3. A name that is no longer listed gives
    // -1, so nothing is selected.
    EXPECT_EQ(TemplatePanelChoice::InitialSelection(entries, ""), 3);
    EXPECT_EQ(TemplatePanelChoice::InitialSelection(entries, "MCR"), 1);
    EXPECT_EQ(TemplatePanelChoice::InitialSelection(entries, "GONE"), -1);
}

TEST(TemplatePanelChoice, NoneEmptiesTheTemplate)
{
    TemplatePanelSelectArgs args = Args("ZEB-48", "STUDIO");
    args.templateName = "MCR";
    TemplatePanelChoice::Choose(args, "None");
    EXPECT_EQ(args.templateName, "");
    EXPECT_TRUE(args.noneChosen);
    // A second choice on the same arguments shows that picking a panel also takes back the None
    // flag.
    TemplatePanelChoice::Choose(args, "anchor");
    EXPECT_EQ(args.templateName, "anchor");
    EXPECT_FALSE(args.noneChosen);
}
