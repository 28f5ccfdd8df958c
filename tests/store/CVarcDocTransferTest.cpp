/*
 * Pins down how a document prepares a device transfer, from folder names to the controller lookup.
 * The static helpers for names, paths, request fields and writing are checked alone first, then
 * through PrepareTransferRequest and WriteTransferFile, which build on the mount settings in the
 * document. Those settings are checked with and without the dialog, whose answers are scripted
 * through the inherited dialogs recorder. The last tests cover refreshing stored text through a
 * registered editor and finding the controller in the live device lists.
 */
#include "DocumentFixture.h"

#include "CEditorFactory.h"
#include "CommParamArgs.h"
#include "DevMgrMsgXferDevCfg.h"
#include "FakeEditorStore.h"
#include "FixedLiveDeviceLists.h"
#include "RecordingEditor.h"

namespace
{

class CVarcDocTransferTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        // The document belongs to the base fixture, so the base set-up has to run before its
        // fields are assigned.
        DocumentFixture::SetUp();
        // Address and mount path must agree: the path repeats the address and then gives c:\qvl as
        // /c/qvl. The tests that expect no dialog start from this usable pair.
        document->addresses.mountPointAddress = "10.1.1.2";
        document->mountPath = "10.1.1.2:/c/qvl";
    }
};

} // namespace

TEST_F(CVarcDocTransferTest, TempFileNamesCarryTimeSerialAndFolder)
{
    struct Case
    {
        int withFolder;
        int forwardSlash;
        const char* expected;
    };
    // The digits come from FixedTime and the final 3 is the serial passed in. The slash choice
    // matters only with a folder, so the first two cases expect the same name.
    for (const Case& c : {Case{0, 0, "vrc260312_143005_3"}, Case{0, 1, "vrc260312_143005_3"},
                          Case{1, 1, "temp/vrc260312_143005_3"}, Case{1, 0, "temp\\vrc260312_143005_3"}})
    {
        // Starting from a non-empty string shows that the result replaces the old text; appending
        // would give a name beginning with "old".
        std::string out = "old";
        CVarcDoc::MakeTempFileName(FixedTime(), out, 3, c.withFolder, c.forwardSlash);
        EXPECT_EQ(out, c.expected);
    }
}

TEST_F(CVarcDocTransferTest, FilePathsAreJoinedAndLowerCased)
{
    struct Case
    {
        const char* part1;
        const char* part2;
        const char* file;
        const char* extension;
        const char* expected;
    };
    // Beyond plain joining, the cases show that an extension already present in another letter
    // case is not doubled, that ".conf" gains no second dot, that an empty part leaves no double
    // backslash, and that an empty extension leaves no trailing dot.
    const Case cases[] = {
        {"temp", "vrc260312_143005_3", "Studio", "conf", "c:\\qvl\\temp\\vrc260312_143005_3\\studio.conf"},
        {"temp", "vrc260312_143005_3", "Studio.CONF", "conf", "c:\\qvl\\temp\\vrc260312_143005_3\\studio.conf"},
        {"", "vrc1", "Studio", ".conf", "c:\\qvl\\vrc1\\studio.conf"},
        {"temp", "", "Studio", "", "c:\\qvl\\temp\\studio"},
    };
    for (const Case& c : cases)
    {
        std::string out;
        CVarcDoc::MakeFilePath(out, "c:\\qvl", c.part1, c.part2, c.file, c.extension);
        EXPECT_EQ(out, c.expected);
    }
}

TEST_F(CVarcDocTransferTest, FillTransferRequestSetsTheCommonFields)
{
    // A null request has to be tolerated: this call passes only by returning without a crash.
    CVarcDoc::FillTransferRequest(nullptr, "P", "1.2.3.4", 1, "m", "r", "b", "s", "t");
    DevMgrMsgXferDevCfg request;
    // The remote folder is handed over complete, with forward slashes, while the local one is
    // joined from the last three arguments into c:\qvl\temp\vrc1.
    CVarcDoc::FillTransferRequest(&request, "Panel", "127.0.0.1", 5001, "10.1.1.2:/c/qvl", "temp/vrc1", "c:\\qvl",
                                  "temp", "vrc1");
    EXPECT_STREQ(request.GetDeviceName(), "Panel");
    EXPECT_STREQ(request.GetControllerAddress(), "127.0.0.1");
    EXPECT_EQ(request.GetControllerPort(), 5001);
    EXPECT_STREQ(request.GetMountPath(), "10.1.1.2:/c/qvl");
    EXPECT_STREQ(request.GetRemoteFolder(), "temp/vrc1");
    EXPECT_STREQ(request.GetLocalFolder(), "c:\\qvl\\temp\\vrc1");
}

TEST_F(CVarcDocTransferTest, OneAddressAndUsableParametersShowNoDialog)
{
    document->SetupTransferParameters(0);
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_EQ(document->mountPath, "10.1.1.2:/c/qvl");

    document->addresses.mountPointAddress = "0.0.0.0";
    document->mountPath = "0.0.0.0:/c/qvl";
    EXPECT_FALSE(document->TransferParametersUsable());
    document->EnsureTransferParameters();
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_EQ(document->addresses.mountPointAddress, "10.1.1.2");
    EXPECT_EQ(document->mountPath, "10.1.1.2:/c/qvl");
    EXPECT_TRUE(document->TransferParametersUsable());
}

TEST_F(CVarcDocTransferTest, DialogOffersTheAddressesAndTakesBackItsFields)
{
    // Two local addresses leave a real choice, so the same call with 0 that stayed silent for one
    // address now opens the dialog.
    document->SetLocalAddressSource([] { return std::vector<std::string>{"10.1.1.2", "192.168.7.3"}; });
    dialogs.Answer<CommParamArgs>(
        [](CommParamArgs& args)
        {
            // The tail mixes backslashes and a blank, and all of it is expected to go, leaving
            // d:\share.
            args.mountDirectory = "d:\\share\\ \\";
            args.mountPointIp = "192.168.7.3";
            args.dataSubdirectory = "xfer";
            args.mountPoint = "192.168.7.3:/d/share";
            return IDOK;
        });
    document->SetupTransferParameters(0);

    const auto calls = dialogs.Calls<CommParamArgs>();
    ASSERT_EQ(calls.size(), 1u);
    // The candidates keep the order of the address source and end with an empty entry.
    EXPECT_EQ(calls[0].candidates, (std::vector<std::string>{"10.1.1.2", "192.168.7.3", ""}));
    EXPECT_EQ(calls[0].mountDirectory, "c:\\qvl");
    EXPECT_EQ(calls[0].mountPointIp, "10.1.1.2");
    EXPECT_EQ(calls[0].dataSubdirectory, "temp");
    EXPECT_EQ(document->mountDirectory, "d:\\share");
    EXPECT_EQ(document->addresses.mountPointAddress, "192.168.7.3");
    EXPECT_EQ(document->dataSubdirectory, "xfer");
    EXPECT_EQ(document->mountPath, "192.168.7.3:/d/share");
    EXPECT_TRUE(document->IsModified());
}

// A trimmed mount directory is a setting the next save writes: the
// document is changed by it, and by nothing else that Cancel leaves.
TEST_F(CVarcDocTransferTest, CancelKeepsTheParametersButTrimsTheMountDirectory)
{
    // Trailing blanks and backslashes are trimmed in any mixture, but a value made of nothing else
    // stays as it is: "\" and " " are not reduced to an empty directory.
    const char* cases[][2] = {{"c:\\qvl\\ ", "c:\\qvl"}, {"\\", "\\"}, {"c:\\qvl \\\\", "c:\\qvl"}, {" ", " "}};
    for (const auto& c : cases)
    {
        document->mountDirectory = c[0];
        // Clearing the flag on each pass ties the later check to this case alone; otherwise the
        // change from the first case would still show in the second.
        document->SetModifiedFlag(false);
        // Passing 1 asks even though the parameters are usable, which is why four cases give four
        // dialogs.
        document->SetupTransferParameters(1);
        EXPECT_EQ(document->mountDirectory, c[1]);
        EXPECT_EQ(document->IsModified(), std::string(c[0]) != c[1]) << c[0];
    }
    EXPECT_EQ(dialogs.CallCount(), 4u);
    EXPECT_EQ(document->addresses.mountPointAddress, "10.1.1.2");
}

TEST_F(CVarcDocTransferTest, BytesAreWrittenInTextModeIntoNewFolders)
{
    const std::string path = "c:\\qvl\\temp\\new\\deeper\\file.conf";
    // The result counts the characters passed in, 6, not the 8 bytes on disk. Text mode puts a
    // carriage return before every line feed, so an existing "\r\n" becomes "\r\r\n".
    EXPECT_EQ(CVarcDoc::WriteBytesToFile(path, "a\nb\r\nc"), 6);
    EXPECT_EQ(ReadWholeFile(ResolvePath(path)), "a\r\nb\r\r\nc");
    // A directory occupying the file's own path makes the write fail, which is reported as 0.
    std::filesystem::create_directories(ResolvePath("c:\\qvl\\blocked.conf"));
    EXPECT_EQ(CVarcDoc::WriteBytesToFile("c:\\qvl\\blocked.conf", "x"), 0);
}

TEST_F(CVarcDocTransferTest, PreparedRequestGetsFreshFoldersAndAdvancesTheSerial)
{
    // The current serial goes into the folder name and is then advanced, so this request uses 3
    // and the next would use 4.
    document->transferSerial = 3;
    const auto request = document->PrepareTransferRequest("Panel", "127.0.0.1", 5001);
    EXPECT_EQ(document->transferSerial, 4);
    EXPECT_STREQ(request->GetRemoteFolder(), "temp/vrc260312_143005_3");
    EXPECT_STREQ(request->GetLocalFolder(), "c:\\qvl\\temp\\vrc260312_143005_3");
    EXPECT_STREQ(request->GetMountPath(), "10.1.1.2:/c/qvl");
    // The local folder must already exist when the request is returned, before any transfer file
    // is written.
    EXPECT_TRUE(std::filesystem::is_directory(ResolvePath(request->GetLocalFolder())));
}

TEST_F(CVarcDocTransferTest, TransferFileIsNamedAfterTheDevice)
{
    auto request = document->PrepareTransferRequest("Panel 3/A", "127.0.0.1", 5001);
    ASSERT_TRUE(document->WriteTransferFile(*request, "Panel 3/A", "ZEB-1", "[PANEL]\n"));
    // The entry is keyed by the unchanged device name; only the file name is lower-cased, with the
    // blank and the slash turned into underscores.
    ASSERT_EQ(request->Files().count("Panel 3/A"), 1u);
    EXPECT_EQ(request->Files().at("Panel 3/A").fileName, "panel_3_a.conf");
    EXPECT_EQ(ReadWholeFile(ResolvePath(std::string(request->GetLocalFolder()) + "\\panel_3_a.conf")), "[PANEL]\r\n");
}

TEST_F(CVarcDocTransferTest, TransferFileNotWrittenIsReportedAndLeftOut)
{
    auto request = document->PrepareTransferRequest("P", "127.0.0.1", 5001);
    // A directory named p.conf blocks the file, so the write fails although the folder around it
    // exists.
    std::filesystem::create_directories(ResolvePath(std::string(request->GetLocalFolder()) + "\\p.conf"));
    EXPECT_FALSE(document->WriteTransferFile(*request, "P", "ZEB-1", "text"));
    EXPECT_TRUE(request->Files().empty());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "The transfer file of P could not be written: " +
                                       Folder("root/c/qvl/temp/vrc260312_143005_0") + "p.conf");
}

TEST_F(CVarcDocTransferTest, StoredTextIsRefreshedByTheModelsEditor)
{
    std::vector<std::string> refreshed;
    // The factory's lambda refers to the local vector, so the editor has to be unregistered before
    // this test ends.
    ASSERT_TRUE(CEditorFactory::Register("CZeb36Editor", [&] { return std::make_unique<RecordingEditor>(refreshed); }));
    EXPECT_EQ(document->RefreshStoredText("Studio", "ZEB-36-2", false), 1);
    EXPECT_EQ(document->RefreshStoredText("Other", "ZEB-1", false), 0);
    EXPECT_EQ(document->RefreshStoredText("Big", "ZEB-64", false), 0);
    // Model matching depends on letter case: the lower-case name finds no editor.
    EXPECT_EQ(document->RefreshStoredText("Unknown", "zeb-36", false), 0);
    CEditorFactory::Unregister("CZeb36Editor");
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Studio"}));
}

TEST_F(CVarcDocTransferTest, WithoutApplicationNoDeviceIsOnLineAndNothingIsQueued)
{
    CDeviceRecord entry;
    EXPECT_FALSE(CVarcDoc::FindDeviceOnline("P", "ZEB-1", 2, entry));
    // The caller's text is what the user sees when the request cannot be queued.
    EXPECT_FALSE(CVarcDoc::QueueTransferRequest(std::make_unique<DevMgrMsgXferDevCfg>(), "Could not start."));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Could not start."}));
}

TEST_F(CVarcDocTransferTest, ControllerAddressComesFromTheLiveLists)
{
    FakeEditorStore store;
    store.Put("Panel", "", "zeb1");
    store.Put("Router", "", "jr4");
    FixedLiveDeviceLists lists;
    std::string address;
    int port = 0;
    std::string name = "stale";

    // With nothing live the lookup returns 0 and also clears the name, so a stale controller name
    // cannot survive a failed search.
    EXPECT_EQ(document->GetControllerAddress(address, port, name), 0);
    EXPECT_EQ(name, "");

    lists.discovered = {FixedLiveDeviceLists::Entry("Router", "JR4-REV-02", 1, 0, "127.0.0.1", 5001, 1)};
    EXPECT_EQ(document->GetControllerAddress(address, port, name), 1);
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_EQ(port, 5001);
    EXPECT_EQ(name, "Router");

    // An entry marked PRE-DEFINED is accepted as the controller too, and the new address shows
    // that the lists are read afresh on each call.
    lists.discovered = {FixedLiveDeviceLists::Entry("Router", "PRE-DEFINED", 1, 0, "127.0.0.2", 5002, 1, 1)};
    EXPECT_TRUE(document->IsControllerOnline(name));
    EXPECT_EQ(document->GetControllerAddress(address, port, name), 1);
    EXPECT_EQ(address, "127.0.0.2");

    // A pre-defined name that occurs twice is not unique on either road.
    lists.discovered.push_back(FixedLiveDeviceLists::Entry("Router", "JR4-REV-02", 1, 0, "127.0.0.3", 5003, 1));
    // Set again to show that the failed online check clears the name itself.
    name = "stale";
    EXPECT_FALSE(document->IsControllerOnline(name));
    EXPECT_EQ(name, "");
}
