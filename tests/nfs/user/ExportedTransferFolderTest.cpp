// The editor as a normal user runs it once this computer's NFS server
// exports the user's transfer folder. The program is started by the test
// TransferFolderSetUpCommand, as that user, in the private network in which
// it ran the set-up command; VARC_EXPORTED_ROOT names the system root whose
// transfer folder that command exported.
#include "CNfsServer.h"
#include "KorEditorRegistry.h"
#include "NfsTransferFiles.h"
#include "ProgrammingFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace
{

constexpr const char* kPanel = "PANEL";

const char* ExportedRoot()
{
    return std::getenv("VARC_EXPORTED_ROOT");
}

// The programming installation with a KOR-32 panel that the name service
// lists, whose transfer folder is the exported one.
class ExportedTransferFolderTest : public ProgrammingFixture
{
protected:
    // The transfer folders of documents, below "c" of the system root, are
    // the exported root's.
    ExportedTransferFolderTest()
    {
        if (ExportedRoot() == nullptr)
            return;
        std::filesystem::create_directories(dir.Path() / "root");
        std::filesystem::create_directory_symlink(std::filesystem::path(ExportedRoot()) / "c", dir.Path() / "root/c");
    }

    void SetUp() override
    {
        if (ExportedRoot() == nullptr)
            GTEST_SKIP() << "started by the test TransferFolderSetUpCommand only";
        ASSERT_NE(geteuid(), 0u) << "runs as a normal user";
        setenv("VARC_NFS_SERVER", "start", 1);
        ProgrammingFixture::SetUp();
        RegisterKorEditors();
        TheAppData().nfsServerReady = false;
        ASSERT_EQ(document->dataStore.AddDeviceByFields(kPanel, 4, 1, "KOR-32"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(kPanel, "[PANEL]\n"), 1);
        lists.discovered.push_back(Live(kPanel, "KOR-32", 4));
    }

    void TearDown() override
    {
        if (ExportedRoot() != nullptr)
            ProgrammingFixture::TearDown();
    }
};

} // namespace

TEST_F(ExportedTransferFolderTest, TheEditorUsesTheExportAndTheControllerReadsThePanelFileOverNfs)
{
    EXPECT_TRUE(app.StartNfsServer());
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning()) << "the editor starts no server of its own";
    EXPECT_EQ(document->ProgramDevice(kPanel), 1);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{});
    const std::vector<std::string> commands = Commands(1);
    ASSERT_EQ(commands.size(), 1u);
    const std::string remoteFile = nfs_transfer::RemoteFile(commands[0]);
    ASSERT_FALSE(remoteFile.empty()) << commands[0];
    ASSERT_EQ(controller.Connections().at(0).mountPath, "127.0.0.1:/c/qvl");
    const std::string written = ReadWholeFile(std::string(ExportedRoot()) + "/c/qvl/" + remoteFile);
    ASSERT_NE(written.find("[END_CONFIG_FILE]"), std::string::npos) << written;

    const std::optional<std::string> read =
        nfs_transfer::ReadOverNfsOnceServed("nfs://127.0.0.1/c/qvl/" + remoteFile, dir.Path() / "read.conf");
    EXPECT_TRUE(read.has_value());
    EXPECT_EQ(read.value_or(""), written);
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
}

TEST_F(ExportedTransferFolderTest, AMountPathNoServerExportsNamesTheSetUpCommandForTheDocumentsFolder)
{
    document->mountPath = "127.0.0.1:/c/other";
    EXPECT_FALSE(app.StartNfsServer());
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string command = "\"sudo bash scripts/serve-transfer-folder.sh --folder '" +
                                (dir.Path() / "root/c/qvl").string() + "' --as /c/other\"";
    EXPECT_NE(
        messages.Texts()[0].find("needs root: have this PC's NFS server export it, once, with the command " + command),
        std::string::npos)
        << messages.Texts()[0];
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
}
