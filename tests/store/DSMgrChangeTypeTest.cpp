/*
 * Changes the type of an object that is owned and linked, first to a longer name and then to a
 * shorter one, and checks that handle, kind, owner and links come through. Refusals follow: an
 * empty type, a deleted object and an unknown connection.
 */
#include "DSMgr.h"
#include "HostAllocator.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

TEST(DSMgrChangeObjectType, RewritesTheTypeAndKeepsDataOwnershipAndLinks)
{
    TestTempDir dir;
    DSMgr mgr;
    mgr.SetRoot(dir.Path().string());
    const int id = mgr.OpenConnection("test");
    ASSERT_TRUE(mgr.OpenDatabase(id, "db"));
    DSObjectRef list{{}, 2, "logicalSourceDevices", "rostedit"};
    DSObjectRef panel{{}, 3, "kor32", "PANEL1"};
    // Mode 1 adds the list without an owner, mode 0 makes Varc the owner of the panel. Both calls
    // fill in the handle that later calls use.
    ASSERT_TRUE(mgr.AddObject(id, 1, "Varc", list));
    ASSERT_TRUE(mgr.AddObject(id, 0, "Varc", panel));
    ASSERT_TRUE(mgr.AddLink(id, 1, "Varc", panel.handle, list.handle));

    EXPECT_TRUE(mgr.ChangeObjectType(id, panel.handle, "zeb64_longer_type"));
    DSObjectRef found;
    ASSERT_TRUE(mgr.FindObject(id, "PANEL1", found));
    EXPECT_EQ(found.type, "zeb64_longer_type");
    EXPECT_EQ(found.kind, 3);
    EXPECT_EQ(found.handle, panel.handle);
    EXPECT_EQ(mgr.AcquireOwnership(id, panel.handle, "Varc"), 1) << "still owned";
    EXPECT_TRUE(mgr.ChangeObjectType(id, panel.handle, "kor64"));
    ASSERT_TRUE(mgr.GetObjectInfo(id, panel.handle, found));
    EXPECT_EQ(found.type, "kor64") << "a shorter type reads back whole";
    EXPECT_TRUE(mgr.DeleteObject(id, 0, "Varc", panel.handle)) << "the link bookkeeping survived";

    EXPECT_FALSE(mgr.ChangeObjectType(id, list.handle, ""));
    EXPECT_FALSE(mgr.ChangeObjectType(id, panel.handle, "kor32")) << "a deleted object";
    EXPECT_FALSE(mgr.ChangeObjectType(id + 100, list.handle, "kor32"));
}
