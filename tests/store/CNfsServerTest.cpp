#include "CNfsServerConfig.h"
#include "CNfsServerExportTable.h"
#include "CNfsServerSettings.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "PrivateNetworkNamespace.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Sets environment variables for one test and puts the test programs'
// defaults back afterwards.
class NfsEnvironment
{
public:
    explicit NfsEnvironment(const std::vector<std::pair<const char*, const char*>>& values)
    {
        for (const auto& [name, value] : values)
            setenv(name, value, 1);
    }
    ~NfsEnvironment()
    {
        for (const char* name : {"VARC_NFS_PROGRAM", "VARC_NFS_PORTMAPPER", "VARC_NFS_PORT", "VARC_NFS_MOUNT_PORT"})
            unsetenv(name);
        setenv("VARC_NFS_SERVER", "off", 1);
    }
    NfsEnvironment(const NfsEnvironment&) = delete;
    NfsEnvironment& operator=(const NfsEnvironment&) = delete;
};

} // namespace

// Every operation that needs the server tries again and, failing, says why,
// so that no programming command ends without a word.
TEST(CNfsServer, AFolderNoServerServesIsToldAtEveryTryWithItsCauseAndRemedy)
{
    struct Case
    {
        const char* server;
        const char* program;
        const char* cause;
    } cases[] = {
        {"off", "ganesha.nfsd", "VARC_NFS_SERVER=off keeps the editor from starting one"},
        {"start", "/nonexistent/ganesha.nfsd",
         "The program /nonexistent/ganesha.nfsd was not found: install the Debian packages nfs-ganesha, "
         "nfs-ganesha-vfs and rpcbind"},
    };
    // A network of the test's own hides an NFS server that runs on this
    // machine (without root, that needs a machine that serves no transfer
    // folder).
    const PrivateNetworkNamespace network;
    for (const Case& test : cases)
    {
        TestTempDir dir;
        NfsEnvironment environment(
            {{"VARC_ROOT", dir.Path().c_str()}, {"VARC_NFS_SERVER", test.server}, {"VARC_NFS_PROGRAM", test.program}});
        ScriptedMessageBoxResponder messages;
        CVarcApp app;
        TheAppData().nfsServerReady = false;
        EXPECT_FALSE(app.StartNfsServer()) << test.server;
        EXPECT_FALSE(app.StartNfsServer()) << "a later operation tries again";
        ASSERT_EQ(messages.Texts().size(), 2u) << test.server;
        EXPECT_EQ(messages.Texts()[1], messages.Texts()[0]);
        const std::string text = messages.Texts()[0];
        EXPECT_EQ(text.find("No NFS server serves the transfer folder " + (dir.Path() / "c/qvl").string() +
                            " to the controller (as /c/qvl), so devices cannot be programmed. "),
                  0u)
            << text;
        EXPECT_NE(text.find(test.cause), std::string::npos) << text;
        EXPECT_NE(text.find("export the folder read-only as /c/qvl"), std::string::npos) << text;
        EXPECT_FALSE(TheAppData().nfsServerReady);
    }
}

TEST(CNfsServerSettings, ReadFromTheEnvironmentWithDefaultsForWhatIsUnsetOrUnusable)
{
    using Variables = std::vector<std::pair<const char*, const char*>>;
    const struct
    {
        Variables variables;
        bool start;
        const char* program;
        const char* portMapper;
        int nfsPort;
        int mountPort;
    } cases[] = {
        {{{"VARC_NFS_SERVER", ""}}, true, "ganesha.nfsd", "rpcbind", 2049, 20048},
        {{{"VARC_NFS_SERVER", "start"},
          {"VARC_NFS_PROGRAM", "/opt/nfs/server"},
          {"VARC_NFS_PORTMAPPER", "/opt/nfs/portmap"},
          {"VARC_NFS_PORT", "12049"},
          {"VARC_NFS_MOUNT_PORT", "65535"}},
         true,
         "/opt/nfs/server",
         "/opt/nfs/portmap",
         12049,
         65535},
        {{{"VARC_NFS_PORT", "0"}, {"VARC_NFS_MOUNT_PORT", "65536"}}, false, "ganesha.nfsd", "rpcbind", 2049, 20048},
        {{{"VARC_NFS_PORT", "-1"}, {"VARC_NFS_MOUNT_PORT", "20 49"}}, false, "ganesha.nfsd", "rpcbind", 2049, 20048},
        {{{"VARC_NFS_PORT", "x"}, {"VARC_NFS_MOUNT_PORT", "999999999999"}},
         false,
         "ganesha.nfsd",
         "rpcbind",
         2049,
         20048},
    };
    for (const auto& test : cases)
    {
        NfsEnvironment environment(test.variables);
        const CNfsServerSettings settings = CNfsServerSettings::FromEnvironment();
        const std::string label = std::to_string(&test - cases);
        EXPECT_EQ(settings.startServer, test.start) << label;
        EXPECT_EQ(settings.program, test.program) << label;
        EXPECT_EQ(settings.portMapper, test.portMapper) << label;
        EXPECT_EQ(settings.nfsPort, test.nfsPort) << label;
        EXPECT_EQ(settings.mountPort, test.mountPort) << label;
    }
}

TEST(CNfsServerConfig, OnlyPathsTheConfigurationCarriesAsTheyAreAreWritten)
{
    const struct
    {
        const char* path;
        bool carried;
    } cases[] = {
        {"/home/engineer/.local/share/varc/c/qvl", true},
        {"/c/qvl", true},
        {"/srv/transfer folder/qvl", true},
        {"", false},
        {"c/qvl", false},
        {"/c/qvl\";\nEXPORT { Path = /", false},
        {"/c/q\\vl", false},
        {"/c/${HOME}", false},
        {"/c/qvl\t", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CNfsServerConfig::CanCarry(test.path), test.carried) << test.path;
}

namespace
{

// An export as one line: Path, Pseudo, Access_Type, then each CLIENT block
// as its clients and access type.
std::string ExportLine(const CNfsServerConfig::Export& exported)
{
    std::string text = exported.hostPath + "|" + exported.exportPath + "|" + exported.accessType;
    for (const CNfsServerConfig::Client& client : exported.clientBlocks)
    {
        text += "|";
        for (const std::string& name : client.clients)
            text += (&name == client.clients.data() ? "" : ",") + name;
        text += ":" + client.accessType;
    }
    return text;
}

std::vector<std::string> ExportLinesOf(const std::string& file)
{
    std::vector<std::string> described;
    for (const CNfsServerConfig::Export& exported : CNfsServerConfig::Exports(file))
        described.push_back(ExportLine(exported));
    return described;
}

} // namespace

// The language is free-form: the same exports whatever the layout, the
// case of the names or the quoting; blocks that are not exports, and an
// export that never closes, give none.
TEST(CNfsServerConfig, ExportsAreReadByTheLanguageWhateverTheLayout)
{
    const std::string controllerOnly = "/srv/nfs/c/qvl|/c/qvl|None|10.1.1.2:RO";
    const std::string media = "/srv/media|/media|RW";
    const struct
    {
        const char* file;
        std::vector<std::string> exports;
    } cases[] = {
        {"packaged-layout.conf", {controllerOnly, media}},
        {"one-line.conf", {"/srv/nfs/c/qvl|/c/qvl|None|10.1.1.2,10.1.1.3:RO", media}},
        {"one-block-a-line.conf", {controllerOnly, media}},
        {"editor-layout.conf", {"/home/engineer/c/qvl|/c/qvl|RO"}},
        {"comments-everywhere.conf", {"/srv/with#hash/qvl|/c/qvl||10.1.1.2,10.1.1.3:RO"}},
        {"mixed-case.conf", {"/srv/lower|/lower|ro", "/srv/upper|/upper|None|10.1.1.2:rw"}},
        {"quoted-values.conf",
         {"/srv/with blank/qvl|/c/qvl|None|10.1.1.2,10.1.1.3,10.1.0.0/16:RO", "/srv/q\"uote\\d|/quoted;{}=,#|RO"}},
        {"nested-blocks.conf", {"/srv/nfs/c/qvl|/c/qvl|None|10.1.1.2:RO|10.1.1.9:None|10.1.1.3,10.1.1.4:"}},
        {"include-main.conf", {"/srv/part|/part|RO", "/srv/settings|/settings|RO"}},
        {"never-closes.conf", {"/srv/closed|/closed|"}},
        {"kernel-exports.conf", {}},
        {"not-this-language.conf", {}},
        {"missing.conf", {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ExportLinesOf(std::string(varc_build::kFixturesDir) + "/nfs/" + test.file), test.exports)
            << test.file;
}

TEST(CNfsServerConfig, TheEditorsOwnConfigurationIsReadBack)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("own.conf"),
                   CNfsServerConfig::Text("/srv/a b/c/qvl", "/c/qvl", CNfsServerSettings(), "/srv/a b/run"));
    EXPECT_EQ(ExportLinesOf(dir.File("own.conf")), std::vector<std::string>{"/srv/a b/c/qvl|/c/qvl|RO"});
}

// Files that include the next one, each with an export of its own: read
// to the include depth, so that no chain or loop reads on without end.
TEST(CNfsServerConfig, IncludesAreFollowedToADepth)
{
    TestTempDir dir;
    constexpr int kChain = 12;
    for (int file = 0; file < kChain; ++file)
        WriteWholeFile(dir.File(std::to_string(file) + ".conf"), "EXPORT { Path = /srv/" + std::to_string(file) +
                                                                     "; }\n%include " + std::to_string(file + 1) +
                                                                     ".conf\n");
    std::vector<std::string> expected;
    for (int file = 0; file < 8; ++file)
        expected.push_back("/srv/" + std::to_string(file) + "||");
    EXPECT_EQ(ExportLinesOf(dir.File("0.conf")), expected);
}

// An include is read up to a megabyte whatever size the file reports, and
// one that cannot be read whole counts as a file that is not there: the
// exports around it are still found.
TEST(CNfsServerConfig, AnIncludeThatCannotBeReadWholeIsPassedOver)
{
    constexpr size_t kLimit = 1024 * 1024;
    TestTempDir dir;
    const std::string exported = "EXPORT { Path = /srv/included; }\n";
    const auto padded = [&](size_t size)
    {
        return "#" + std::string(size - 2 - exported.size(), '-') + "\n" + exported;
    };
    WriteWholeFile(dir.File("at-the-limit.conf"), padded(kLimit));
    WriteWholeFile(dir.File("past-the-limit.conf"), padded(kLimit + 1));
    const std::vector<std::string> around = {"/srv/before||", "/srv/after||"};
    const struct
    {
        std::string include;
        std::vector<std::string> exports;
    } cases[] = {
        {"/proc/self/mem", around},
        {"/proc/self/pagemap", around},
        {"past-the-limit.conf", around},
        {"at-the-limit.conf", {"/srv/before||", "/srv/included||", "/srv/after||"}},
    };
    for (const auto& test : cases)
    {
        WriteWholeFile(dir.File("main.conf"), "EXPORT { Path = /srv/before; }\n%include " + test.include +
                                                  "\nEXPORT { Path = /srv/after; }\n");
        EXPECT_EQ(ExportLinesOf(dir.File("main.conf")), test.exports) << test.include;
    }
}

// The clients that may mount an export, for the status line: those of the
// CLIENT blocks that let them in, in the export's name when a block says
// nothing, and everyone when the export itself lets clients in.
TEST(CNfsServerConfig, TheReadersAreTheClientsLetIn)
{
    using Client = CNfsServerConfig::Client;
    const struct
    {
        std::string accessType;
        std::vector<Client> clientBlocks;
        std::vector<std::string> readers;
    } cases[] = {
        {"None", {{{"10.1.1.2"}, "RO"}}, {"10.1.1.2"}},
        {"none", {{{"10.1.1.2", "10.1.1.3"}, "RO"}, {{"10.1.1.9"}, "NONE"}}, {"10.1.1.2", "10.1.1.3"}},
        {"RO", {{{"10.1.1.2"}, ""}}, {"10.1.1.2", "*"}},
        {"", {{{"10.1.1.2"}, ""}}, {}},
        {"RW", {}, {"*"}},
    };
    for (const auto& test : cases)
    {
        CNfsServerConfig::Export exported{"/srv/qvl", "/c/qvl", test.accessType, test.clientBlocks};
        EXPECT_EQ(exported.Readers(), test.readers) << test.accessType;
    }
}

namespace
{

// This installation's transfer folder and another installation's, on disk.
class CNfsServerExportTableTest : public ::testing::Test
{
protected:
    using Holder = CNfsServerExportTable::Holder;

    void SetUp() override
    {
        std::filesystem::create_directories(ours);
        std::filesystem::create_directories(other);
    }

    TestTempDir dir;
    const std::string ours = dir.File("root/c/qvl");
    const std::string other = dir.File("other root/c/qvl");
};

} // namespace

// The kernel's table as exportfs writes it: a line per folder and client,
// the options the kernel filled in, blanks in a folder's name escaped.
TEST_F(CNfsServerExportTableTest, TheKernelsTableTellsWhichFolderIsExportedUnderTheMountPath)
{
    const std::string link = dir.File("qvl-link");
    const std::string otherEscaped = dir.File("other\\040root/c/qvl");
    std::filesystem::create_directory_symlink(ours, link);
    const std::string kernelOptions = "(ro,sync,wdelay,hide,nocrossmnt,secure,root_squash,no_all_squash,"
                                      "no_subtree_check,secure_locks,acl,no_pnfs,anonuid=65534,anongid=65534,sec=sys,"
                                      "ro,secure,root_squash,no_all_squash)";
    const struct
    {
        std::string table;
        std::string mountPath;
        Holder holder;
        std::string named;
        std::vector<std::string> clients;
        bool secure;
    } cases[] = {
        {ours + "\t10.1.1.2" + kernelOptions + "\n", ours, Holder::ThisFolder, ours, {"10.1.1.2"}, true},
        {"/srv/media\t*(rw,insecure)\n" + ours + "\t10.1.1.2(ro,insecure)\n" + ours +
             "\t10.1.0.0/16(ro,insecure,no_root_squash)\n",
         ours,
         Holder::ThisFolder,
         ours,
         {"10.1.1.2", "10.1.0.0/16"},
         false},
        {link + "\t*.studio.lan(ro,insecure)\n", link, Holder::ThisFolder, link, {"*.studio.lan"}, false},
        {otherEscaped + "\t10.1.1.2" + kernelOptions + "\n", other, Holder::AnotherFolder, other, {"10.1.1.2"}, true},
        {"/srv/media\t*(rw,insecure)\n" + ours + "\t10.1.1.2(ro)\n", "/c/qvl", Holder::Unknown, "", {}, false},
        {"a-line-without-a-client\n\n" + ours + "\n" + ours + "\t10.1.1.2\n", ours, Holder::Unknown, "", {}, false},
        {"", ours, Holder::Unknown, "", {}, false},
    };
    for (const auto& test : cases)
    {
        WriteWholeFile(dir.File("etab"), test.table);
        const auto answer =
            CNfsServerExportTable::Find(CNfsServerExportTable::ReadKernelTable(dir.File("etab")), ours, test.mountPath);
        EXPECT_EQ(answer.holder, test.holder) << test.table;
        EXPECT_EQ(answer.entry.folder, test.named) << test.table;
        EXPECT_EQ(answer.entry.clients, test.clients) << test.table;
        EXPECT_EQ(answer.entry.secure, test.secure) << test.table;
    }
    EXPECT_TRUE(CNfsServerExportTable::ReadKernelTable(dir.File("missing")).empty());
}

// A userspace server's export names the folder and, apart from it, the path
// that clients mount; the folder itself wins over another under that path.
TEST_F(CNfsServerExportTableTest, AUserspaceServersExportIsFoundByTheMountPathNotTheFolder)
{
    const CNfsServerExportTable::Entry otherAsQvl{other, "/c/qvl", {}, false};
    const CNfsServerExportTable::Entry oursAsQvl{ours, "/c/qvl", {}, false};
    const CNfsServerExportTable::Entry oursAsItself{ours, ours, {}, false};

    EXPECT_EQ(CNfsServerExportTable::Find({otherAsQvl}, ours, "/c/qvl").holder, Holder::AnotherFolder);
    EXPECT_EQ(CNfsServerExportTable::Find({otherAsQvl}, ours, "/c/qvl").entry.folder, other);
    EXPECT_EQ(CNfsServerExportTable::Find({otherAsQvl, oursAsQvl}, ours, "/c/qvl").holder, Holder::ThisFolder);
    EXPECT_EQ(CNfsServerExportTable::Find({oursAsItself}, ours, "/c/qvl").holder, Holder::Unknown);
}
