#include "CDeviceDescriptionFile.h"
#include "DocumentFixture.h"

#include <sys/stat.h>

namespace
{

namespace fs = std::filesystem;

class CVarcDocKeptFilesTest : public DocumentFixture
{
protected:
    // The installation saved, closed and opened again in a new document
    // object, as a later run opens it.
    void Reopen(const std::string& path)
    {
        document->OnCloseDocument();
        NewDocument();
        ASSERT_TRUE(document->OnOpenDocument(path)) << testing::PrintToString(messages.Texts());
    }

    static mode_t ModeOf(const std::string& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }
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
