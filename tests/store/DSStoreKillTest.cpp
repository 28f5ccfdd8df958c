#include "DSEntryChain.h"
#include "DSMgr.h"
#include "DSObjectSpace.h"
#include "HostAllocator.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "WriteCallHook.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

// A child process runs a fixed mix of data-store operations; for every N of
// the run, the store is checked as a kill right after the child's N-th write
// call leaves it. The child stops after each write call until the parent has
// copied the store's files, which is all a SIGKILL at that point would leave
// (the page cache outlives the process); a sample of N also kills a child
// for real. After each kill the store must open, hold every object committed
// before the interrupted step as it was, hold the step's object as it was or
// as it was to become, and take new writes without disturbing any other
// object.
namespace
{

const std::string kOwner = "Varc";
const std::string kDatabase = "db";

enum class Act
{
    Add,
    AddOwned,
    Save,
    SaveWorking,
    Acquire,
    Commit,
    Discard,
    Link,
    LinkPending,
    Delete
};

struct Step
{
    Act act;
    std::string object;
    size_t length = 0;   // Save and SaveWorking
    std::string other{}; // Link and LinkPending: the object linked to
};

// What a reader sees of one object.
struct ObjectState
{
    bool exists = false;
    std::string data;
    bool owned = false;

    bool operator==(const ObjectState&) const = default;
};

using Model = std::map<std::string, ObjectState>;

const std::vector<Step>& Mix()
{
    static const std::vector<Step> steps = {
        {Act::Add, "A"},
        {Act::Save, "A", 3000},
        {Act::Add, "B"},
        {Act::Save, "B", 100},
        {Act::AddOwned, "C"},
        {Act::SaveWorking, "C", 2500},
        {Act::Commit, "C"},
        {Act::Link, "A", 0, "B"},
        {Act::Save, "A", 5000},
        {Act::Save, "A", 50},
        {Act::Acquire, "B"},
        {Act::SaveWorking, "B", 4000},
        {Act::LinkPending, "B", 0, "C"},
        {Act::Commit, "B"},
        {Act::Acquire, "A"},
        {Act::SaveWorking, "A", 700},
        {Act::Discard, "A"},
        {Act::Delete, "B"},
        {Act::Add, "D"},
        {Act::Save, "D", 2000},
        {Act::Acquire, "C"},
        {Act::SaveWorking, "C", 1200},
        {Act::Commit, "C"},
        {Act::Add, "E"},
        {Act::Save, "E", 800},
        {Act::Acquire, "D"},
        {Act::SaveWorking, "D", 3500},
        {Act::Commit, "D"},
        {Act::Delete, "A"},
        {Act::Save, "E", 6000},
    };
    return steps;
}

std::string Payload(const std::string& object, size_t step, size_t length)
{
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i)
        text[i] = char('a' + (i * 7 + step * 3 + size_t(object[0])) % 26);
    return text;
}

// The model after each step: models[k] holds the state after k steps.
std::vector<Model> Models()
{
    std::vector<Model> models(1);
    std::map<std::string, std::string> working;
    for (size_t i = 0; i < Mix().size(); ++i)
    {
        const Step& step = Mix()[i];
        Model model = models.back();
        ObjectState& object = model[step.object];
        switch (step.act)
        {
        case Act::Add:
        case Act::AddOwned:
            object = ObjectState{true, "", step.act == Act::AddOwned};
            working[step.object].clear();
            break;
        case Act::Save:
            object.data = Payload(step.object, i, step.length);
            break;
        case Act::SaveWorking:
            working[step.object] = Payload(step.object, i, step.length);
            break;
        case Act::Acquire:
            object.owned = true;
            working[step.object] = object.data;
            break;
        case Act::Commit:
            object.data = working[step.object];
            object.owned = false;
            break;
        case Act::Discard:
            object.owned = false;
            break;
        case Act::Delete:
            object = ObjectState{};
            break;
        case Act::Link:
        case Act::LinkPending:
            break;
        }
        models.push_back(model);
    }
    return models;
}

bool Save(DSMgr& mgr, int id, const DSHandle& handle, int mode, const std::string& data)
{
    return mgr.DSUpdateObj(id, mode, kOwner, handle, reinterpret_cast<const uint8_t*>(data.data()),
                           int32_t(data.size()), "device");
}

bool RunStep(DSMgr& mgr, int id, size_t i)
{
    const Step& step = Mix()[i];
    DSObjectRef ref{DSHandle{}, 2, "kor32", step.object};
    DSObjectRef other;
    if (step.act == Act::Add || step.act == Act::AddOwned)
        return mgr.AddObject(id, step.act == Act::Add ? 1 : 0, kOwner, ref);
    if (!mgr.FindObject(id, step.object, ref) || (!step.other.empty() && !mgr.FindObject(id, step.other, other)))
        return false;
    switch (step.act)
    {
    case Act::Save:
        return Save(mgr, id, ref.handle, 1, Payload(step.object, i, step.length));
    case Act::SaveWorking:
        return Save(mgr, id, ref.handle, 0, Payload(step.object, i, step.length));
    case Act::Acquire:
        return mgr.AcquireOwnership(id, ref.handle, kOwner) == 0;
    case Act::Commit:
    case Act::Discard:
        return mgr.ReleaseOwnership(id, ref.handle, kOwner, step.act == Act::Commit);
    case Act::Link:
    case Act::LinkPending:
        return mgr.AddLink(id, step.act == Act::Link ? 1 : 0, kOwner, ref.handle, other.handle);
    case Act::Delete:
        return mgr.DeleteObject(id, 1, kOwner, ref.handle);
    default:
        return false;
    }
}

// The child: runs the mix, sending 'S' and the step's number on `progress`
// when it starts a step. It ends with status 0 when the whole mix ran.
[[noreturn]] void RunMix(DSMgr& mgr, const std::string& root, int progress)
{
    mgr.SetRoot(root);
    int id = mgr.OpenConnection("mix");
    if (id < 0 || !mgr.OpenDatabase(id, kDatabase))
        _exit(100);
    for (size_t i = 0; i < Mix().size(); ++i)
    {
        const uint8_t started[2] = {'S', uint8_t(i)};
        if (::write(progress, started, 2) != 2 || !RunStep(mgr, id, i))
            _exit(101);
    }
    mgr.CloseConnection(id);
    _exit(0);
}

// A child running the mix, and the pipes that tell its progress.
class MixChild
{
public:
    // Starts the child; `arm` runs in it first, given the pipe ends it
    // reports on and waits on.
    template <typename Arm>
    MixChild(DSMgr& mgr, const std::string& root, Arm arm)
    {
        int report[2];
        int resume[2];
        if (::pipe(report) != 0 || ::pipe(resume) != 0)
            return;
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0)
        {
            ::close(report[0]);
            ::close(resume[1]);
            arm(report[1], resume[0]);
            RunMix(mgr, root, report[1]);
        }
        ::close(report[1]);
        ::close(resume[0]);
        report_ = report[0];
        resume_ = resume[1];
    }
    ~MixChild() { Wait(); }

    // The next write call the child stopped after, keeping track of the step
    // it started last; false when it has ended.
    bool NextWrite()
    {
        for (uint8_t message[2]; ::read(report_, message, 1) == 1;)
        {
            if (message[0] == 'W')
                return paused_ = true;
            if (::read(report_, message + 1, 1) != 1)
                return false;
            started_ = message[1];
        }
        return false;
    }
    void Resume()
    {
        if (paused_ && ::write(resume_, "c", 1) == 1)
            paused_ = false;
    }
    int Started() const { return started_; }

    // Waits for the end: true when it was killed, else `completed` tells
    // whether the mix ran through.
    bool Wait(bool* completed = nullptr)
    {
        if (report_ >= 0)
        {
            for (Resume(); NextWrite();)
                Resume();
            ::close(report_);
            ::close(resume_);
            report_ = resume_ = -1;
            ::waitpid(pid_, &status_, 0);
        }
        if (completed != nullptr)
            *completed = WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
        return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int report_ = -1;
    int resume_ = -1;
    int started_ = -1;
    int status_ = 0;
    bool paused_ = false;
};

// What the files hold, read under the data-store manager's object layout,
// and whether every entry belongs to an object and every link to a live one.
struct Observation
{
    Model model;
    size_t strayEntries = 0;
    size_t deadLinks = 0;
    size_t strayBlocks = 0;
};

// Index records in use that no entry's chain needs: every chain the manager
// writes is exactly as long as its entry's size asks, so the two counts
// match, and the block file is as long as the index.
size_t StrayBlocks(const std::string& root, DSStoreFile& store, DSDatabase* db, const std::vector<int32_t>& entries)
{
    std::string stem = root + "/" + kDatabase + "/" + kDatabase;
    std::string index = ReadWholeFile(stem + ".ndx");
    uint64_t blocks = (std::filesystem::file_size(stem + ".dat") - 8) / kDSBlockSize;
    size_t used = 0;
    for (size_t at = 12; at + 6 <= index.size(); at += 6)
        used += index.compare(at, 4, "\xff\xff\xff\xff") != 0 ? 1 : 0;
    size_t needed = 0;
    for (int32_t entry : entries)
    {
        uint32_t size = 0;
        store.GetEntrySize(db, entry, size);
        needed += DSEntryChain::BlocksFor(size);
    }
    return used - std::min(used, needed) + size_t(blocks != (index.size() - 12) / 6);
}

Observation Observe(const std::string& root)
{
    Observation seen;
    DSStoreFile store;
    store.SetRoot(root.c_str());
    DSDatabase* db = store.OpenDatabase(kDatabase);
    DSObjectSpace space(store, db);
    std::vector<DSHandle> handles;
    std::vector<int32_t> entries;
    EXPECT_TRUE(space.ListObjects(nullptr, handles));
    EXPECT_TRUE(store.ListEntries(db, entries));
    std::set<std::pair<int32_t, int32_t>> live;
    std::vector<DSObjectHeader> headers;
    size_t objectEntries = 0;
    for (const DSHandle& handle : handles)
    {
        DSObjectHeader header;
        std::vector<uint8_t> data;
        EXPECT_TRUE(space.ReadHeader(handle.header, header) && space.ReadWhole(handle.data, data));
        seen.model[header.name] = ObjectState{true, std::string(data.begin(), data.end()), header.owned != 0};
        live.insert({handle.header, handle.data});
        headers.push_back(header);
        objectEntries += header.owned != 0 ? 3 : 2;
    }
    for (const DSObjectHeader& header : headers)
        for (const auto* list : {&header.links, &header.usedBy, &header.pendingLinks})
            seen.deadLinks += size_t(std::count_if(list->begin(), list->end(),
                                                   [&](const DSHandle& h) {
                                                       return live.count({h.header, h.data}) == 0;
                                                   }));
    seen.strayEntries = entries.size() - std::min(entries.size(), objectEntries);
    seen.strayBlocks = StrayBlocks(root, store, db, entries);
    store.CloseDatabase(db);
    return seen;
}

size_t Lines(const std::string& text)
{
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

class DSStoreKillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        LoadPlugin(mixer, "mixer");
        LoadPlugin(checker, "checker");
    }
    void TearDown() override { ProgramFolder::Override(""); }

    // Loads the plug-in of the mix's type once, through a scratch store, so
    // that neither the children nor the checks load it again.
    void LoadPlugin(DSMgr& mgr, const std::string& scratch)
    {
        int id = -1;
        std::string log;
        ASSERT_TRUE(OpenRepairing(mgr, id, (dir.Path() / scratch).string(), log));
        DSObjectRef ref{DSHandle{}, 2, "kor32", "WARM"};
        ASSERT_TRUE(mgr.AddObject(id, 1, kOwner, ref) && Save(mgr, id, ref.handle, 1, "warm"));
        mgr.CloseConnection(id);
    }

    // Opens the store through the manager, which repairs it; true when
    // that logged at most one line.
    bool OpenRepairing(DSMgr& mgr, int& id, const std::string& root, std::string& log)
    {
        mgr.SetRoot(root);
        testing::internal::CaptureStderr();
        id = mgr.OpenConnection("check");
        bool opened = id >= 0 && mgr.OpenDatabase(id, kDatabase);
        log = testing::internal::GetCapturedStderr();
        return opened && Lines(log) <= 1;
    }

    void ExpectStepOutcome(const Observation& seen, int started)
    {
        const Model& before = models[size_t(std::max(started, 0))];
        const Model& after = models[size_t(started + 1)];
        bool commit = started >= 0 && Mix()[size_t(started)].act == Act::Commit;
        std::set<std::string> names;
        for (const Model* model : {&before, &after, &seen.model})
            for (const auto& [name, state] : *model)
                names.insert(name);
        for (const std::string& name : names)
        {
            ObjectState was = before.count(name) ? before.at(name) : ObjectState{};
            ObjectState becomes = after.count(name) ? after.at(name) : ObjectState{};
            ObjectState is = seen.model.count(name) ? seen.model.at(name) : ObjectState{};
            // a kill inside a commit may leave the new data committed and the object still owned, as any crash
            // leaves ownership
            ObjectState committedStillOwned{becomes.exists, becomes.data, was.owned};
            EXPECT_TRUE(is == was || is == becomes || (commit && is == committedStillOwned))
                << "object " << name << ": exists " << is.exists << " owned " << is.owned << " data length "
                << is.data.size();
        }
    }

    // New writes go where they belong and disturb nothing else.
    void ExpectWritesTaken(DSMgr& mgr, int id, const Observation& seen)
    {
        std::map<std::string, std::string> expected;
        for (const auto& [name, state] : seen.model)
        {
            DSObjectRef ref;
            ASSERT_TRUE(mgr.FindObject(id, name, ref)) << name;
            if (state.owned)
            {
                ASSERT_TRUE(mgr.ReleaseOwnership(id, ref.handle, kOwner, false)) << name;
            }
            ASSERT_EQ(mgr.AcquireOwnership(id, ref.handle, kOwner), 0) << name;
            expected[name] = Payload(name, 99, 1500);
            ASSERT_TRUE(Save(mgr, id, ref.handle, 0, expected[name])) << name;
            ASSERT_TRUE(mgr.ReleaseOwnership(id, ref.handle, kOwner, true)) << name;
        }
        DSObjectRef added{DSHandle{}, 2, "kor32", "NEW"};
        expected["NEW"] = Payload("NEW", 98, 3000);
        ASSERT_TRUE(mgr.AddObject(id, 1, kOwner, added));
        ASSERT_TRUE(Save(mgr, id, added.handle, 1, expected["NEW"]));
        for (const auto& [name, data] : expected)
        {
            DSObjectRef ref;
            uint8_t* buffer = nullptr;
            uint32_t length = 0;
            ASSERT_TRUE(mgr.FindObject(id, name, ref) && mgr.ReadObjectData(id, ref.handle, buffer, length)) << name;
            EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), data) << name;
            HostFree(buffer);
        }
    }

    void CheckAfterKill(const std::string& root, int started)
    {
        int id = -1;
        std::string log;
        ASSERT_TRUE(OpenRepairing(checker, id, root, log)) << log;
        checker.CloseConnection(id);
        Observation seen = Observe(root);
        EXPECT_EQ(seen.strayEntries, 0u);
        EXPECT_EQ(seen.deadLinks, 0u);
        EXPECT_EQ(seen.strayBlocks, 0u);
        ExpectStepOutcome(seen, started);

        ASSERT_TRUE(OpenRepairing(checker, id, root, log));
        EXPECT_EQ(log, "") << "the first open repaired everything";
        ExpectWritesTaken(checker, id, seen);
        checker.CloseConnection(id);
    }

    TestTempDir dir;
    DSMgr mixer;
    DSMgr checker;
    const std::vector<Model> models = Models();
};

} // namespace

TEST_F(DSStoreKillTest, AKillAfterAnyWriteLeavesAStoreThatOpensWhole)
{
    std::string root = (dir.Path() / "mix").string();
    std::string copy = (dir.Path() / "copy").string();
    MixChild child(mixer, root, [](int report, int resume) { WriteCallHook::PauseAfterEach(report, resume); });
    uint64_t writes = 0;
    while (child.NextWrite() && !HasFailure())
    {
        ++writes;
        std::filesystem::copy(root, copy, std::filesystem::copy_options::recursive);
        child.Resume();
        SCOPED_TRACE("after write " + std::to_string(writes) + " in step " + std::to_string(child.Started()));
        CheckAfterKill(copy, child.Started());
        std::filesystem::remove_all(copy);
    }
    bool completed = false;
    EXPECT_FALSE(child.Wait(&completed));
    EXPECT_TRUE(completed) << "the mix ran through";
    EXPECT_GT(writes, Mix().size() * 3) << "every step writes";
}

// Killed for real after every 40th write, until a child gets through.
TEST_F(DSStoreKillTest, ARealKillLeavesWhatTheCopiesShowed)
{
    uint64_t writes = 5;
    for (;; writes += 40)
    {
        std::string root = (dir.Path() / std::to_string(writes)).string();
        MixChild child(mixer, root, [writes](int, int) { WriteCallHook::KillAfter(writes); });
        while (child.NextWrite()) // no write reports: only the steps arrive
            ;
        if (!child.Wait())
            break;
        SCOPED_TRACE("killed after write " + std::to_string(writes) + " in step " + std::to_string(child.Started()));
        CheckAfterKill(root, child.Started());
    }
    EXPECT_GT(writes, 100u) << "a few kills happened";
}
