#include "ChildProcess.h"
#include "ConditionWait.h"
#include "PrivateNetworkNamespace.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kNormalUser = "nobody";

// A copy of a system folder mounted over it, inside the test's own mount
// namespace: what the set-up command writes and what the server keeps there
// never reaches this machine's own folder.
class PrivateFolderCopy
{
public:
    PrivateFolderCopy(const fs::path& folder, const fs::path& copy) : folder_(folder)
    {
        fs::create_directories(copy);
        if (fs::exists(folder))
            fs::copy(folder, copy, fs::copy_options::recursive);
        mounted_ = mount(copy.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~PrivateFolderCopy()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    PrivateFolderCopy(const PrivateFolderCopy&) = delete;
    PrivateFolderCopy& operator=(const PrivateFolderCopy&) = delete;

    bool Mounted() const { return mounted_; }

private:
    fs::path folder_;
    bool mounted_ = false;
};

std::string NetworkOf(const std::string& process)
{
    std::error_code ignored;
    return fs::read_symlink(fs::path(process) / "ns/net", ignored).string();
}

// Every process of the test's network but the test itself: the servers
// that the set-up command started.
std::vector<pid_t> ProcessesOfThisNetwork()
{
    const std::string network = NetworkOf("/proc/thread-self");
    std::vector<pid_t> processes;
    for (const auto& entry : fs::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos && std::stoi(name) != getpid() &&
            NetworkOf(entry.path().string()) == network)
            processes.push_back(std::stoi(name));
    }
    return processes;
}

bool EndProcessesOfThisNetwork()
{
    for (const pid_t process : ProcessesOfThisNetwork())
        kill(process, SIGTERM);
    return WaitForCondition([] { return ProcessesOfThisNetwork().empty(); }, 10000);
}

std::string CommandOf(pid_t process)
{
    return ReadWholeFile("/proc/" + std::to_string(process) + "/comm");
}

// The set-up command of the README run as a user runs it with sudo, in a
// network of its own, over private copies of the server's system folders;
// then the editor run by that user.
class TransferFolderSetUpCommand : public PrivateNetworkNamespace, public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Entered())
            GTEST_SKIP() << Failure();
        for (const char* program : {"ganesha.nfsd", "rpcbind", "showmount", "nfs-cat"})
            ASSERT_FALSE(ChildProcess::FindProgram(program).empty())
                << program << ": install the NFS packages with scripts/install-deps.sh";
        const passwd* user = getpwnam(kNormalUser);
        if (user == nullptr || user->pw_uid == 0)
            GTEST_SKIP() << "this computer has no normal user \"" << kNormalUser << "\" to run the editor as";
        uid_ = user->pw_uid;
        gid_ = user->pw_gid;
        for (const char* folder : {"/etc/ganesha", "/var/log/ganesha", "/var/lib/nfs"})
        {
            copies_.push_back(
                std::make_unique<PrivateFolderCopy>(folder, dir.Path() / "system" / fs::path(folder).relative_path()));
            ASSERT_TRUE(copies_.back()->Mounted()) << folder;
        }
        // The user reaches the folders below the test's own.
        fs::permissions(dir.Path(), fs::perms::others_exec, fs::perm_options::add);
        CopyTheUsersProgram();
    }

    void TearDown() override
    {
        if (Entered())
        {
            EXPECT_TRUE(EndProcessesOfThisNetwork());
        }
        copies_.clear();
    }

    // The command as the README gives it, run by sudo for the user.
    int RunSetUpCommand()
    {
        const std::string command = "SUDO_USER=" + std::string(kNormalUser) + " VARC_ROOT='" + UserRoot().string() +
                                    "' bash '" + varc_build::kSourceDir + "/scripts/serve-transfer-folder.sh' > '" +
                                    dir.File("set-up.out") + "' 2>&1";
        return std::system(command.c_str());
    }

    // The build folder may lie below a folder that only its owner may
    // enter (root's home folder): the user runs the program, its libraries,
    // the plug-ins and the leak checker's list from a folder of the test
    // instead.
    void CopyTheUsersProgram()
    {
        const fs::path build = fs::path(varc_build::kBinDir).parent_path();
        ShareFiles({fs::path(varc_build::kTestBinDir) / "nfs_user_tests",
                    fs::path(varc_build::kSourceDir) / "tests/lsan.supp"},
                   Program());
        ShareFiles(SharedLibraries(build / "lib"), Program());
        ShareFiles(SharedLibraries(varc_build::kBinDir), Program() / "plugins");
        for (const fs::path& folder : {Program(), Program() / "plugins"})
            fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    }

    static std::vector<fs::path> SharedLibraries(const fs::path& folder)
    {
        std::vector<fs::path> libraries;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".so")
                libraries.push_back(fs::canonical(entry.path()));
        return libraries;
    }

    // Linked where the file system allows it, copied otherwise.
    static void ShareFiles(const std::vector<fs::path>& files, const fs::path& folder)
    {
        fs::create_directories(folder);
        for (const fs::path& file : files)
        {
            std::error_code linkFailed;
            fs::create_hard_link(file, folder / file.filename(), linkFailed);
            if (linkFailed)
                fs::copy_file(file, folder / file.filename());
        }
    }

    // The user's editor, programming a panel, as a program of the user.
    int RunEditorAsTheUser()
    {
        const std::string command =
            "VARC_EXPORTED_ROOT='" + UserRoot().string() + "' LD_LIBRARY_PATH='" + Program().string() +
            "' VARC_TEST_PLUGINS='" + (Program() / "plugins").string() +
            "' LSAN_OPTIONS='suppressions=" + (Program() / "lsan.supp").string() +
            ":print_suppressions=0' setpriv --reuid=" + std::to_string(uid_) + " --regid=" + std::to_string(gid_) +
            " --clear-groups '" + (Program() / "nfs_user_tests").string() + "' > '" + dir.File("editor.out") + "' 2>&1";
        return std::system(command.c_str());
    }

    fs::path Program() const { return dir.Path() / "program"; }

    fs::path UserRoot() const { return dir.Path() / "user" / "varc"; }

    TestTempDir dir;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    std::vector<std::unique_ptr<PrivateFolderCopy>> copies_;
};

} // namespace

TEST_F(TransferFolderSetUpCommand, ANormalUsersEditorFindsTheExportAndTheControllerReadsTheProgrammedFile)
{
    ASSERT_EQ(RunSetUpCommand(), 0) << ReadWholeFile(dir.File("set-up.out"));
    EXPECT_NE(ReadWholeFile(dir.File("set-up.out")).find("read-only as /c/qvl"), std::string::npos)
        << ReadWholeFile(dir.File("set-up.out"));
    const fs::path folder = UserRoot() / "c" / "qvl";
    struct stat owner
    {
    };
    ASSERT_EQ(stat(folder.c_str(), &owner), 0);
    EXPECT_EQ(owner.st_uid, uid_) << "the editor writes there as the user";

    EXPECT_EQ(RunEditorAsTheUser(), 0) << ReadWholeFile(dir.File("editor.out"));
    EXPECT_NE(ReadWholeFile(dir.File("editor.out")).find("[  PASSED  ] 2 tests"), std::string::npos)
        << ReadWholeFile(dir.File("editor.out"));

    std::vector<std::string> servers;
    for (const pid_t process : ProcessesOfThisNetwork())
        if (CommandOf(process) == "ganesha.nfsd\n")
            servers.push_back(std::to_string(process));
    EXPECT_EQ(servers.size(), 1u) << "the distribution's server only";
}
