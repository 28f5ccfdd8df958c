#include "CDeviceDescriptionFile.h"
#include "DocumentFixture.h"

namespace
{

namespace fs = std::filesystem;

class CVarcDocKeptFilesTest : public DocumentFixture
{
};

} // namespace

// Every file a save replaces keeps the mode the user gave it: the document,
// the description list and the version file.
TEST_F(CVarcDocKeptFilesTest, ASaveKeepsTheModeOfEveryFileItReplaces)
{
    const std::string path = SavedInstallation();
    const std::string store = Folder("plant/varcdatastore");
    const std::pair<std::string, mode_t> files[] = {
        {path, 0600},
        {store + CDeviceDescriptionFile::kFileName, 0640},
        {store + "VarcVersion.txt", 0604},
    };
    for (const auto& [file, mode] : files)
        ASSERT_EQ(::chmod(file.c_str(), mode), 0) << file;
    ASSERT_TRUE(document->OnSaveDocument(path));
    for (const auto& [file, mode] : files)
        EXPECT_EQ(ModeOf(file), mode) << file;
}

// A document opened through a symbolic link is the installation where the
// link leads: its save writes the file the link names, with the store
// beside it, and the link stays a link with nothing put beside it.
TEST_F(CVarcDocKeptFilesTest, ADocumentOpenedThroughALinkIsSavedIntoTheLinksTarget)
{
    const std::string path = SavedInstallation();
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const std::string link = Folder("desk") + "plant.vrc";
    fs::create_symlink("../plant/plant.vrc", link);
    Reopen(link);
    EXPECT_EQ(Data("P1"), "saved");
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);
    ASSERT_TRUE(document->OnSaveDocument(link));

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../plant/plant.vrc");
    EXPECT_EQ(EntriesBelow(Folder("desk")).size(), 1u) << "nothing beside the link";
    EXPECT_EQ(ModeOf(path), 0600u);
    Reopen(path);
    EXPECT_EQ(Data("P1"), "changed");
}

// The description list as the reconciliation leaves it: rows under the
// store's type texts, rows of the store's objects that are no devices, a row
// under a model text, saved. An open and a save that change nothing write
// it again byte for byte.
TEST_F(CVarcDocKeptFilesTest, AnOpenAndASaveLeaveTheDescriptionListByteForByte)
{
    ASSERT_EQ(document->dataStore.AddDevice("DESK", "ZEB-48"), 1);
    const std::string path = SavedInstallation();
    Reopen(path);
    const std::string list = Folder("plant/varcdatastore") + CDeviceDescriptionFile::kFileName;
    std::vector<DevInfo> rows = TheAppData().deviceDescriptions;
    ASSERT_GE(rows.size(), 5u) << "the two devices, the device lists and the chassis table";
    for (DevInfo& row : rows)
    {
        if (row.name == "P1")
            row = {row.key, "P1", "kor32", "Camera, left", "Studio A", 1, 2};
        if (row.name == "DESK")
            row.model = "ZEB-48";
    }
    TheAppData().deviceDescriptions = rows;
    ASSERT_TRUE(document->OnSaveDocument(path));
    const std::string before = ReadWholeFile(list);
    ASSERT_NE(before.find(" kor32,"), std::string::npos);
    ASSERT_NE(before.find("JR4HWProfile"), std::string::npos);

    Reopen(path);
    ASSERT_TRUE(document->OnSaveDocument(path));
    EXPECT_EQ(ReadWholeFile(list), before);
}

// The store and its working copy are replaced whole, the copy by a save and
// the store by the close that takes it back to what was saved: each keeps
// the mode the user gave it. (The close removes the working copy.)
TEST_F(CVarcDocKeptFilesTest, TheStoreFoldersKeepTheirModeThroughASaveAndAClose)
{
    const std::string path = SavedInstallation();
    const std::string store = Folder("plant/varcdatastore");
    const std::string copy = Folder("plant/varcdatastore_copy");
    ASSERT_EQ(::chmod(store.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(copy.c_str(), 0750), 0);
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);
    ASSERT_TRUE(document->OnSaveDocument(path));
    EXPECT_EQ(ModeOf(copy), 0750u);
    Reopen(path);
    EXPECT_EQ(ModeOf(store), 0700u);
    EXPECT_EQ(Data("P1"), "changed");
}

// A store folder that is a link to another disk stays a link: the save and
// the close replace the folder it leads to, with nothing left beside it,
// and the installation opens again with the saved data.
TEST_F(CVarcDocKeptFilesTest, AStoreFolderThatIsALinkStaysALinkItsTargetHoldingTheSavedData)
{
    const std::string path = SavedInstallation();
    document->OnCloseDocument();
    const fs::path link = dir.Path() / "plant" / "varcdatastore";
    const std::string disk = Folder("disk");
    fs::rename(link, disk + "store");
    fs::create_symlink("../disk/store", link);
    NewDocument();
    Reopen(path);
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);
    ASSERT_TRUE(document->OnSaveDocument(path));
    Reopen(path);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../disk/store");
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1) << "nothing beside the target";
    EXPECT_EQ(Data("P1"), "changed");
}
