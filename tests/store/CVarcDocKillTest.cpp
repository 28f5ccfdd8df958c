#include "CStoreFolders.h"
#include "Format.h"
#include "KillTestFixture.h"

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>

// A saved installation is opened, every device rewritten, saved and closed
// in a child process that is killed on entry to one of its system calls
// that change files (or whose files are kept as that call finds them, which
// is what the kill leaves); then the installation is opened again, once answering
// every message box with its default button and once for each other answer
// of each box that came up. The saved generation (1 before the save is
// complete, 2 after) must never be lost, and the default answers must open
// the newest one. A restore of the backup of generation 0 is killed and
// reopened the same way.
namespace
{

namespace fs = std::filesystem;

constexpr int kPlantDevices = 6;
constexpr const char* kRevertQuestion = "Program terminated abruptly";
constexpr const char* kDamageNotice = "The installation ";
// A seeded sample of the calls outside the phases that replace stored data.
constexpr unsigned kSampleSeed = 65537;
constexpr size_t kSampleSize = 12;

std::string PlantDevice(int i)
{
    return Format("P%03d", i);
}

std::string PlantDeviceText(int i, int generation)
{
    return Format("[KOR32_START] %s generation %d\n", PlantDevice(i).c_str(), generation) +
           std::string(1500 + size_t(i * 337) % 3000, char('a' + (i + generation) % 26)) + "\n[END]\n";
}

// Answers the revert question and the damage notice as told, every other
// box with its first button, and remembers which of the two came up.
class AnswerPolicy : public IMessageBoxResponder
{
public:
    AnswerPolicy(int revert, int damage) : revert_(revert), damage_(damage), previous_(SetMessageBoxResponder(this)) {}
    ~AnswerPolicy() override { SetMessageBoxResponder(previous_); }
    AnswerPolicy(const AnswerPolicy&) = delete;
    AnswerPolicy& operator=(const AnswerPolicy&) = delete;

    int Answer(const MessageBoxCall& call) override
    {
        boxes += call.text.substr(0, 60) + " | ";
        if (call.text.starts_with(kRevertQuestion))
        {
            revertAsked = true;
            return revert_ != 0 ? revert_ : FirstButtonOf(call.type);
        }
        if (call.text.starts_with(kDamageNotice))
        {
            damageTold = true;
            return damage_ != 0 ? damage_ : FirstButtonOf(call.type);
        }
        return FirstButtonOf(call.type);
    }

    bool revertAsked = false;
    bool damageTold = false;
    std::string boxes;

private:
    int revert_;
    int damage_;
    IMessageBoxResponder* previous_;
};

// What an open found: the generation every device holds, or -1 when they
// differ or some device is not intact.
struct Opened
{
    bool opened = false;
    int generation = -1;
    std::string boxes;
    bool revertAsked = false;
    bool damageTold = false;
};

} // namespace

class CVarcDocKillTest : public KillTestFixture
{
protected:
    // Generation 0 is saved and backed up, generation 1 saved; both
    // folders of the installation are kept as the template of every run.
    void SetUp() override
    {
        KillTestFixture::SetUp();
        if (IsSkipped())
            return;
        for (int i = 0; i < kPlantDevices; ++i)
        {
            ASSERT_EQ(document->dataStore.AddDevice(PlantDevice(i), "KOR-32"), 1);
            ASSERT_EQ(document->dataStore.WriteDeviceData(PlantDevice(i), PlantDeviceText(i, 0)), 1);
        }
        ASSERT_TRUE(document->OnSaveDocument(path));
        document->MakeBackup(CStoreFolders::kEventBackup, "", 1);
        RewriteDevices(*document, 1);
        ASSERT_TRUE(document->OnSaveDocument(path));
        document->OnCloseDocument();
        document.reset();
        Keep("saved");
    }

    static void RewriteDevices(CVarcDoc& doc, int generation)
    {
        for (int i = 0; i < kPlantDevices; ++i)
            doc.dataStore.WriteDeviceData(PlantDevice(i), PlantDeviceText(i, generation));
    }

    // The child: opens the installation, rewrites every device as
    // generation 2, counts its calls from here (or starts what is given),
    // saves and closes.
    void SaveAndClose(const std::function<void()>& beforeSave = SyscallKiller::Arm)
    {
        CVarcDoc doc;
        OpenInChild(doc);
        RewriteDevices(doc, 2);
        beforeSave();
        const bool saved = doc.OnSaveDocument(path);
        doc.OnCloseDocument();
        _exit(saved ? 0 : 4);
    }

    // The child: restores the backup of generation 0 over the installation
    // and closes, counting its calls from the restore on.
    void RestoreAndClose(const std::string& backup)
    {
        CVarcDoc doc;
        OpenInChild(doc);
        SyscallKiller::Arm();
        messages.Push(IDYES);
        const bool restored = doc.RestoreFromBackup(backup);
        doc.OnCloseDocument();
        _exit(restored ? 0 : 4);
    }

    SyscallKiller::Run KillSaveAt(size_t call)
    {
        Restore("saved");
        return SyscallKiller::RunChild([this] { SaveAndClose(); }, call, false);
    }

    // Whether the installation and the system root hold what was kept as
    // `name`.
    bool HoldsKept(const std::string& name)
    {
        for (const std::string& folder : kept)
            if (FilesBelow(dir.Path() / folder) != FilesBelow(dir.Path() / name / folder))
                return false;
        return true;
    }

    // The files below the folder with their bytes, named without the
    // process id and the process's count that the names of new files carry;
    // the lock, which holds the process id, left out.
    static std::map<std::string, std::string> FilesBelow(const fs::path& folder)
    {
        static const std::regex processId(R"(\.new-[0-9]+-[0-9]+)");
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "varc.lock")
                files[std::regex_replace(fs::relative(entry.path(), folder).string(), processId, ".new-")] =
                    ReadWholeFile(entry.path().string());
        return files;
    }

    Opened Open(const std::string& document, int revert, int damage)
    {
        Opened found;
        AnswerPolicy answers(revert, damage);
        MakeDocument();
        found.opened = this->document->OnOpenDocument(document);
        std::set<int> generations;
        for (int i = 0; found.opened && i < kPlantDevices; ++i)
        {
            const std::string data = Data(PlantDevice(i));
            int generation = -1;
            for (int g = 0; g < 3; ++g)
                if (data == PlantDeviceText(i, g))
                    generation = g;
            generations.insert(generation);
        }
        found.generation = generations.size() == 1 ? *generations.begin() : -1;
        found.boxes = answers.boxes;
        found.revertAsked = answers.revertAsked;
        found.damageTold = answers.damageTold;
        this->document->OnCloseDocument();
        this->document.reset();
        return found;
    }

    // The document of the installation's backup whose name ends in the
    // suffix ("_AUTOSAVE": the crash-recovery backup), or empty.
    static std::string BackupDocument(const std::string& suffix)
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(ResolvePath(TheSettings().backupDirectory)))
            if (entry.path().filename().string().ends_with(suffix))
                return (entry.path() / "plant.vrc").string();
        return "";
    }

    // Reopens what the kill at `call` left (kept as KeptAt(call)) with
    // every answer policy; the newest saved generation is `saved`.
    void CheckReopen(size_t call, const std::string& where, int saved)
    {
        Restore(KeptAt(call));
        const Opened first = Open(path, 0, 0);
        EXPECT_TRUE(first.opened && first.generation == saved)
            << "kill at call " << call << " (" << where << "), default answers: opened " << first.opened
            << " generation " << first.generation << ", boxes: " << first.boxes;
        std::vector<std::pair<int, int>> others;
        if (first.revertAsked)
            others.emplace_back(IDNO, 0);
        if (first.damageTold)
            others.insert(others.end(), {{0, IDNO}, {0, IDCANCEL}});
        for (const auto& [revert, damage] : others)
        {
            Restore(KeptAt(call));
            const Opened other = Open(path, revert, damage);
            const bool keptAside =
                other.opened && other.generation > saved && Open(BackupDocument("_AUTOSAVE"), 0, 0).generation == saved;
            EXPECT_TRUE(other.generation == saved || keptAside)
                << "kill at call " << call << " (" << where << "), revert " << revert << " damage " << damage
                << ": opened " << other.opened << " generation " << other.generation << ", boxes: " << other.boxes;
        }
    }

    // Reopens what a kill at `call` of a restore left as CheckReopen does;
    // then the installation must be without the restore's own folders, and
    // the user's files inside and beside it as they were.
    void CheckReopenAfterRestore(size_t call, const std::string& where, int generation)
    {
        CheckReopen(call, where, generation);
        const auto installation = EntriesBelow(dir.Path() / "plant");
        EXPECT_EQ(installation.at("notes.txt"), "mine") << "kill at call " << call;
        EXPECT_TRUE(std::none_of(installation.begin(), installation.end(),
                                 [](const auto& entry) { return entry.first.starts_with("varcrestore"); }))
            << "kill at call " << call << " (" << where << ")";
        EXPECT_EQ(EntriesBelow(dir.Path() / "plant.old"),
                  (std::map<std::string, std::string>{{"keep.txt", "mine too"}}))
            << "kill at call " << call;
        if (!linked.empty())
            CheckLinksStay(call, where);
    }

    // The installation's links stay, and where they lead there is nothing
    // but the folders they lead to.
    void CheckLinksStay(size_t call, const std::string& where)
    {
        for (const char* name : linked)
            EXPECT_TRUE(fs::is_symlink(dir.Path() / "plant" / name)) << "kill at call " << call << ": " << name;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path() / "disk"))
            EXPECT_TRUE(entry.is_directory() && !entry.is_symlink() &&
                        std::count(linked.begin(), linked.end(), entry.path().filename()) == 1)
                << "kill at call " << call << " (" << where << "): " << entry.path().filename();
    }

    // The installation's store and working copy moved to the folder "disk"
    // and reached through links in their places, in the kept "saved" state.
    void PutStoreFoldersBehindLinks()
    {
        Restore("saved");
        fs::create_directories(dir.Path() / "disk");
        for (const char* name : linked)
        {
            if (fs::exists(dir.Path() / "plant" / name))
                fs::rename(dir.Path() / "plant" / name, dir.Path() / "disk" / name);
            fs::create_symlink(std::string("../disk/") + name, dir.Path() / "plant" / name);
        }
        kept.push_back("disk");
        Keep("saved");
    }

    // Kills a restore of the backup of generation 0 at each of its calls
    // that work on the installation and reopens what it left.
    void CheckEveryKillOfARestore()
    {
        Restore("saved");
        const std::string backup = BackupDocument("_OPEN");
        ASSERT_FALSE(backup.empty());
        WriteWholeFile(Folder("plant") + "notes.txt", "mine");
        WriteWholeFile(Folder("plant.old") + "keep.txt", "mine too");
        kept.push_back("plant.old");
        const SyscallKiller::Run whole = SyscallKiller::RunChildStopping(
            [&] { RestoreAndClose(backup); }, [this](size_t call) { Keep(KeptAt(call)); }, true);
        ASSERT_FALSE(whole.killed);
        ASSERT_EQ(whole.exitCode, 0);
        const std::vector<std::string>& calls = whole.calls;
        const size_t commitAt = FirstRenameTo(calls, "/varcrestore");
        ASSERT_NE(commitAt, 0u);
        // Every call up to the last one on the restore's own folders, and a
        // sample of the reopen and close after them.
        const size_t afterOwn =
            size_t(std::find_if(calls.rbegin(), calls.rend(),
                                [](const std::string& call) { return call.find("varcrestore") != std::string::npos; }) -
                   calls.rbegin());
        const std::vector<size_t> points =
            PointsToCheck(calls, [&calls, afterOwn](size_t i) { return i < calls.size() - afterOwn; });
        for (const size_t point : points)
            CheckReopenAfterRestore(point, calls[point - 1], point <= commitAt ? 1 : 0);
    }

    // The number (from 1) of the first call that renames something to a
    // path ending in `suffix`, or 0.
    static size_t FirstRenameTo(const std::vector<std::string>& calls, const std::string& suffix)
    {
        const auto found = std::find_if(calls.begin(), calls.end(),
                                        [&suffix](const std::string& call)
                                        { return call.starts_with("rename") && call.ends_with(suffix); });
        return found == calls.end() ? 0 : size_t(found - calls.begin()) + 1;
    }

    // The numbers (from 1) of the calls whose index `inWindow` picks, then a
    // seeded sample of the others.
    static std::vector<size_t> PointsToCheck(const std::vector<std::string>& calls,
                                             const std::function<bool(size_t)>& inWindow)
    {
        std::vector<size_t> points;
        std::vector<size_t> rest;
        for (size_t i = 0; i < calls.size(); ++i)
            (inWindow(i) ? points : rest).push_back(i + 1);
        std::mt19937 random(kSampleSeed);
        std::shuffle(rest.begin(), rest.end(), random);
        rest.resize(std::min(rest.size(), kSampleSize));
        points.insert(points.end(), rest.begin(), rest.end());
        return points;
    }

    // The installation's folders reached through links.
    std::vector<const char*> linked;
};

// One save runs to its end, its files kept as each call found them (what a
// kill there leaves); every kept state is then reopened. A few real kills
// show that a kill leaves what was kept.
TEST_F(CVarcDocKillTest, AKillAtAnyCallOfASaveAndCloseLosesNoSavedGeneration)
{
    Restore("saved");
    const SyscallKiller::Run whole =
        SyscallKiller::RunChildStopping([this] { SaveAndClose(); }, [this](size_t call) { Keep(KeptAt(call)); }, true);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.exitCode, 0);
    Keep(KeptAt(0));
    const std::vector<std::string>& calls = whole.calls;
    // The save is made once its new document is recorded beside the old
    // one: any later open finishes it.
    const size_t completeAt = FirstRenameTo(calls, "/plant.vrc.saving");
    ASSERT_NE(completeAt, 0u);
    const std::vector<size_t> points =
        PointsToCheck(calls,
                      [&calls](size_t i)
                      {
                          return calls[i].find("plant.vrc") != std::string::npos ||
                                 calls[i].find("/varcdatastore_copy") != std::string::npos ||
                                 calls[i].find("/varcdatastore.") != std::string::npos;
                      });
    for (const size_t point : points)
        CheckReopen(point, calls[point - 1], point <= completeAt ? 1 : 2);
    for (const size_t point : {points.front(), completeAt, points.back()})
    {
        ASSERT_TRUE(KillSaveAt(point).killed) << point;
        EXPECT_TRUE(HoldsKept(KeptAt(point))) << "a kill at call " << point << " leaves what was kept there";
    }
    CheckReopen(0, "no kill", 2);
}

// An editor killed at the first call of a File > Save leaves its lock,
// naming the address its document had when it came to the folder: none at
// a start, before any settings are read, or this PC's own one, as File >
// New gives it. The next open of this PC takes the lock over whatever
// address its own document has, and opens the saved installation.
TEST_F(CVarcDocKillTest, AKilledEditorsLockIsTakenOverWhicheverAddressEitherDocumentHad)
{
    for (const auto& [killedWith, openedWith] :
         {std::pair{"10.1.1.2", ""}, std::pair{"", "10.1.1.2"}, std::pair{"", ""}})
    {
        Restore("saved");
        const SyscallKiller::Run killed = SyscallKiller::RunChild(
            [&]
            {
                CVarcDoc doc;
                doc.addresses.mountPointAddress = killedWith;
                OpenInChild(doc);
                SyscallKiller::Arm();
                _exit(doc.OnSaveDocument(path) ? 0 : 4);
            },
            1, false);
        ASSERT_TRUE(killed.killed);
        AnswerPolicy answers(0, 0);
        MakeDocument();
        document->addresses.mountPointAddress = openedWith;
        EXPECT_TRUE(document->OnOpenDocument(path))
            << "killed with \"" << killedWith << "\", opened with \"" << openedWith << "\": " << answers.boxes;
        document->OnCloseDocument();
        document.reset();
    }
}

// A document file that cannot be written (the disk full) leaves the saved one
// as it was, and the save says it failed.
TEST_F(CVarcDocKillTest, AFailedDocumentWriteKeepsTheSavedDocumentAndReportsAFailure)
{
    const std::string before = ReadWholeFile(ResolvePath(path));
    const SyscallKiller::Run full = SyscallKiller::RunChild(
        [this]
        {
            SaveAndClose(
                []
                {
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit small{16, RLIM_INFINITY};
                    setrlimit(RLIMIT_FSIZE, &small);
                });
        },
        0, false);
    EXPECT_EQ(full.exitCode, 4) << "a failed write must make the save fail";
    EXPECT_EQ(ReadWholeFile(ResolvePath(path)), before);
    const Opened reopened = Open(path, 0, 0);
    EXPECT_TRUE(reopened.opened);
    EXPECT_EQ(reopened.generation, 1) << reopened.boxes;
}

// The backup of generation 0 is restored over the installation (generation
// 1), whose folder holds a file of the user's and has a folder of the user's
// named "plant.old" beside it. The restore runs to its end with its files
// kept as each call found them; each kept state is reopened: until the
// backup's copy is committed the old installation opens whole, from then on
// the backup's.
TEST_F(CVarcDocKillTest, AKillAtAnyCallOfARestoreLeavesTheOldInstallationOrTheBackupWhole)
{
    CheckEveryKillOfARestore();
}

// The same with the store and the working copy reached through links to
// another folder: the links stay links, and what they lead to is replaced
// there, with nothing of the restore left beside it.
TEST_F(CVarcDocKillTest, AKillAtAnyCallOfARestoreThroughLinkedStoreFoldersLeavesOneInstallationWhole)
{
    linked = {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName};
    PutStoreFoldersBehindLinks();
    CheckEveryKillOfARestore();
}
