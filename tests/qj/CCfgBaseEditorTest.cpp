/*
 * Checks the id pool, the session keys and the reading of stored objects that the base editor
 * offers. A pool needs SetRange and then MarkAllFree before it hands out ids; AllocId, ClaimId,
 * TakeId and ReleaseId then work on that shared state. The last test links an editor to a real
 * store in a temporary folder, where an edit copy lies beside the stored object under its session
 * key.
 */
#include "CCfgBaseEditor.h"
#include "CQvlDataStore.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

namespace
{
CCfgBaseEditor PanelPool()
{
    CCfgBaseEditor pool;
    pool.SetRange(2000, 65000);
    pool.MarkAllFree();
    return pool;
}
} // namespace

TEST(CCfgBaseEditor, IdsComeLowestFirstAndReleasedOnesOnlyWhenNoneIsFree)
{
    CCfgBaseEditor pool = PanelPool();
    EXPECT_EQ(pool.AllocId(), 2000);
    EXPECT_EQ(pool.AllocId(), 2001);
    pool.ReleaseId(2000);
    EXPECT_TRUE(pool.IsReleased(2000));
    EXPECT_EQ(pool.AllocId(), 2002);

    CCfgBaseEditor small;
    // The upper bound is not part of the range: 10 to 13 gives the three ids 10, 11 and 12.
    small.SetRange(10, 13);
    small.MarkAllFree();
    EXPECT_EQ(small.AllocId(), 10);
    EXPECT_EQ(small.AllocId(), 11);
    EXPECT_EQ(small.AllocId(), 12);
    small.ReleaseId(11);
    // Id 11 comes back only now, when no id is left that was never used. In the larger pool above,
    // the released 2000 was passed over for 2002.
    EXPECT_EQ(small.AllocId(), 11);
    EXPECT_EQ(small.AllocId(), -1) << "an exhausted pool hands out nothing";
}

TEST(CCfgBaseEditor, OutOfRangeIdsAreIgnored)
{
    CCfgBaseEditor pool = PanelPool();
    // These are the values just below and just above the range, and the usual "no id" value. Each
    // call hands the id back and changes nothing, so the first free id is still 2000.
    for (int id : {1999, 65000, -1})
    {
        EXPECT_EQ(pool.ReleaseId(id), id);
        EXPECT_FALSE(pool.IsReleased(id));
        EXPECT_EQ(pool.TakeId(id), id);
    }
    EXPECT_EQ(pool.AllocId(), 2000);
}

TEST(CCfgBaseEditor, ClaimingAnIdReportsDuplicatesButTheFixedOnes)
{
    ScriptedMessageBoxResponder messages;
    CCfgBaseEditor pool = PanelPool();
    EXPECT_EQ(pool.ClaimId(2005), 2005);
    EXPECT_FALSE(pool.IsFree(2005));
    // 13, 15 and 23 are fixed ids that may be claimed without a report; -1 and 70000 also pass
    // silently.
    for (int id : {15, 13, 23, -1, 70000})
        EXPECT_EQ(pool.ClaimId(id), id);
    EXPECT_TRUE(messages.Calls().empty());
    pool.ClaimId(2005);
    // 100 was not claimed before, yet it is reported: it lies below the range and is not one of
    // the fixed ids.
    pool.ClaimId(100);
    ASSERT_EQ(messages.Calls().size(), 2u);
    EXPECT_EQ(messages.Calls()[0].text, "The UniqID: 2005 is DUPLICATED");
    EXPECT_EQ(messages.Calls()[1].text, "The UniqID: 100 is DUPLICATED");
}

TEST(CCfgBaseEditor, SessionKeys)
{
    // Short names are filled with underscores to 15 characters, and the dollar sign is the 16th. A
    // name of 16 characters has its last one replaced by the sign, while one of 17 keeps them all
    // and gets the sign added.
    EXPECT_EQ(CCfgBaseEditor::MakeSessionKey("ABC"), "ABC____________$");
    EXPECT_EQ(CCfgBaseEditor::MakeSessionKey("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKLMNO$");
    EXPECT_EQ(CCfgBaseEditor::MakeSessionKey("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNO$");
    EXPECT_EQ(CCfgBaseEditor::MakeSessionKey("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOPQ$");
}

TEST(CCfgBaseEditor, TheEditCopyIsReadOnceThenTheStoredObject)
{
    ProgramFolder::Override(varc_build::kBinDir);
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    CCfgBaseEditor editor;
    // The editor keeps a pointer to the store. Declared later, it is destroyed first, and the
    // temporary folder outlives both.
    editor.SetStore(&store);
    editor.SetName("QJ1");
    EXPECT_EQ(editor.StoreDataAsObject("QJ1", "ZEB-QJ32", "stored"), 1);
    EXPECT_EQ(editor.StoreDataAsObject(CCfgBaseEditor::MakeSessionKey("QJ1"), "ZEB-QJ32", "edit"), 1);

    std::string data;
    ASSERT_TRUE(editor.ReadSelectedObjectData(CCfgBaseEditor::kEditCopyFirst, data));
    EXPECT_EQ(data, "edit");
    // The first read used up the edit copy, so the same call now falls back to the stored object.
    ASSERT_TRUE(editor.ReadSelectedObjectData(CCfgBaseEditor::kEditCopyFirst, data));
    EXPECT_EQ(data, "stored");
    EXPECT_FALSE(editor.ReadSelectedObjectData(0x1234, data));
    editor.SetName("ABSENT");
    EXPECT_FALSE(editor.ReadSelectedObjectData(CCfgBaseEditor::kStoredOnly, data));
}
