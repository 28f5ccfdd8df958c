/*
 * Programs a KOR-32 panel against real NFS servers in a private network and checks what the editor
 * does when something else already serves /c/qvl, holds the port or keeps its server from
 * starting. The fixture prepares the installation, a helper may put a competing server in place,
 * and the test then calls StartNfsServer or ProgramDevice and looks at messages, status lines,
 * controller connections and processes. Helpers poll until a competing server answers, because the
 * editor's choice depends on what it finds at that moment. The environment variables and
 * leftOvers_ outlive a helper's return, so TearDown ends the recorded processes and resets the
 * variables that choose the server.
 */
#include "ChildProcess.h"
#include "CNfsServer.h"
#include "Format.h"
#include "CNfsServerConfig.h"
#include "KorEditorRegistry.h"
#include "NfsExportList.h"
#include "NfsProcesses.h"
#include "NfsServerProcesses.h"
#include "NfsTransferFiles.h"
#include "PrivateNetworkNamespace.h"
#include "ProgrammingFixture.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace
{

constexpr const char* kInstallHint = "install the NFS packages with scripts/install-deps.sh";
// Names the device in the data store and the entry in the name service's list alike, so both speak
// of one panel.
constexpr const char* kPanel = "PANEL";

// A program listening on the NFS port, on every address of the namespace.
class PortBlocker
{
public:
    // Close-on-exec keeps the socket out of programs started while the blocker lives; one that
    // inherited it would hold the port beyond the destructor.
    explicit PortBlocker(uint16_t port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // Zeroed, so sin_addr stays INADDR_ANY, which takes the port on every address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        // A failed socket() leaves fd_ at -1, on which bind fails too, so listening_ is true only
        // when all three calls succeeded.
        listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 1) == 0;
    }
    ~PortBlocker() { close(fd_); }
    // A copy would close the same descriptor a second time.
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
        // The skip returns before the programming fixture is set up; TearDown asks Entered() again
        // for the same reason.
        if (!Entered())
            GTEST_SKIP() << Failure();
        // A missing program fails the test, whereas a missing namespace only skips it: the
        // packages can be installed, as the hint says.
        ASSERT_FALSE(ChildProcess::FindProgram("ganesha.nfsd").empty()) << kInstallHint;
        ASSERT_FALSE(ChildProcess::FindProgram("nfs-cat").empty()) << kInstallHint;
        // Set ahead of the base fixture's SetUp, so the value is in force for whatever runs there.
        setenv("VARC_NFS_SERVER", "start", 1);
        ProgrammingFixture::SetUp();
        RegisterKorEditors();
        // Tests of a failed start expect this to be false afterwards, so it has to begin false.
        TheAppData().nfsServerReady = false;
        // The type "KOR-32" and the 4 are repeated in the Live entry below; change them together
        // so that both describe the same panel.
        ASSERT_EQ(document->dataStore.AddDeviceByFields(kPanel, 4, 1, "KOR-32"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(kPanel, "[PANEL]\n"), 1);
        // The name service lists it already.
        lists.discovered.push_back(Live(kPanel, "KOR-32", 4));
    }

    void TearDown() override
    {
        // These servers run in sessions of their own and would outlive the test. For a process
        // that has already ended kill merely fails, and the result is ignored.
        for (const pid_t process : leftOvers_)
            kill(process, SIGKILL);
        // Only one helper sets this variable; unsetting one that is absent does nothing, so no
        // test needs to be told apart.
        unsetenv("VARC_NFS_PROGRAM");
        if (Entered())
            ProgrammingFixture::TearDown();
        // The environment belongs to the whole test process, so tests that follow would otherwise
        // still find "start".
        setenv("VARC_NFS_SERVER", "off", 1);
    }

    // False means either that the folder is not in the list or that no list came back. A caller
    // that wants to prove an export is hidden must first know that the server answers.
    static bool IsExported(const std::string& folder)
    {
        const auto folders = NfsExportList::Query("127.0.0.1", std::chrono::milliseconds(500));
        return folders && std::find(folders->begin(), folders->end(), folder) != folders->end();
    }

    // The transfer folder of another installation on this PC.
    CNfsServer::Folder OtherFolder() const { return {(OtherRoot() / "c/qvl").string(), "/c/qvl"}; }
    // Lies beside this installation's "root" in the same temporary folder. Both installations use
    // the mount path /c/qvl, so only the host path tells their exports apart.
    std::filesystem::path OtherRoot() const { return dir.Path() / "other"; }

    // The other installation's editor, running, serves its folder.
    void ServeTheOtherFolder(CNfsServer& server)
    {
        // The other root is in force only while Serve runs, so that this server starts as the
        // other installation's.
        setenv("VARC_ROOT", OtherRoot().c_str(), 1);
        ASSERT_EQ(server.Serve(OtherFolder(), CNfsServerSettings::FromEnvironment(), std::chrono::milliseconds(10000))
                      .problem,
                  "");
        // Back to this installation's root before the editor under test does anything.
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 10000));
    }

    // The other installation's server configuration, in its run folder.
    std::filesystem::path WriteTheOtherInstallationsServerConfig() const
    {
        const std::filesystem::path run = OtherRoot() / "run/nfs-server";
        // The configuration names both the recovery folder and the exported folder, so they are
        // made before a server reads it. This call creates the run folder on the way.
        std::filesystem::create_directories(run / "recovery");
        std::filesystem::create_directories(OtherFolder().hostPath);
        WriteWholeFile((run / "ganesha.conf").string(),
                       CNfsServerConfig::Text(OtherFolder().hostPath, "/c/qvl", CNfsServerSettings(),
                                              (run / "recovery").string()));
        // The run folder and not the file: callers append ganesha.conf or put records, log and
        // process file beside it.
        return run;
    }

    // A port mapper, and a server of the configuration started by a
    // program of another name than the editor's ("serve-nfs"), which runs
    // as long as the server does; the test ends them. Returns once the
    // server answers.
    void StartAServerByHand(const std::filesystem::path& configuration)
    {
        // The server's log and process file go beside its configuration, so for the other
        // installation they land in its run folder.
        const std::filesystem::path folder = configuration.parent_path();
        const std::string starter = dir.File("serve-nfs");
        // The script writes the server's process id under a temporary name and then renames it, so
        // whoever sees the file "server" finds a complete number in it. The final wait keeps the
        // script alive as the server's parent, which gives the server a living parent called
        // "serve-nfs".
        WriteWholeFile(starter, "#!/bin/sh\n\"$@\" &\necho $! > '" + dir.File("server.new") + "' && mv '" +
                                    dir.File("server.new") + "' '" + dir.File("server") + "'\nwait\n");
        std::filesystem::permissions(starter, std::filesystem::perms::owner_all);
        // The port mapper must answer before the server starts, as the server registers there; the
        // loop allows 200 tries with pauses of 0.05 s, about 10 s. A background job of this shell
        // leads no process group, so setsid runs rpcbind without forking and $! is rpcbind's own
        // id. Likewise -F keeps the server in the foreground, so the id that the starter notes
        // stays valid.
        const std::string command =
            "setsid rpcbind -w -f >/dev/null 2>&1 & echo $! > '" + dir.File("portmapper") +
            "'; for i in $(seq 200); do rpcinfo -p 127.0.0.1 >/dev/null 2>&1 && break; sleep 0.05; done; setsid '" +
            starter + "' ganesha.nfsd -F -f '" + configuration.string() + "' -L '" + (folder / "server.log").string() +
            "' -p '" + (folder / "server.pid").string() + "' -N NIV_EVENT >/dev/null 2>&1 &";
        // The last command goes to the background, so 0 says only that the shell launched it; the
        // two waits below establish that the server runs and answers.
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(WaitForCondition([&] { return std::filesystem::exists(dir.File("server")); }, 10000));
        // The order matters to callers: index 0 is the port mapper, index 1 the server.
        leftOvers_ = {std::stoi(ReadWholeFile(dir.File("portmapper"))), std::stoi(ReadWholeFile(dir.File("server")))};
        // Any list will do, even an empty one, because a server may hide its export from this PC.
        ASSERT_TRUE(WaitForCondition(
            [] { return NfsExportList::Query("127.0.0.1", std::chrono::milliseconds(500)).has_value(); }, 10000));
    }

    // What a killed editor of the other installation left: its server and
    // port mapper, children of no editor, recorded in that installation's
    // run folder as the editor records them.
    void LeaveTheOtherInstallationsServer()
    {
        const std::filesystem::path run = WriteTheOtherInstallationsServerConfig();
        StartAServerByHand(run / "ganesha.conf");
        // A real process plays the editor, so the recorded id belonged to something that lived and
        // then died.
        ChildProcess killedEditor;
        ASSERT_TRUE(killedEditor.Start({"/bin/sleep", "60"}, dir.File("editor.out")));
        // Recorded while that process still runs, as an editor would do it; SIGKILL then leaves it
        // no chance to stop its server.
        NfsServerProcesses::RecordServer(run.string(), leftOvers_[1], killedEditor.Pid());
        NfsServerProcesses::RecordPortMapper(run.string(), leftOvers_[0]);
        kill(killedEditor.Pid(), SIGKILL);
        // Until it has ended, the record would still name a living editor and the server would not
        // count as left behind.
        ASSERT_TRUE(WaitForCondition([&] { return !killedEditor.IsRunning(); }, 10000));
        ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 10000));
    }

    // How an administrator lays out the export: as the editor writes its
    // own ("EXPORT {" on one line, a quoted setting a line), as the packaged
    // examples do ("EXPORT" and "{" on lines of their own, values without
    // quotes), or the whole block on one line.
    enum class Layout
    {
        EditorsOwn,
        Packaged,
        OneLine
    };

    // The export of the folder as /c/qvl to the controller's address only.
    static std::string ControllerOnlyExport(const std::string& folder, Layout layout)
    {
        switch (layout)
        {
        case Layout::EditorsOwn:
            return "EXPORT {\n"
                   "    Export_Id = 7;\n"
                   "    Path = \"" +
                   folder +
                   "\";\n"
                   "    Pseudo = \"/c/qvl\";\n"
                   "    Access_Type = None;\n"
                   "    Squash = All_Squash;\n"
                   "    Protocols = 3, 4;\n"
                   "    CLIENT { Clients = 10.1.1.2; Access_Type = RO; }\n"
                   "    FSAL { Name = VFS; }\n"
                   "}\n";
        case Layout::Packaged:
            return "# The transfer folder, for the controller only\n"
                   "EXPORT\n{\n"
                   "\t# An id of its own\n"
                   "\tExport_Id = 7;\n\n"
                   "\t# The folder and the path the controller mounts\n"
                   "\tPath = " +
                   folder +
                   ";\n"
                   "\tPseudo = /c/qvl;\n\n"
                   "\tAccess_Type = None;\n"
                   "\tSquash = All_Squash;\n"
                   "\tProtocols = 3, 4;\n\n"
                   "\tCLIENT\n\t{\n\t\tClients = 10.1.1.2;\n\t\tAccess_Type = RO;\n\t}\n\n"
                   "\tFSAL\n\t{\n\t\tName = VFS;\n\t}\n"
                   "}\n";
        case Layout::OneLine:
            return "EXPORT { Export_Id = 7; Path = " + folder +
                   "; Pseudo = /c/qvl; Access_Type = None; Squash = All_Squash; Protocols = 3, 4; CLIENT { Clients "
                   "= 10.1.1.2; Access_Type = RO; } FSAL { Name = VFS; } }\n";
        }
        // Reached only with a value outside the enumeration; each layout returns above.
        return std::string();
    }

    // An administrator's server that exports the folder as /c/qvl to the
    // controller's address only: this PC is neither shown the export nor
    // let mount it.
    void ExportForTheControllerOnly(const std::string& folder, Layout layout = Layout::EditorsOwn)
    {
        // Outside both installations' run folders and with no record written, so nothing marks
        // this server as an editor's.
        const std::filesystem::path admin = dir.Path() / "admin";
        std::filesystem::create_directories(admin / "recovery");
        std::filesystem::create_directories(folder);
        // Mount_Path_Pseudo makes NFSv3 clients mount by the pseudo path /c/qvl, as NFSv4 clients
        // do, instead of by the folder's real path. Graceless skips the grace period after a
        // start, and the recovery folder stays within the test's own.
        WriteWholeFile((admin / "ganesha.conf").string(),
                       "NFS_CORE_PARAM { Protocols = 3, 4; Mount_Path_Pseudo = true; Enable_NLM = false; "
                       "Enable_RQUOTA = false; }\n"
                       "NFSv4 { Graceless = true; RecoveryRoot = \"" +
                           (admin / "recovery").string() + "\"; }\n" + ControllerOnlyExport(folder, layout));
        StartAServerByHand(admin / "ganesha.conf");
        // StartAServerByHand has already had an answer from this server, so a false here speaks
        // for a hidden export and not for a server still starting.
        ASSERT_FALSE(IsExported("/c/qvl")) << "shown to this PC";
    }

    // The editor takes the administrator's export, tells how it found it,
    // and the panel is programmed through it.
    void ExpectThePanelProgrammedThroughTheControllersExport()
    {
        // Success without a server of its own: the editor relies on the administrator's export,
        // although it cannot check it from this PC. That doubt goes to the status lines, and the
        // message list stays empty.
        EXPECT_TRUE(app.StartNfsServer());
        EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
        EXPECT_TRUE(StatusTells("This PC's NFS server exports the transfer folder " + app.TransferFolder().hostPath +
                                " as /c/qvl to 10.1.1.2. The editor could not look through that export from this PC"));
        EXPECT_EQ(document->ProgramDevice(kPanel), 1);
        const std::vector<std::string> commands = Commands(1);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(controller.Connections().at(0).mountPath, "127.0.0.1:/c/qvl");
        const std::string remoteFile = nfs_transfer::RemoteFile(commands[0]);
        // Read from the disk and not over NFS, since this PC may not mount the export.
        const std::string written = ReadWholeFile(app.TransferFolder().hostPath + "/" + remoteFile);
        EXPECT_NE(written.find("[END_CONFIG_FILE]"), std::string::npos) << remoteFile;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }

    bool StatusTells(const std::string& text)
    {
        const std::vector<std::string> lines = StatusLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The editor's server program, as it fails while another installation's
    // server still answers: that server starts exporting the other folder
    // under the mount path, and only then the program logs that it cannot
    // bind its port and stops. Each start adds the other server to those
    // the test ends.
    void StartAServerThatCannotBindWhileAnotherFolderIsExported()
    {
        // The configuration is the other installation's, but the script that uses it runs in place
        // of this editor's server.
        const std::filesystem::path run = WriteTheOtherInstallationsServerConfig();
        const std::string program = dir.File("failing-server");
        // The log line is written only after showmount lists /c/qvl, so the wrong folder is
        // already exported when the editor learns of the failure. "$5" is the log file when the
        // arguments come in the order used above: -F, -f, configuration, -L, log. Process ids are
        // appended with >>, because every further start runs the script again and leaves one more
        // server.
        WriteWholeFile(program,
                       "#!/bin/sh\n"
                       "setsid ganesha.nfsd -F -f '" +
                           (run / "ganesha.conf").string() + "' -L '" + (run / "server.log").string() + "' -p '" +
                           (run / "server.pid").string() + "' -N NIV_EVENT >/dev/null 2>&1 & echo $! >> '" +
                           dir.File("servers") +
                           "'\n"
                           "for i in $(seq 200); do showmount -e 127.0.0.1 2>/dev/null | grep -q '^/c/qvl ' && "
                           "break; sleep 0.05; done\n"
                           "echo 'Bind_sockets :DISP :FATAL :Error binding to V6 interface. Cannot continue.' >> "
                           "\"$5\"\n"
                           "exit 2\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // Stays set for later starts in the same test, such as the one ProgramDevice tries;
        // TearDown removes it.
        setenv("VARC_NFS_PROGRAM", program.c_str(), 1);
    }

    // Programs the panel; an NFS client reads its file at the mount path
    // the controller is given, as the editor wrote it.
    void ExpectTheControllerReadsThePanelFile()
    {
        EXPECT_EQ(document->ProgramDevice(kPanel), 1);
        const std::vector<std::string> commands = Commands(1);
        ASSERT_EQ(commands.size(), 1u);
        const std::string remoteFile = nfs_transfer::RemoteFile(commands[0]);
        ASSERT_EQ(controller.Connections().at(0).mountPath, "127.0.0.1:/c/qvl");
        const std::string written = ReadWholeFile(MapPath("c:\\qvl") + "/" + remoteFile);
        // Without this check an empty file on disk would match the empty text that stands for a
        // failed read below.
        ASSERT_NE(written.find("[END_CONFIG_FILE]"), std::string::npos) << written;
        // Retried for up to 10 s, because a freshly started server may not serve reads at once.
        const std::optional<std::string> read =
            nfs_transfer::ReadOverNfsOnceServed("nfs://127.0.0.1/c/qvl/" + remoteFile, dir.Path() / "read.conf");
        EXPECT_TRUE(read.has_value());
        EXPECT_EQ(read.value_or(""), written);
    }

    // Processes that TearDown kills. After StartAServerByHand it holds the port mapper and then
    // the server; the test with the failing server fills it from a file with servers only.
    std::vector<pid_t> leftOvers_;
};

} // namespace

TEST_F(NfsServedProgrammingTest, TheControllerReadsOverNfsExactlyThePanelFileTheEditorWrote)
{
    // StartNfsServer is not called first: programming a device has to bring the server up by
    // itself.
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
    // Each protocol version is read separately with its own 10 s of retries, so one that works
    // cannot hide one that does not.
    for (const char* version : {"3", "4"})
    {
        std::optional<std::string> read;
        EXPECT_TRUE(WaitForCondition(
            [&] {
                // The assignment keeps the last attempt's result, so the comparison after the wait
                // needs no further read.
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
    // Serves the very folder that the editor would serve, so the editor has no reason to start
    // another server.
    CNfsServer administrators;
    ASSERT_EQ(administrators
                  .Serve(app.TransferFolder(), CNfsServerSettings::FromEnvironment(), std::chrono::milliseconds(10000))
                  .problem,
              "");
    ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 10000));

    EXPECT_TRUE(app.StartNfsServer());
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
    // Stopping an editor that started nothing must leave the other server alone; the next two
    // checks look at its process and at its export.
    app.NfsServer().Stop();
    EXPECT_TRUE(administrators.IsOwnServerRunning());
    EXPECT_TRUE(IsExported("/c/qvl"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(NfsServedProgrammingTest, APortTakenByAnotherProgramIsToldByEveryOperationThatTriesAgain)
{
    // 2049 is the NFS port. The blocker lives to the end of the test, so both attempts below meet
    // it.
    PortBlocker blocker(2049);
    ASSERT_TRUE(blocker.Listening());
    EXPECT_FALSE(app.StartNfsServer());
    // The 1 does not mean that the panel was reached; the empty connection list at the end shows
    // that it was not.
    EXPECT_EQ(document->ProgramDevice(kPanel), 1);
    EXPECT_FALSE(TheAppData().nfsServerReady);
    // One message from StartNfsServer and one from ProgramDevice, which tries the server again.
    ASSERT_EQ(messages.Texts().size(), 2u);
    for (const std::string& text : messages.Texts())
        EXPECT_NE(text.find("Port 2049 or 20048 is taken"), std::string::npos) << text;
    EXPECT_TRUE(controller.Connections().empty());
}

TEST_F(NfsServedProgrammingTest, AnotherInstallationsFolderExportedUnderTheMountPathIsToldAndNeverProgrammedThrough)
{
    CNfsServer otherEditor;
    ServeTheOtherFolder(otherEditor);

    EXPECT_FALSE(app.StartNfsServer());
    // The second try. It must tell the conflict again and still make no connection, as the checks
    // below show.
    document->ProgramDevice(kPanel);
    ASSERT_EQ(messages.Texts().size(), 2u) << "told at every try";
    const std::string text = messages.Texts()[0];
    EXPECT_NE(text.find("This PC's NFS server exports " + OtherFolder().hostPath +
                        " as /c/qvl, not this "
                        "installation's transfer folder " +
                        app.TransferFolder().hostPath + ", so devices are not programmed"),
              std::string::npos)
        << text;
    // The message also has to offer the command that would export the right folder, with this
    // installation's path filled in.
    EXPECT_NE(text.find("serve-transfer-folder.sh --folder '" + app.TransferFolder().hostPath + "' --as /c/qvl"),
              std::string::npos)
        << text;
    EXPECT_TRUE(controller.Connections().empty());
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());

    // Once that server is gone, the editor serves its own folder.
    otherEditor.Stop();
    // The earlier refusals must not stick: with /c/qvl free again, the same editor object starts
    // its own server.
    EXPECT_TRUE(app.StartNfsServer());
    EXPECT_TRUE(app.NfsServer().IsOwnServerRunning());
    ExpectTheControllerReadsThePanelFile();
    EXPECT_EQ(messages.Texts().size(), 2u) << "nothing more to tell";
}

TEST_F(NfsServedProgrammingTest, AServerThatAKilledEditorOfAnotherInstallationLeftIsEndedAndTheEditorServesItsOwn)
{
    LeaveTheOtherInstallationsServer();

    EXPECT_TRUE(app.StartNfsServer());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("An NFS server that a killed editor left running served " +
                                       OtherFolder().hostPath + " as the transfer folder; it was ended"),
              std::string::npos)
        << messages.Texts()[0];
    // Both the port mapper and the server must be ended. A zombie counts as gone, as these
    // processes are not the test's own children to reap.
    for (const pid_t process : leftOvers_)
        EXPECT_TRUE(nfs_processes::IsGone(process)) << process;
    EXPECT_TRUE(app.NfsServer().IsOwnServerRunning());
    ExpectTheControllerReadsThePanelFile();
    EXPECT_EQ(messages.Texts().size(), 1u) << "nothing more to tell";
}

TEST_F(NfsServedProgrammingTest, AServerOfAnotherInstallationThatAProgramOfAnotherNameStartedIsNamedAndLeftRunning)
{
    // Unlike the server of the killed editor, this one has no record in the run folder, and its
    // parent "serve-nfs" is still alive.
    StartAServerByHand(WriteTheOtherInstallationsServerConfig() / "ganesha.conf");
    ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 10000));

    EXPECT_FALSE(app.StartNfsServer());
    // Index 1 is the server; its parent script and the port mapper are not looked at.
    EXPECT_FALSE(nfs_processes::IsGone(leftOvers_[1]));
    // The process id and the run folder appear in a status line, while the message below is
    // checked only for the folder and the mount path.
    EXPECT_TRUE(
        StatusTells(Format("An NFS server of another installation (process %d, run folder %s) serves %s; the "
                           "editor leaves it running.",
                           leftOvers_[1], (OtherRoot() / "run/nfs-server").c_str(), OtherFolder().hostPath.c_str())));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("This PC's NFS server exports " + OtherFolder().hostPath + " as /c/qvl"),
              std::string::npos)
        << messages.Texts()[0];
}

TEST_F(NfsServedProgrammingTest, AnExportOfTheFolderToTheControllerOnlyIsUsedAndThePanelProgrammedThrough)
{
    ExportForTheControllerOnly(app.TransferFolder().hostPath);
    ExpectThePanelProgrammedThroughTheControllersExport();
}

TEST_F(NfsServedProgrammingTest, AnExportToTheControllerOnlyInThePackagedLayoutIsUsed)
{
    // Here the path has no quotes, EXPORT and its brace stand on separate lines, and comments lie
    // between the settings.
    ExportForTheControllerOnly(app.TransferFolder().hostPath, Layout::Packaged);
    ExpectThePanelProgrammedThroughTheControllersExport();
}

TEST_F(NfsServedProgrammingTest, AnExportToTheControllerOnlyWrittenOnOneLineIsUsed)
{
    // Nested CLIENT and FSAL blocks share the line with the export's own settings, so reading line
    // by line would not separate them.
    ExportForTheControllerOnly(app.TransferFolder().hostPath, Layout::OneLine);
    ExpectThePanelProgrammedThroughTheControllersExport();
}

TEST_F(NfsServedProgrammingTest, AnExportOfAnotherFolderToTheControllerOnlyIsToldNamingThatFolder)
{
    // This PC is not shown the export, so the folder named in the message cannot come from the
    // server's export list.
    ExportForTheControllerOnly(OtherFolder().hostPath);

    EXPECT_FALSE(app.StartNfsServer());
    EXPECT_FALSE(app.NfsServer().IsOwnServerRunning());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("This PC's NFS server exports " + OtherFolder().hostPath +
                                       " as /c/qvl, not this installation's transfer folder " +
                                       app.TransferFolder().hostPath),
              std::string::npos)
        << messages.Texts()[0];
    document->ProgramDevice(kPanel);
    EXPECT_TRUE(controller.Connections().empty());
}

TEST_F(NfsServedProgrammingTest, AnotherFolderExportedWhileTheEditorsServerFailsIsNotTakenForItsOwn)
{
    StartAServerThatCannotBindWhileAnotherFolderIsExported();

    EXPECT_FALSE(app.StartNfsServer());
    EXPECT_FALSE(TheAppData().nfsServerReady);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Port 2049 or 20048 is taken"), std::string::npos) << messages.Texts()[0];
    document->ProgramDevice(kPanel);
    EXPECT_TRUE(controller.Connections().empty());
    // Read last, because StartNfsServer and ProgramDevice may each have run the script. The file
    // holds one id a line, and the stream iterators take them all for TearDown to end.
    std::istringstream servers(ReadWholeFile(dir.File("servers")));
    leftOvers_.assign(std::istream_iterator<pid_t>(servers), std::istream_iterator<pid_t>());
}

TEST_F(NfsServedProgrammingTest, AServerThatCannotStartIsToldWithTheLineOfItsLogThatSaysWhy)
{
    // Another server holds the lock of the editor's server's process file.
    std::filesystem::create_directories(CNfsServer::RunFolder());
    // This process holds the lock until the close at the end. Such locks drop as soon as their
    // process closes any descriptor of the file, so nothing in the test may open and close
    // server.pid in between.
    const int held = open((CNfsServer::RunFolder() + "/server.pid").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    // Zeroed, so l_start and l_len are 0, which together with SEEK_SET locks the whole file.
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // The lock conflicts only between processes. It works here because the server is a separate
    // program that is refused the lock this test holds.
    ASSERT_EQ(fcntl(held, F_SETLK, &lock), 0);

    EXPECT_FALSE(app.StartNfsServer());
    ASSERT_EQ(messages.Texts().size(), 1u);
    // The text has to carry both the reason from the server's log and the path of that log.
    EXPECT_NE(messages.Texts()[0].find(" failed, Ganesha already started\" (its log is " + CNfsServer::RunFolder() +
                                       "/server.log)."),
              std::string::npos)
        << messages.Texts()[0];
    close(held);
}
