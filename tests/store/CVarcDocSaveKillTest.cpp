#include "CKorEditor.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "Format.h"
#include "KillTestFixture.h"
#include "RevertAnswer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

// The user deletes a device and adds two, then saves with File > Save (or
// Save As into a new folder); the save runs in a child process whose files
// are kept as each of its calls that change the disk finds them (what a
// kill there leaves). Each kept state is opened with each answer of each
// question: it must be one whole installation, the old saved one or the new
// one, every device readable, never a damage notice, nothing moved aside.
// No to the revert question (asked when the kill fell before the save had
// recorded its document) keeps the store's unsaved work, which the store and
// the open make whole: the device deleted is gone, the devices added are
// back in the catalogue the kill lost; a close without saving then brings
// the old one back whole. The lock must be there through the whole save.
// A kill while the user still edits (before File > Save) leaves no saved
// state but the old one: Yes brings it back whole; No keeps the work as it
// stood at the kill, which is one whole installation too: each edit that
// ended before the kill is there, none after it, every device of one
// generation or, for a panel added but not yet written, the empty object
// Add Panel makes.
// The same save also runs on a disk that fills while it writes: at each of
// its writes the disk has no room left, room for one byte of it, or for all
// but one; the save is then made whole, or told and not made.
// The test command checks every Nth call (and byte budget) and the first of
// each kind; VARC_SAVE_KILL_EVERY=1 (scripts/save-kill-sweep.sh) checks every
// one.
namespace save_kill
{

namespace fs = std::filesystem;

constexpr size_t kDefaultEvery = 7;
// The exit of a save that failed, was told, and left the document changed.
constexpr int kFailedAndTold = 1;
// The exit of a save that was made but told as not saved, or that left the
// document changed.
constexpr int kMadeButToldFailed = 7;

std::string DeviceText(const std::string& name, int generation)
{
    return Format("[KOR32_START] %s generation %d\n", name.c_str(), generation) +
           std::string(900 + size_t(name.back()) * 37, char('a' + generation)) + "\n[END]\n";
}

const std::vector<std::string> kOldSet = {"P000", "P001", "P002", "P003", "P004", "P005"};
const std::vector<std::string> kNewSet = {"P001", "P002", "P003", "P004", "P005", "P050", "P051"};
const std::vector<std::string> kAdded = {"P050", "P051"};

// A device's data as a generation: 0 for an empty object, -1 for data of
// no generation.
using Generations = std::map<std::string, int>;

// The states the user's edits go through, each as it stands after the
// edits so far: the delete, the adds, then the writes one by one.
std::vector<Generations> LiveStates()
{
    Generations state;
    for (const std::string& name : kOldSet)
        state[name] = 1;
    std::vector<Generations> states = {state};
    state.erase("P000");
    states.push_back(state);
    for (const std::string& added : kAdded)
    {
        state[added] = 0;
        states.push_back(state);
    }
    for (const std::string& written : kNewSet)
    {
        state[written] = 2;
        states.push_back(state);
    }
    return states;
}

struct Reopened
{
    bool opened = false;
    std::vector<std::string> names;
    // The generation of each device's data, -1 for data of none.
    std::set<int> generations;
    Generations devices;
    // Store objects of the old or the new set that the catalogue lacks.
    std::vector<std::string> orphans;
    std::string boxes;
    bool revertAsked = false;
    bool damageTold = false;
    // Entries of the folder a repair moved aside or a save left.
    std::vector<std::string> aside;

    bool Whole() const
    {
        return opened && !damageTold && aside.empty() &&
               ((names == kOldSet && generations == std::set<int>{1}) ||
                (names == kNewSet && generations == std::set<int>{2}));
    }

    // One of the states the user's edits went through.
    bool Live() const
    {
        const std::vector<Generations> live = LiveStates();
        return opened && !damageTold && aside.empty() && orphans.empty() &&
               std::find(live.begin(), live.end(), devices) != live.end();
    }

    std::string Describe() const
    {
        return "opened " + std::to_string(opened) + " devices " + testing::PrintToString(devices) + " orphans " +
               testing::PrintToString(orphans) + " aside " + testing::PrintToString(aside) + ", boxes: " + boxes;
    }
};

size_t EveryNth()
{
    const char* every = std::getenv("VARC_SAVE_KILL_EVERY");
    return every != nullptr && std::atoi(every) > 0 ? size_t(std::atoi(every)) : kDefaultEvery;
}

class SaveKillFixture : public KillTestFixture
{
protected:
    void SetUp() override
    {
        KillTestFixture::SetUp();
        if (IsSkipped())
            return;
        kept.push_back("moved");
        for (const std::string& name : kOldSet)
        {
            ASSERT_EQ(document->dataStore.AddDevice(name, "KOR-32"), 1);
            ASSERT_EQ(document->dataStore.WriteDeviceData(name, DeviceText(name, 1)), 1);
        }
        ASSERT_TRUE(document->OnSaveDocument(path));
        ASSERT_TRUE(document->OnSaveDocument(path));
        document->OnCloseDocument();
        document.reset();
        fs::create_directories(dir.Path() / "moved");
        Keep("saved");
    }

    // The child: the user's changes, then the save counted from its start;
    // with `countEdits`, the changes counted from their start and no save.
    void ChangeAndSave(const std::string& target, bool countEdits = false)
    {
        CVarcDoc doc;
        OpenInChild(doc);
        if (countEdits)
            SyscallKiller::Arm();
        dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);
        if (!doc.DeleteDevice("P000"))
            _exit(5);
        doc.SetModifiedFlag(true);
        for (const std::string& added : kAdded)
            if (CKorEditor::AddNewPanelDevice(added, "KOR-32") == 0)
                _exit(6);
        for (const std::string& name : kNewSet)
            doc.dataStore.WriteDeviceData(name, DeviceText(name, 2));
        if (countEdits)
            _exit(0);
        SyscallKiller::Arm();
        if (doc.OnSaveDocument(target))
            _exit(!FailureTold(target) && !doc.IsModified() ? 0 : kMadeButToldFailed);
        _exit(FailureTold(target) && doc.IsModified() ? kFailedAndTold : 4);
    }

    // The save's failure on a full disk, told once as the last box.
    bool FailureTold(const std::string& target) const
    {
        const std::vector<std::string> texts = messages.Texts();
        const std::string failed = PathOnThisComputer(target) + " could not be saved: No space left on device.";
        return !texts.empty() && texts.back() == failed && std::count(texts.begin(), texts.end(), failed) == 1;
    }

    // The devices of the old or the new set that the store holds and the
    // catalogue lacks.
    std::vector<std::string> NotCatalogued(const Generations& catalogued)
    {
        std::set<std::string> names(kOldSet.begin(), kOldSet.end());
        names.insert(kNewSet.begin(), kNewSet.end());
        std::vector<std::string> orphans;
        std::string data;
        for (const std::string& name : names)
            if (!catalogued.contains(name) && document->dataStore.ReadDeviceData(name, data))
                orphans.push_back(name);
        return orphans;
    }

    Reopened Reopen(const std::string& document, int revert)
    {
        Reopened found;
        RevertAnswer answers(revert);
        MakeDocument();
        found.opened = this->document->OnOpenDocument(document);
        const CQvlDataStore& store = this->document->dataStore;
        std::string name;
        for (int k = store.GetNextDevice(-1, name); found.opened && k >= 0; k = store.GetNextDevice(k, name))
        {
            found.names.push_back(name);
            const std::string data = Data(name);
            const int generation = data == DeviceText(name, 1) ? 1 : data == DeviceText(name, 2) ? 2 : -1;
            found.generations.insert(generation);
            found.devices[name] = data.empty() ? 0 : generation;
        }
        std::sort(found.names.begin(), found.names.end());
        if (found.opened)
            found.orphans = NotCatalogued(found.devices);
        found.boxes = answers.boxes;
        found.revertAsked = answers.revertAsked;
        found.damageTold = answers.damageTold;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(document).parent_path()))
        {
            const std::string name = entry.path().filename().string();
            if (name.find("_damaged_") != std::string::npos || name.ends_with(".saving"))
                found.aside.push_back(name);
        }
        this->document->OnCloseDocument();
        this->document.reset();
        return found;
    }

    // Opens what the kill at the call left with Yes and, when the revert
    // question came (a kill before the save had recorded its document, as
    // after any abrupt end with unsaved work), with No.
    void CheckReopen(size_t call, const std::string& where, const std::string& document)
    {
        for (const int revert : {IDYES, IDNO})
        {
            Restore(KeptAt(call));
            const Reopened found = Reopen(document, revert);
            EXPECT_TRUE(found.Whole()) << "kill at call " << call << " (" << where << "), revert "
                                       << (revert == IDYES ? "Yes" : "No") << ": opened " << found.opened << " names "
                                       << testing::PrintToString(found.names) << " generations "
                                       << testing::PrintToString(found.generations) << " aside "
                                       << testing::PrintToString(found.aside) << ", boxes: " << found.boxes;
            if (revert == IDNO && found.revertAsked)
            {
                EXPECT_EQ(found.names, kNewSet) << "kill at call " << call << " (" << where << "): No keeps the work";
                // No kept the work and the working copy: a close without
                // saving brings the old saved state back whole.
                const Reopened closed = Reopen(document, IDNO);
                EXPECT_TRUE(closed.Whole() && closed.names == kOldSet && !closed.revertAsked)
                    << "kill at call " << call << " (" << where << "), No, closed unsaved: names "
                    << testing::PrintToString(closed.names) << ", boxes: " << closed.boxes;
            }
            if (!found.revertAsked)
                return;
        }
    }

    // The user's edits run to their end without a save, their files kept at
    // each call; then each kept state is opened with Yes and with No.
    void CheckEveryKillOfTheEdits()
    {
        Restore("saved");
        const SyscallKiller::Run whole = SyscallKiller::RunChildStopping(
            [&] { ChangeAndSave(path, true); }, [&](size_t call) { Keep(KeptAt(call)); }, true);
        ASSERT_FALSE(whole.killed);
        ASSERT_EQ(whole.exitCode, 0);
        Keep(KeptAt(0));
        const std::vector<size_t> points = PointsToCheck(whole.calls);
        std::cout << "edits of " << whole.calls.size() << " calls that change the disk, " << KindsOf(whole.calls)
                  << " kinds; kill points checked: " << points.size() << "\n";
        for (size_t point : points)
            CheckKilledEdits(point, whole.calls[point - 1]);
        CheckKilledEdits(0, "no kill");
    }

    void CheckKilledEdits(size_t call, const std::string& where)
    {
        Restore(KeptAt(call));
        const Reopened reverted = Reopen(path, IDYES);
        EXPECT_TRUE(reverted.Whole() && reverted.names == kOldSet)
            << "kill at call " << call << " (" << where << "), revert Yes: " << reverted.Describe();
        Restore(KeptAt(call));
        const Reopened kept = Reopen(path, IDNO);
        EXPECT_TRUE(kept.Live()) << "kill at call " << call << " (" << where << "), revert No: " << kept.Describe();
    }

    static size_t KindsOf(const std::vector<std::string>& calls)
    {
        std::set<std::string> kinds;
        for (const std::string& call : calls)
            kinds.insert(call.substr(0, call.find(' ')));
        return kinds.size();
    }

    // Every Nth call and the first of each kind (its name).
    static std::vector<size_t> PointsToCheck(const std::vector<std::string>& calls)
    {
        std::vector<size_t> points;
        std::set<std::string> kinds;
        for (size_t i = 0; i < calls.size(); ++i)
            if (kinds.insert(calls[i].substr(0, calls[i].find(' '))).second || i % EveryNth() == 0)
                points.push_back(i + 1);
        return points;
    }

    // The save runs to its end, its files kept at each call; then each kept
    // state is opened.
    void CheckEveryKillOfASave(const std::string& target)
    {
        Restore("saved");
        std::vector<size_t> withoutLock;
        const SyscallKiller::Run whole = SyscallKiller::RunChildStopping(
            [&] { ChangeAndSave(target); },
            [&](size_t call)
            {
                if (!fs::exists(dir.Path() / "plant" / "varc.lock") && !fs::exists(dir.Path() / "moved" / "varc.lock"))
                    withoutLock.push_back(call);
                Keep(KeptAt(call));
            },
            true);
        ASSERT_FALSE(whole.killed);
        ASSERT_EQ(whole.exitCode, 0);
        Keep(KeptAt(0));
        EXPECT_TRUE(withoutLock.empty()) << "the lock is there through the save; missing at calls "
                                         << testing::PrintToString(withoutLock);
        const std::vector<size_t> points = PointsToCheck(whole.calls);
        std::cout << "save of " << whole.calls.size() << " calls that change the disk, " << KindsOf(whole.calls)
                  << " kinds; kill points checked: " << points.size() << "\n";
        for (const size_t point : points)
            CheckKept(point, whole.calls[point - 1], target);
        CheckKept(0, "no kill", target);
    }

    // File > Save on a disk that holds `room` more bytes in the
    // installation's folder, after the user's changes.
    SyscallKiller::Run SaveOnFillingDisk(unsigned long long room)
    {
        Restore("saved");
        const std::string folder = fs::canonical(dir.Path() / "plant").string() + "/";
        return SyscallKiller::RunChildOnFillingDisk([&] { ChangeAndSave(path); }, folder, room);
    }

    // The budgets at which each write of the save fails whole, is cut after
    // its first byte, or before its last: each way the filling disk meets
    // each write. The test command checks every Nth of them and the first
    // one of each file.
    static std::vector<unsigned long long> ByteBudgets(const SyscallKiller::Run& whole)
    {
        std::vector<unsigned long long> budgets;
        std::set<std::string> files;
        unsigned long long offset = 0;
        for (const auto& [file, bytes] : whole.writes)
        {
            const bool firstOfFile = files.insert(file).second;
            for (const unsigned long long cut : {0ULL, 1ULL, bytes - 1})
                if ((cut == 0 || cut < bytes) && (firstOfFile || (budgets.size() % EveryNth()) == 0))
                    budgets.push_back(offset + cut);
            offset += bytes;
        }
        std::sort(budgets.begin(), budgets.end());
        budgets.erase(std::unique(budgets.begin(), budgets.end()), budgets.end());
        return budgets;
    }

    // The disk fills at each byte the save writes: the save is made whole
    // and opens without a question, or it is told, the document stays
    // changed, and the folder holds the old saved state with the user's work
    // beside it (Yes brings the one back, No keeps the other).
    void CheckEveryFillOfASave()
    {
        constexpr unsigned long long kPlenty = 1ULL << 40;
        const SyscallKiller::Run whole = SaveOnFillingDisk(kPlenty);
        ASSERT_EQ(whole.exitCode, 0) << "the save with room enough";
        const unsigned long long written = kPlenty - whole.roomLeft;
        ASSERT_GT(written, 0U);
        const std::vector<unsigned long long> budgets = ByteBudgets(whole);
        std::cout << "save of " << whole.writes.size() << " writes, " << written
                  << " bytes; budgets checked: " << budgets.size() << "\n";
        for (const unsigned long long room : budgets)
        {
            const SyscallKiller::Run run = SaveOnFillingDisk(room);
            const std::string where = "room for " + std::to_string(room) + " of " + std::to_string(written) + " bytes";
            Keep("filled");
            if (run.exitCode == 0)
                CheckSaveMade(where);
            else
            {
                EXPECT_EQ(run.exitCode, kFailedAndTold) << where << ": the failure is told and the work stays";
                CheckSaveNotMade(where);
            }
        }
    }

    void CheckSaveMade(const std::string& where)
    {
        const Reopened found = Reopen(path, IDNO);
        EXPECT_TRUE(found.Whole() && found.names == kNewSet && !found.revertAsked)
            << where << ", saved: " << found.Describe();
    }

    // Told as not saved, the save leaves the old saved state: the next open
    // asks, and Yes brings it back (a save the open finished without asking
    // was made, and must have been told so); No keeps the user's work.
    void CheckSaveNotMade(const std::string& where)
    {
        const Reopened reverted = Reopen(path, IDYES);
        EXPECT_TRUE(reverted.Whole() && reverted.revertAsked && reverted.names == kOldSet)
            << where << ", not saved, revert Yes: " << reverted.Describe();
        Restore("filled");
        const Reopened kept = Reopen(path, IDNO);
        EXPECT_TRUE(kept.Whole() && kept.names == kNewSet) << where << ", not saved, revert No: " << kept.Describe();
    }

    // A save into another folder leaves its document there only with the
    // new installation; the old folder is opened as well.
    void CheckKept(size_t call, const std::string& where, const std::string& target)
    {
        Restore(KeptAt(call));
        if (target != path)
            CheckReopen(call, where, path);
        if (fs::exists(target) || fs::exists(target + ".saving"))
            CheckReopen(call, where, target);
    }
};

} // namespace save_kill

using CVarcDocSaveKillTest = save_kill::SaveKillFixture;

TEST_F(CVarcDocSaveKillTest, AKillWhileTheUserEditsLeavesTheSavedStateOrTheLiveOneWhole)
{
    CheckEveryKillOfTheEdits();
}

TEST_F(CVarcDocSaveKillTest, AKillAtAnyCallOfASaveLeavesTheOldOrTheNewInstallationWhole)
{
    CheckEveryKillOfASave(path);
}

// The old folder keeps its saved state whole throughout; the new one holds
// no document until the new installation is whole.
TEST_F(CVarcDocSaveKillTest, AKillAtAnyCallOfASaveAsLeavesTheOldOrTheNewInstallationWhole)
{
    const std::string moved = (dir.Path() / "moved" / "plant.vrc").string();
    CheckEveryKillOfASave(moved);
}

TEST_F(CVarcDocSaveKillTest, ASaveOnADiskThatFillsAtAnyByteIsMadeWholeOrToldAndLosesNothing)
{
    CheckEveryFillOfASave();
}
