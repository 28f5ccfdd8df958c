/*
 * Checks how a journal of source, destination and level edits is replayed on device names. A name
 * walks through the entries in order, is renamed by those that match it, and becomes empty when
 * one removes it. Removals met while a panel is named are also noted for that panel. A separate
 * check on a whole panel text tells beforehand whether the journal could change any name in it.
 */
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

// The order given is the order of replay, and the result depends on it: A to B followed by B to C
// turns A into C, while the reverse order leaves it at B.
CGlobalSrcDstEdit Journal(const std::vector<edit_message>& entries)
{
    CGlobalSrcDstEdit journal;
    for (const edit_message& entry : entries)
        journal.AddEntry(entry);
    return journal;
}

// Values for edit_message::kind, which is a plain int, so they must agree with the numbers the
// journal itself tells apart.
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
    // Trailing blanks are padding only up to eight characters. "CAMX" and "CAMX    " are the same
    // name, but "CAMERA 1 " has nine characters, so its last blank counts and "CAMERA 1" is
    // another name. The tolerance holds for the name passed in; once an entry has renamed it,
    // later entries must match exactly, which is why CAMY is not carried on to CAMZ. A removal
    // ends the walk, or the entry with the empty old name would turn the removed name into Z.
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
        {"a text's name without the list's padding", {Entry(kSrcNamed, "CAMX    ", "CAMY   1")}, "CAMX", "CAMY   1"},
        {"a padded name of an entry typed unpadded", {Entry(kSrcNamed, "CAMX", "CAMY")}, "CAMX    ", "CAMY"},
        {"leading blanks still count", {Entry(kSrcNamed, "CAMX", "CAMY")}, " CAMX", " CAMX"},
        {"a removal of a padded name", {Entry(kSrcGone, "CAMX    ")}, "CAMX", ""},
        {"a longer name keeps its trailing blank", {Entry(kSrcNamed, "CAMERA 1 ", "CAM9")}, "CAMERA 1", "CAMERA 1"},
        {"nor is it removed with the other", {Entry(kSrcGone, "CAMERA 1 ")}, "CAMERA 1", "CAMERA 1"},
        {"a longer name renamed", {Entry(kSrcNamed, "CAMERA 1 ", "CAM9")}, "CAMERA 1 ", "CAM9"},
        {"a name the journal gave follows its entries byte for byte",
         {Entry(kSrcNamed, "CAMX", "CAMY"), Entry(kSrcNamed, "CAMY    ", "CAMZ")},
         "CAMX",
         "CAMY"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Journal(c.entries).ApplySourceEdits(c.name), c.expected) << c.what;
}

TEST(GlobalSrcDstEdit, DestinationNamesUseOnlyDestinationEntries)
{
    // MON 1 is removed as a source and renamed as a destination. As a destination it must end at
    // MON 9, without the source entry for MON 9 taking it on to X.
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

// Each panel's lost devices are noted once, under the name the panel held,
// and only while a panel is named; renames are no loss.
TEST(GlobalSrcDstEdit, RemovalsAreNotedOncePerPanelUnderTheNameItHeld)
{
    CGlobalSrcDstEdit journal =
        Journal({Entry(kSrcNamed, "CAM 1", "CAM 7"), Entry(kSrcGone, "CAM 7"), Entry(kDstGone, "MON 1")});
    // No panel is named yet, so this removal leaves no note.
    journal.ApplySourceEdits("CAM 1");
    journal.NoteRemovalsOf("DESK A");
    // CAM 1 becomes CAM 7 and is then removed, but the note says CAM 1, since that is what the
    // panel shows. VTR 1 is in no entry and gives no note.
    for (const char* held : {"CAM 1", "CAM 1", "VTR 1"})
        journal.ApplySourceEdits(held);
    journal.ApplyDestinationEdits("MON 1");
    journal.NoteRemovalsOf("DESK B");
    journal.ApplySourceEdits("CAM 7");
    // An empty panel name switches the noting off, so the next call adds nothing to DESK B.
    journal.NoteRemovalsOf("");
    journal.ApplySourceEdits("CAM 7");

    std::vector<std::pair<std::string, std::string>> noted;
    for (const CGlobalSrcDstEdit::Removal& removal : journal.NotedRemovals())
        noted.emplace_back(removal.panel, removal.name);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"DESK A", "CAM 1"}, {"DESK A", "MON 1"}, {"DESK B", "CAM 7"}};
    EXPECT_EQ(noted, expected);
    journal.ClearNotedRemovals();
    EXPECT_TRUE(journal.NotedRemovals().empty());
}

// A device a panel held at two places is noted at each, so that the user
// learns every key to set again; a place read twice is noted once, and a
// place-less note (a list that only named it) stays apart from them.
TEST(GlobalSrcDstEdit, ARemovalIsNotedOncePerPlace)
{
    CGlobalSrcDstEdit journal = Journal({Entry(kSrcGone, "CAM 2")});
    journal.NoteRemovalsOf("DESK A");
    for (const char* place : {"key 2", "key 5", "key 2", ""})
        EXPECT_EQ(journal.ApplySourceEdits("CAM 2", place), "");
    // Noted directly by the caller, still under the panel named last, DESK A.
    journal.NoteRemoval("CAM 2", "menu Main, Partition 1, Button 4");

    std::vector<std::string> places;
    for (const CGlobalSrcDstEdit::Removal& removal : journal.NotedRemovals())
        places.push_back(removal.panel + "|" + removal.name + "|" + removal.place);
    const std::vector<std::string> expected = {"DESK A|CAM 2|key 2", "DESK A|CAM 2|key 5", "DESK A|CAM 2|",
                                               "DESK A|CAM 2|menu Main, Partition 1, Button 4"};
    EXPECT_EQ(places, expected);
}

// A panel text that holds none of the old names of the device edits comes
// out of the journal as it went in, so the refresh of the stored panels
// passes it over.
TEST(GlobalSrcDstEdit, MayChangeNamesOfATextHoldingAnOldName)
{
    struct Case
    {
        const char* what;
        edit_message entry;
        const char* text;
        bool expected;
    };
    // True means only that a change is possible. The old name is sought without its trailing
    // blanks, so "CAMERA 1 " is found in "CAMERA 1,C1" although the replay leaves that shorter
    // name alone. An old name of blanks shrinks to an empty text, which every text contains.
    const Case cases[] = {
        {"a renamed source named", Entry(kSrcNamed, "CAM   03", "CAM   33"), "CAM   03,C 03,1", true},
        {"a padded name the text holds unpadded", Entry(kSrcNamed, "CAMX    ", "CAMY"), "CAMX,CX,4", true},
        {"a longer name without its trailing blank", Entry(kSrcNamed, "CAMERA 1 ", "CAM9"), "CAMERA 1,C1", true},
        {"a removed destination named", Entry(kDstGone, "VTR    2"), "VTR    2,V  2", true},
        {"another name", Entry(kSrcNamed, "CAM   03", "CAM   33"), "CAM   02,C 02,1", false},
        {"the new name only", Entry(kSrcNamed, "CAM   03", "CAM   33"), "CAM   33,C 03,1", false},
        {"a blank old name is in every text", Entry(kSrcNamed, "        ", "CAM   33"), "X", true},
        {"a level edit", Entry(kLevel, "CAM   03", "CAM   33"), "CAM   03", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Journal({test.entry}).MayChangeNamesIn(test.text), test.expected) << test.what;
}
