/*
 * Checks the transfer request and two callback messages on their own, with no manager or
 * connection. A request keeps its files by device name and turns one file entry into the command
 * text for the controller.
 */
#include "DevMgrCBMsgDownloadUpdate.h"
#include "DevMgrCBMsgGeneralStatus.h"
#include "DevMgrMsgXferDevCfg.h"

#include <gtest/gtest.h>

TEST(DevMgrMsgXferDevCfgTest, FileMapKeepsTheFirstEntryPerDeviceAndRefusesNullTexts)
{
    DevMgrMsgXferDevCfg request;
    EXPECT_EQ(request.GetType(), DevMgrMsgXferDevCfg::kProgramPanel);
    EXPECT_EQ(request.GetControllerPort(), -1);
    EXPECT_TRUE(request.AddFile("Panel", "first.conf"));
    EXPECT_FALSE(request.AddFile("Panel", "second.conf"));
    // One null text refuses the whole entry, so "Other" is absent from the map checked below.
    EXPECT_FALSE(request.AddFileFor("Other", "x.conf", nullptr, 1));
    EXPECT_FALSE(request.AddFile(nullptr, "x.conf"));
    EXPECT_FALSE(request.AddFile("Other", nullptr));
    ASSERT_EQ(request.Files().size(), 1u);
    EXPECT_EQ(request.Files().at("Panel").fileName, "first.conf");
    // AddFile takes no node id, and -1 marks that none was given.
    EXPECT_EQ(request.Files().at("Panel").nodeId, -1);
    request.SetDeviceName(nullptr);
    EXPECT_STREQ(request.GetDeviceName(), "");
}

TEST(DevMgrMsgXferDevCfgTest, FileTitleEndsAtTheLastDot)
{
    EXPECT_EQ(DevMgrMsgXferDevCfg::FileTitle("ctrl.conf"), "ctrl");
    EXPECT_EQ(DevMgrMsgXferDevCfg::FileTitle("a.b.conf"), "a.b");
    EXPECT_EQ(DevMgrMsgXferDevCfg::FileTitle("ctrl"), "ctrl");
}

TEST(DevMgrMsgXferDevCfgTest, TieLinesAreSavedAndRestoredAroundTheControllerProgram)
{
    DevMgrMsgXferDevCfg request;
    request.SetType(DevMgrMsgXferDevCfg::kProgramController);
    request.SetRemoteFolder("/mnt/x");
    // The file title names the tie-line file, so ctrl.conf gives ctrl.tiesave. The save has to
    // come before jr4down and the load after the restart and its delay.
    EXPECT_EQ(request.CommandText({"ctrl.conf", "", -1}, 5, true),
              "/bin/router tiesave /mnt/x/ctrl.tiesave\n/bin/qvlDelay 2\n/bin/jr4down\n"
              "/bin/jr4config program /mnt/x/ctrl.conf -id 5\n/bin/jr4&\n"
              "/bin/qvlDelay 10\n/bin/router tieload /mnt/x/ctrl.tiesave\n/bin/qvlDelay 3\n");
    // The first line is 40 characters with its line break; a name without an extension gives the
    // same title.
    EXPECT_EQ(request.CommandText({"ctrl", "", -1}, 5, true).substr(0, 40),
              "/bin/router tiesave /mnt/x/ctrl.tiesave\n");
}

TEST(DevMgrCBMsgTest, EmptyTextsStayUnset)
{
    DevMgrCBMsgGeneralStatus general;
    EXPECT_EQ(general.GetKind(), 1);
    // Unlike the request's device name, an empty text here reads back as a null pointer.
    general.SetFirstText("");
    general.SetText(nullptr);
    EXPECT_EQ(general.GetFirstText(), nullptr);
    EXPECT_EQ(general.GetText(), nullptr);

    DevMgrCBMsgDownloadUpdate update;
    EXPECT_EQ(update.GetKind(), 4);
    update.SetModel("ZEB-1");
    EXPECT_STREQ(update.GetModel(), "ZEB-1");
    // An empty text also clears a value set earlier.
    update.SetModel("");
    EXPECT_EQ(update.GetModel(), nullptr);
    EXPECT_EQ(update.GetLocalFolder(), nullptr);
}
