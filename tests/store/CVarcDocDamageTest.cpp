#include "CStoreFolders.h"
#include "DocumentFixture.h"
#include "Format.h"
#include "OpenCallHook.h"
#include "StoreDamageKinds.h"

#include <cerrno>

#include <map>
#include <set>

// A saved installation of twelve devices with two backups, one store file
// damaged the way a disk or a copy damages it, then opened as File > Open
// does.
namespace
{

namespace fs = std::filesystem;

constexpr int kDevices = 12;
const std::string kNewestBackup = "c:\\qvl\\temp\\varcdatastore\\Backup\\plant_20260312_143100__OPEN";
const std::string kOlderBackup = "c:\\qvl\\temp\\varcdatastore\\Backup\\plant_20260312_143005__OPEN";

std::string DeviceName(int i)
{
    return Format("P%03d", i);
}

// Several blocks per device, different in every generation.
std::string DeviceText(int i, int generation)
{
    return Format("[KOR32_START] %s generation %d\n", DeviceName(i).c_str(), generation) +
           std::string(1500 + size_t(i * 337) % 3000, char('a' + (i + generation) % 26)) + "\n[END]\n";
}

std::vector<StoreDamageKind> DamageKinds()
{
    std::vector<StoreDamageKind> kinds = DamagedStoreFiles();
    kinds.push_back(MissingStoreFolder());
    return kinds;
}

} // namespace

class DamagedInstallationFixture : public DocumentFixture
{
protected:
    // Generation 0 is in the older backup; generation 1 is saved and in
    // the newest backup.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        path = Folder("plant") + "plant.vrc";
        for (int i = 0; i < kDevices; ++i)
        {
            ASSERT_EQ(document->dataStore.AddDevice(DeviceName(i), "KOR-32"), 1);
            ASSERT_EQ(document->dataStore.WriteDeviceData(DeviceName(i), DeviceText(i, 0)), 1);
        }
        ASSERT_TRUE(document->OnSaveDocument(path));
        document->MakeBackup(CStoreFolders::kEventBackup, "", 1);
        for (int i = 0; i < kDevices; ++i)
            ASSERT_EQ(document->dataStore.WriteDeviceData(DeviceName(i), DeviceText(i, 1)), 1);
        ASSERT_TRUE(document->OnSaveDocument(path));
        now = FixedTime(12, 14, 31, 0);
        document->MakeBackup(CStoreFolders::kEventBackup, "", 1);
        document->OnCloseDocument();
        NewDocument();
        backupsBefore = FolderSnapshot(Resolved("c:\\qvl\\temp\\varcdatastore\\Backup"));
        ASSERT_FALSE(FolderSnapshot(Resolved(kNewestBackup)).empty());
    }

    static fs::path Resolved(const std::string& path) { return ResolvePath(path); }
    fs::path Store() { return dir.Path() / "plant" / "varcdatastore"; }

    std::set<std::string> DevicesNotIntact()
    {
        std::set<std::string> names;
        for (int i = 0; i < kDevices; ++i)
            if (Data(DeviceName(i)) != DeviceText(i, 1))
                names.insert(DeviceName(i));
        return names;
    }

    // The folders "varcdatastore_damaged_*" beside the store.
    std::vector<fs::path> KeptFolders()
    {
        std::vector<fs::path> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path() / "plant"))
            if (entry.path().filename().string().starts_with("varcdatastore_damaged_"))
                kept.push_back(entry.path());
        return kept;
    }

    std::vector<std::string> DamageMessages()
    {
        std::vector<std::string> found;
        for (const std::string& text : messages.Texts())
            if (text.starts_with("The installation " + path + " could not be read intact."))
                found.push_back(text);
        return found;
    }

    std::string path;
    std::map<std::string, std::string> backupsBefore;
};

class CVarcDocDamageTest : public DamagedInstallationFixture, public ::testing::WithParamInterface<StoreDamageKind>
{
};

TEST_P(CVarcDocDamageTest, ContinuingTellsWhichDevicesWereLostAndKeepsTheDamagedFiles)
{
    GetParam().damage(Store());
    const std::map<std::string, std::string> damaged = FolderSnapshot(Store());
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    const std::set<std::string> lost = DevicesNotIntact();
    ASSERT_FALSE(lost.empty());
    ASSERT_EQ(DamageMessages().size(), 1u);
    const std::string text = DamageMessages().front();
    EXPECT_NE(text.find(Format("%zu device%s ", lost.size(), lost.size() == 1 ? "" : "s")), std::string::npos) << text;
    for (const std::string& name : lost)
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find(kNewestBackup + "\n" + kOlderBackup + "\n"), std::string::npos) << text;
    const std::vector<fs::path> kept = KeptFolders();
    if (GetParam().storeMissing)
    {
        EXPECT_TRUE(kept.empty());
        EXPECT_NE(text.find("is missing"), std::string::npos) << text;
    }
    else
    {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_NE(text.find(kept.front().filename().string()), std::string::npos) << text;
        for (const auto& [file, bytes] : damaged)
            EXPECT_TRUE(ReadWholeFile((kept.front() / file).string()) == bytes) << file;
    }
    EXPECT_EQ(FolderSnapshot(Resolved("c:\\qvl\\temp\\varcdatastore\\Backup")), backupsBefore);
}

TEST_P(CVarcDocDamageTest, ChoosingTheNewestBackupOpensItWithEveryDeviceIntact)
{
    GetParam().damage(Store());
    messages.Push(IDYES);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(DamageMessages().size(), 1u);
    const std::string opened = CStoreFolders::InFolder(kNewestBackup, "plant.vrc");
    EXPECT_EQ(document->PathOpened(path), opened);
    document->SetPathName(document->PathOpened(path));
    EXPECT_EQ(document->GetTitle(), "plant.vrc (backup plant_20260312_143100__OPEN)") << "the title names what is open";
    EXPECT_EQ(document->dataStore.GetDirectory(), CConfNameFormatter().SplitPath(opened, 0));
    EXPECT_EQ(document->dataStore.GetDeviceCount(), kDevices);
    EXPECT_TRUE(DevicesNotIntact().empty());
}

TEST_P(CVarcDocDamageTest, CancellingLeavesTheInstallationAsFoundAndTheBackupsUntouched)
{
    GetParam().damage(Store());
    const std::map<std::string, std::string> damaged = FolderSnapshot(Store());
    messages.Push(IDCANCEL);
    EXPECT_FALSE(document->OnOpenDocument(path));
    EXPECT_EQ(DamageMessages().size(), 1u);
    EXPECT_EQ(document->dataStore.GetDirectory(), CVarcDoc::kTemporaryDirectory);
    EXPECT_EQ(fs::exists(Store()), !GetParam().storeMissing);
    EXPECT_EQ(FolderSnapshot(Store()), damaged);
    EXPECT_FALSE(fs::exists(dir.Path() / "plant" / "varc.lock"));
    EXPECT_EQ(FolderSnapshot(Resolved("c:\\qvl\\temp\\varcdatastore\\Backup")), backupsBefore);
}

// The loss told once and accepted is the installation's state from then
// on: closing and opening again tells nothing and gives the same devices.
TEST_P(CVarcDocDamageTest, WhatContinuingAcceptedIsNotToldAgainAtTheNextOpen)
{
    GetParam().damage(Store());
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    const std::set<std::string> lost = DevicesNotIntact();
    document->OnCloseDocument();
    NewDocument();
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(DamageMessages().size(), 1u) << "told once";
    EXPECT_EQ(DevicesNotIntact(), lost);
    EXPECT_EQ(KeptFolders().size(), GetParam().storeMissing ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(DamageCases, CVarcDocDamageTest, ::testing::ValuesIn(DamageKinds()),
                         [](const ::testing::TestParamInfo<StoreDamageKind>& info)
                         { return DamageTestName(info.param); });

// What a killed run leaves (a block written past the end of the index) is
// repaired without a word; no device lost anything.
class CVarcDocInterruptedRunTest : public DamagedInstallationFixture
{
};

TEST_F(CVarcDocInterruptedRunTest, ARepairThatLosesNothingStaysSilent)
{
    const fs::path blocks = Store() / "varcdatastore.dat";
    WriteWholeFile(blocks.string(), ReadWholeFile(blocks.string()) + NoiseBytes(700));
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_TRUE(DamageMessages().empty());
    EXPECT_TRUE(KeptFolders().empty());
    EXPECT_TRUE(DevicesNotIntact().empty());
}

// Only the installation's own backups are offered: not those of a folder
// whose name starts with its name, nor those of a folder of the same name
// elsewhere, however new; a backup made before backups recorded their
// origin still counts by its name.
class CVarcDocOtherBackupsTest : public DamagedInstallationFixture
{
protected:
    // An installation of one device saved in `folder` and backed up on
    // the 20th of March, after the damaged installation's backups.
    void SavedAndBackedUpElsewhere(const std::string& folder)
    {
        NewDocument();
        ASSERT_EQ(document->dataStore.AddDevice("OTHER", "KOR-32"), 1);
        ASSERT_TRUE(document->OnSaveDocument(Folder(folder) + "plant.vrc"));
        ASSERT_TRUE(document->OnSaveDocument(Folder(folder) + "plant.vrc"));
        now = FixedTime(20, 9, 0, 0);
        document->MakeBackup(CStoreFolders::kEventBackup, "", 1);
        document->OnCloseDocument();
        NewDocument();
    }
};

TEST_F(CVarcDocOtherBackupsTest, TheNewestBackupOfferedIsTheInstallationsOwn)
{
    SavedAndBackedUpElsewhere("plant_old");
    SavedAndBackedUpElsewhere("elsewhere/plant");
    fs::remove(Resolved(kOlderBackup) / CStoreFolders::kOriginFileName);
    DamagedStoreFiles().front().damage(Store());
    messages.Push(IDYES);
    ASSERT_TRUE(document->OnOpenDocument(path));
    ASSERT_EQ(DamageMessages().size(), 1u);
    const std::string text = DamageMessages().front();
    EXPECT_NE(text.find("newest first:\n" + kNewestBackup + "\n" + kOlderBackup + "\n\n"), std::string::npos) << text;
    EXPECT_EQ(document->PathOpened(path), CStoreFolders::InFolder(kNewestBackup, "plant.vrc"));
    EXPECT_TRUE(DevicesNotIntact().empty());
}

// A block file that cannot be read (a disk error; a file the user may not
// read does the same) is told before anything is given up, and no answer
// changes, deletes or copies a file of the installation: there is nothing
// to continue with, so No cancels as Cancel does, and Yes opens the newest
// backup where it lies.
class CVarcDocUnreadableStoreTest : public DamagedInstallationFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(CVarcDocUnreadableStoreTest, EveryAnswerLeavesEveryFileOfTheInstallationAsItWas)
{
    const std::map<std::string, std::string> installation = FolderSnapshot(dir.Path() / "plant");
    OpenCallHook::FailOpensOf(Store() / "varcdatastore.dat", EIO);
    messages.Push(GetParam());
    const bool opened = document->OnOpenDocument(path);
    OpenCallHook::Disarm();
    EXPECT_TRUE(FolderSnapshot(dir.Path() / "plant") == installation) << "every file as it was, nothing added";
    ASSERT_EQ(DamageMessages().size(), 1u);
    const std::string text = DamageMessages().front();
    EXPECT_NE(text.find("varcdatastore.dat (Input/output error)"), std::string::npos) << text;
    EXPECT_NE(text.find(Format("The data of %d devices", kDevices)), std::string::npos) << text;
    EXPECT_EQ(opened, GetParam() == IDYES);
    if (GetParam() == IDYES)
    {
        EXPECT_EQ(document->PathOpened(path), CStoreFolders::InFolder(kNewestBackup, "plant.vrc"));
        return;
    }
    EXPECT_EQ(document->dataStore.GetDirectory(), CVarcDoc::kTemporaryDirectory);
    EXPECT_TRUE(FolderSnapshot(Resolved("c:\\qvl\\temp\\varcdatastore\\Backup")) == backupsBefore);
}

INSTANTIATE_TEST_SUITE_P(Answers, CVarcDocUnreadableStoreTest, ::testing::Values(IDYES, IDNO, IDCANCEL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == IDYES ? "Yes" : info.param == IDNO ? "No" : "Cancel";
                         });
