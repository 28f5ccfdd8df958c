#include "CGlobalSrcDstEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
edit_message Entry(int kind, const std::string& oldName, const std::string& newName = "")
{
    edit_message entry;
    entry.kind = kind;
    entry.oldName = oldName;
    entry.newName = newName;
    return entry;
}

CGlobalSrcDstEdit Journal(const std::vector<edit_message>& entries)
{
    CGlobalSrcDstEdit journal;
    for (const edit_message& entry : entries)
        journal.AddEntry(entry);
    return journal;
}

enum
{
    kSrcGone = 1,
    kSrcNamed = 2,
    kDstGone = 4,
    kDstNamed = 5,
    kLevel = 7
};
} // namespace

TEST(GlobalSrcDstEdit, SourceNamesFollowTheJournalInOrder)
{
    struct Case
    {
        const char* what;
        std::vector<edit_message> entries;
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"empty journal", {}, "CAM 1", "CAM 1"},
        {"no matching entry", {Entry(kSrcNamed, "CAM 2", "CAM 3")}, "CAM 1", "CAM 1"},
        {"chain", {Entry(kSrcNamed, "A", "B"), Entry(kSrcNamed, "B", "C")}, "A", "C"},
        {"chain out of order", {Entry(kSrcNamed, "B", "C"), Entry(kSrcNamed, "A", "B")}, "A", "B"},
        {"renamed then removed", {Entry(kSrcNamed, "A", "B"), Entry(kSrcGone, "B")}, "A", ""},
        {"removed stops the walk", {Entry(kSrcGone, "A"), Entry(kSrcNamed, "", "Z")}, "A", ""},
        {"destination entries pass over", {Entry(kDstNamed, "A", "B"), Entry(kDstGone, "A")}, "A", "A"},
        {"level entries pass over", {Entry(kLevel, "A", "B")}, "A", "A"},
        {"exact bytes", {Entry(kSrcNamed, "a", "B")}, "A", "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Journal(c.entries).ApplySourceEdits(c.name), c.expected) << c.what;
}

TEST(GlobalSrcDstEdit, DestinationNamesUseOnlyDestinationEntries)
{
    const CGlobalSrcDstEdit journal = Journal({Entry(kSrcGone, "MON 1"), Entry(kDstNamed, "MON 1", "MON 9"),
                                               Entry(kSrcNamed, "MON 9", "X"), Entry(kDstGone, "MON 2")});
    EXPECT_EQ(journal.ApplyDestinationEdits("MON 1"), "MON 9");
    EXPECT_EQ(journal.ApplyDestinationEdits("MON 2"), "");
    EXPECT_EQ(journal.ApplySourceEdits("MON 1"), "");
}

TEST(GlobalSrcDstEdit, RemoveAllEmptiesTheJournal)
{
    CGlobalSrcDstEdit journal = Journal({Entry(kSrcGone, "A")});
    journal.RemoveAll();
    EXPECT_TRUE(journal.Entries().empty());
    EXPECT_EQ(journal.ApplySourceEdits("A"), "A");
}
