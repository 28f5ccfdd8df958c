#include "CConfNameFormatter.h"
#include "CSettingsReader.h"
#include "CSettingsWriter.h"
#include "CSharedSettingsFile.h"
#include "ConditionWait.h"
#include "DocumentFixture.h"
#include "ExclusiveFile.h"

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace
{

using Change = std::function<void(SettingsFileValues&)>;

// Every value the file holds, each other than its default.
void ChangeEveryValue(SettingsFileValues& values)
{
    CVarcSettings& settings = values.settings;
    settings.backupDirectory = "/srv/backups";
    settings.backupEvents[2].active = "1";
    settings.allowRenameBackup = 1;
    settings.exportDirectory = "/srv/exports";
    settings.exportEvents[1].active = "1";
    settings.tempFileEvents[1].active = "1";
    settings.excludeList = {{"CAM, 1", "CAM1"}, {"VTR", "VT"}};
    settings.check4Char = 1;
    settings.deviceTooltip = 1;
    settings.printDestinationColumnSize = 250;
    settings.enableAddNewGroupMsg = 0;
    settings.preConfiguredControllers[0] = {3, 7, 2, 255, "JR4-TOV3", 5001, 5590, "10.1.1.9", "STUDIO A"};
    settings.deviceDescTooltip = 1;
    settings.restoreTieLines = 1;
    settings.hotKeyEnables = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    settings.filterByAbs = 0;
    values.addresses = {"10.1.255.255", "10.1.1.2"};
}

SettingsFileValues ReadBack(const std::string& path)
{
    SettingsFileValues values;
    CSettingsReader(values).Read(path);
    return values;
}

} // namespace

// Two editors read the same file; the first writes its change, then the
// second writes its own: the file holds both, and where both changed one
// value the later one.
TEST(CSharedSettingsFile, TwoEditorsKeepEachOthersChanges)
{
    const struct
    {
        const char* name;
        Change first;
        Change second;
    } cases[] = {
        {"a backup event and small icons", [](SettingsFileValues& v) { v.settings.backupEvents[3].active = "1"; },
         [](SettingsFileValues& v)
         {
             v.smallIcons = 1;
         }},
        {"two rows of one event table", [](SettingsFileValues& v) { v.settings.backupEvents[3].active = "1"; },
         [](SettingsFileValues& v)
         {
             v.settings.backupEvents[0].active = "0";
         }},
        {"two hot keys", [](SettingsFileValues& v) { v.settings.hotKeyEnables[0] = 0; },
         [](SettingsFileValues& v)
         {
             v.settings.hotKeyEnables[11] = 0;
         }},
        {"the mount point and the export folder",
         [](SettingsFileValues& v) { v.addresses.mountPointAddress = "10.1.1.2"; },
         [](SettingsFileValues& v)
         {
             v.settings.exportDirectory = "/srv/exports";
         }},
        {"a controller and the exclusion list",
         [](SettingsFileValues& v)
         { v.settings.preConfiguredControllers[0] = {1, 0, 1, 5, "JR4-REV-02", 2000, 5000, "10.1.1.10", "STUDIO B"}; },
         [](SettingsFileValues& v)
         {
             v.settings.excludeList = {{"VTR", "VT"}};
         }},
        {"every value and small icons", ChangeEveryValue,
         [](SettingsFileValues& v)
         {
             v.smallIcons = 1;
         }},
        {"the second changed nothing", ChangeEveryValue,
         [](SettingsFileValues&) {
         }},
        {"both changed one value", [](SettingsFileValues& v) { v.settings.exportDirectory = "/first"; },
         [](SettingsFileValues& v)
         {
             v.settings.exportDirectory = "/second";
         }},
    };
    for (const auto& c : cases)
    {
        TestTempDir dir;
        const std::string path = dir.File("varc.ini");
        ASSERT_TRUE(CSettingsWriter(SettingsFileValues()).Write(path));
        SettingsFileValues expected = ReadBack(path);
        CSharedSettingsFile firstFile;
        CSharedSettingsFile secondFile;
        SettingsFileValues first;
        SettingsFileValues second;
        ASSERT_EQ(firstFile.Read(path, first), 1);
        ASSERT_EQ(secondFile.Read(path, second), 1);

        c.first(first);
        ASSERT_TRUE(firstFile.Write(path, first)) << c.name;
        c.second(second);
        ASSERT_TRUE(secondFile.Write(path, second)) << c.name;

        c.first(expected);
        c.second(expected);
        EXPECT_TRUE(ReadBack(path) == expected) << c.name;
    }
}

// A value the editor changed and wrote, then set back to what it first
// read, is written again.
TEST(CSharedSettingsFile, AValueSetBackIsWrittenToo)
{
    TestTempDir dir;
    const std::string path = dir.File("varc.ini");
    CSharedSettingsFile file;
    SettingsFileValues values;
    file.Read(path, values);
    values.settings.check4Char = 1;
    ASSERT_TRUE(file.Write(path, values));
    values.settings.check4Char = 0;
    ASSERT_TRUE(file.Write(path, values));
    EXPECT_EQ(ReadBack(path).settings.check4Char, 0);
}

// Editor processes, each on an installation of its own (its own system
// root), run from one program folder and so share its settings file.
class SharedSettingsFileProcesses : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        document.reset();
    }

    // An editor process on the root that has read the settings, says so on
    // `ready` and then waits for a byte on `go` before it makes its change
    // and saves the settings.
    pid_t StartEditor(const std::string& root, const std::function<void()>& change, int ready, int go)
    {
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        setenv("VARC_ROOT", (dir.Path() / root).c_str(), 1);
        MakeDocument();
        const bool started = document->OnNewDocument();
        char byte = 'r';
        const bool told = write(ready, &byte, 1) == 1 && read(go, &byte, 1) == 1;
        change();
        document->SaveSettings();
        document.reset();
        _exit(started && told ? 0 : 1);
    }

    static bool Ended(pid_t pid)
    {
        int status = -1;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string SettingsPath() const { return (dir.Path() / "program" / "varc.ini").string(); }
};

TEST_F(SharedSettingsFileProcesses, TwoEditorsOfTwoInstallationsKeepBothSettings)
{
    int ready[2];
    int goFirst[2];
    int goSecond[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(goFirst), 0);
    ASSERT_EQ(pipe(goSecond), 0);
    const pid_t first = StartEditor(
        "root-a", [] { TheSettings().backupEvents[3].active = "1"; }, ready[1], goFirst[0]);
    const pid_t second = StartEditor(
        "root-b", [] { CConfNameFormatter::SetSmallIcons(1); }, ready[1], goSecond[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    ASSERT_EQ(write(goFirst[1], "g", 1), 1);
    ASSERT_TRUE(Ended(first));
    ASSERT_EQ(write(goSecond[1], "g", 1), 1);
    ASSERT_TRUE(Ended(second));

    const SettingsFileValues saved = ReadBack(SettingsPath());
    EXPECT_EQ(saved.settings.backupEvents[3].active, "1") << "the first editor's \"On Close\" backup";
    EXPECT_EQ(saved.smallIcons, 1) << "the second editor's small icons";
    for (int descriptor : {ready[0], ready[1], goFirst[0], goFirst[1], goSecond[0], goSecond[1]})
        close(descriptor);
}

// The file is read and replaced while the lock file beside it is held: an
// editor that saves while another holds it waits, and writes once it is
// free.
TEST_F(SharedSettingsFileProcesses, ASaveWaitsWhileTheLockIsHeld)
{
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t editor = StartEditor(
        "root-a", [] { TheSettings().check4Char = 1; }, ready[1], go[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Taken after the fork: a lock the editor process inherited would be
    // its own too.
    ExclusiveFile held;
    ASSERT_TRUE(held.Open(CSharedSettingsFile::LockPath(SettingsPath())));
    ASSERT_EQ(write(go[1], "g", 1), 1);

    // The kernel lists a waiting flock with "->" and the waiter's process.
    const std::string waiter = "-> FLOCK  ADVISORY  WRITE " + std::to_string(editor) + " ";
    EXPECT_TRUE(WaitForCondition([&] { return ReadWholeFile("/proc/locks").find(waiter) != std::string::npos; }))
        << ReadWholeFile("/proc/locks");
    EXPECT_EQ(ReadBack(SettingsPath()).settings.check4Char, 0) << "written while the lock was held";
    held.Close();
    ASSERT_TRUE(Ended(editor));
    EXPECT_EQ(ReadBack(SettingsPath()).settings.check4Char, 1);
    for (int descriptor : {ready[0], ready[1], go[0], go[1]})
        close(descriptor);
}
