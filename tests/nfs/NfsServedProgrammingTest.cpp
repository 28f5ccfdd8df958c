#include "ChildProcess.h"
#include "CNfsServer.h"
#include "KorEditorRegistry.h"
#include "NfsExportList.h"
#include "NfsTransferFiles.h"
#include "PrivateNetworkNamespace.h"
#include "ProgrammingFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

constexpr const char* kInstallHint = "install the NFS packages with scripts/install-deps.sh";
constexpr const char* kPanel = "PANEL";

// A program listening on the NFS port, on every address of the namespace.
class PortBlocker
{
public:
    explicit PortBlocker(uint16_t port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 1) == 0;
    }
    ~PortBlocker() { close(fd_); }
    PortBlocker(const PortBlocker&) = delete;
    PortBlocker& operator=(const PortBlocker&) = delete;

    bool Listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

// The installation of the programming tests with a KOR-32 panel that the
// name service lists, in a network of its own where the editor starts a
// real NFS server for the transfer folder.
class NfsServedProgrammingTest : public PrivateNetworkNamespace, public ProgrammingFixture
{
protected:
    void SetUp() override
    {
        if (!Entered())
            GTEST_SKIP() << Failure();
        ASSERT_FALSE(ChildProcess::FindProgram("ganesha.nfsd").empty()) << kInstallHint;
        ASSERT_FALSE(ChildProcess::FindProgram("nfs-cat").empty()) << kInstallHint;
        setenv("VARC_NFS_SERVER", "start", 1);
        ProgrammingFixture::SetUp();
        RegisterKorEditors();
        TheAppData().nfsServerReady = false;
        ASSERT_EQ(document->dataStore.AddDeviceByFields(kPanel, 4, 1, "KOR-32"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(kPanel, "[PANEL]\n"), 1);
        // The name service lists it already.
        lists.discovered.push_back(Live(kPanel, "KOR-32", 4));
    }

    void TearDown() override
    {
        if (Entered())
            ProgrammingFixture::TearDown();
        setenv("VARC_NFS_SERVER", "off", 1);
    }

    static bool IsExported(const std::string& folder)
    {
        const auto folders = NfsExportList::Query("127.0.0.1", std::chrono::milliseconds(500));
        return folders && std::find(folders->begin(), folders->end(), folder) != folders->end();
    }
};

} // namespace

TEST_F(NfsServedProgrammingTest, TheControllerReadsOverNfsExactlyThePanelFileTheEditorWrote)
{
    EXPECT_EQ(document->ProgramDevice(kPanel), 1);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{});
    const std::vector<std::string> commands = Commands(1);
    ASSERT_EQ(commands.size(), 1u);
    const std::string remoteFile = nfs_transfer::RemoteFile(commands[0]);
    ASSERT_FALSE(remoteFile.empty()) << commands[0];
    const std::string mountPath = controller.Connections().at(0).mountPath;
    ASSERT_EQ(mountPath, "127.0.0.1:/c/qvl");
    const std::string written = ReadWholeFile(MapPath("c:\\qvl") + "/" + remoteFile);
    ASSERT_NE(written.find("[END_CONFIG_FILE]"), std::string::npos) << written;

    const std::string url = "nfs://127.0.0.1/c/qvl/" + remoteFile;
    for (const char* version : {"3", "4"})
    {
        std::optional<std::string> read;
        EXPECT_TRUE(WaitForCondition(
            [&] {
                return (read = nfs_transfer::ReadOverNfs(url + "?version=" + version, dir.Path() / "read.conf"))
                    .has_value();
            },
            10000))
            << "NFSv" << version;
        EXPECT_EQ(read.value_or(""), written) << "NFSv" << version;
    }
    EXPECT_TRUE(app.NfsServer().IsOwnServerRunning());
}

TEST_F(NfsServedProgrammingTest, AServerThatExportsTheFolderAlreadyIsUsedAsItIsAndLeftRunning)
{
    CNfsServer administrators;
    ASSERT_EQ(administrators.Serve(app.TransferFolder(), CNfsServerSettings::FromEnvironment(),
                                   std::chrono::milliseconds(10000)),
              "");
    ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 10000));

    EXPECT_TRUE(app.StartNfsServer());
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
    app.NfsServer().Stop();
    EXPECT_TRUE(administrators.IsOwnServerRunning());
    EXPECT_TRUE(IsExported("/c/qvl"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(NfsServedProgrammingTest, APortTakenByAnotherProgramIsToldByEveryOperationThatTriesAgain)
{
    PortBlocker blocker(2049);
    ASSERT_TRUE(blocker.Listening());
    EXPECT_FALSE(app.StartNfsServer());
    EXPECT_EQ(document->ProgramDevice(kPanel), 1);
    EXPECT_FALSE(TheAppData().nfsServerReady);
    ASSERT_EQ(messages.Texts().size(), 2u);
    for (const std::string& text : messages.Texts())
        EXPECT_NE(text.find("Port 2049 or 20048 is taken"), std::string::npos) << text;
    EXPECT_TRUE(controller.Connections().empty());
}
