/*
 * Exercises the batch refresh that follows a change of sources or destinations, and the copying of
 * one store folder into another. One fixture swaps the KOR-32 editor for recording ones, so the
 * logs tell which panels were refreshed and which rows were marked. Another registers the real
 * editors and stores real panel texts, so that bytes, store walks and file writes can be compared.
 * A test fills the journal or edits the Sources page, runs the update, then reads what was
 * recorded. Editor factory, editor store, message responder and app data are shared by the whole
 * program, so replacements are undone in TearDown, in destructors or in the test.
 */
#include "CDeviceDescriptionFile.h"
#include "CEditorFactory.h"
#include "CKor32Editor.h"
#include "CNetworkPanelLocator.h"
#include "CDeviceListModel.h"
#include "CSrcDestEditor.h"
#include "CVarcApp.h"
#include "CWorkingViewEditors.h"
#include "CopyObjPromptArgs.h"
#include "DocumentFixture.h"
#include "FileReplacementCounter.h"
#include "Format.h"
#include "HostAllocator.h"
#include "IEditorStore.h"
#include "IMessageTarget.h"
#include "IPanelLocator.h"
#include "IStatusProgress.h"
#include "Kor32Layout.h"
#include "KorEditorRegistry.h"
#include "PathMapping.h"
#include "RecordingEditor.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace
{

// Logs each description update as "name reason", with the reason the row
// holds when the panel hears of it.
class DescriptionLog : public IMessageTarget
{
public:
    // Posted messages are dropped. Only sent ones are logged, because they arrive while the row
    // still holds the reason that caused them.
    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    // The second argument is the row's index in deviceDescriptions. The row is read during the
    // call, so two marks in succession leave two lines, such as "QJ 6" and then "QJ 3", even
    // though the row keeps only the later reason.
    std::intptr_t SendMessage(unsigned, std::uintptr_t index, std::intptr_t) override
    {
        const DevInfo& row = TheAppData().deviceDescriptions[index];
        lines.push_back(row.name + " " + std::to_string(row.updateReason));
        return 0;
    }
    std::vector<std::string> lines;
};

// A document with one KOR-32 panel, one QJ panel and one controller, each with a description row.
// Editors the factory makes write to calls, while the editor registered as open writes to
// sessionCalls, so a test can tell a refresh of a stored panel from one of an open copy.
class UpdateAllEditorsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The name is freed before the recording factory takes it. That factory captures this
        // fixture, so TearDown has to remove it again before the fixture is gone.
        CEditorFactory::Unregister("CKor32Editor");
        ASSERT_TRUE(
            CEditorFactory::Register("CKor32Editor", [this] { return std::make_unique<RecordingEditor>(calls); }));
        CWorkingViewEditors::Instance().SetModelEditor("KOR-32", &openEditor);
        app.deviceInfoPanel = &descriptions;
        Add("P1", "KOR-32");
        Add("QJ", "ZEB-QJ80");
        Add("CTRL", "JR4-REV-02");
        // The tests read the modified flag as a result of the update, so the devices added above
        // must not count.
        document->SetModifiedFlag(false);
    }

    // The model editor and the panel are pointers to members of this fixture, and the factory
    // captures it. They are cleared here, while those members still exist, so that no later test
    // reaches a destroyed object.
    void TearDown() override
    {
        CWorkingViewEditors::Instance().SetModelEditor("KOR-32", nullptr);
        CEditorFactory::Unregister("CKor32Editor");
        app.deviceInfoPanel = nullptr;
        DocumentFixture::TearDown();
    }

    // The device goes into the store and gets a row in the description list, since the update
    // walks the one and reports through the other. A failed assertion leaves only this helper, so
    // the caller carries on without the row.
    void Add(const std::string& name, const std::string& model)
    {
        ASSERT_EQ(document->dataStore.AddDevice(name, model), 1);
        app.AddDeviceDescription(name, model, "", "", 0, 0);
    }

    CVarcApp app;
    std::vector<std::string> calls;
    std::vector<std::string> sessionCalls;
    RecordingEditor openEditor{sessionCalls};
    DescriptionLog descriptions;
};

} // namespace

TEST_F(UpdateAllEditorsTest, EmptyJournalDoesNothing)
{
    document->dataStore.UpdateAllEditors();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(descriptions.lines.empty());
    EXPECT_FALSE(document->IsModified());
}

TEST_F(UpdateAllEditorsTest, OpenCopiesThenStoredPanelsAreRefreshed)
{
    // MakeStoreKey changes the name in place into the key of an edit copy. The store then holds
    // the panel twice, as the device P1 and as its open copy, and the update has to treat the two
    // differently.
    std::string key = "P1";
    CVarcEditor::MakeStoreKey(key);
    ASSERT_EQ(document->dataStore.AddDevice(key, "KOR-32"), 1);
    document->dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 0, "old", "new", 0, 0, ""});
    // Starts at a value the flag is not expected to have, so the check for 1 also fails when the
    // factory below is never called.
    int busyDuringRefresh = -1;
    // This factory replaces the one from SetUp to read editorsBusy at the moment the update
    // creates an editor, which is the only point where the test can look inside the running
    // update.
    CEditorFactory::Unregister("CKor32Editor");
    CEditorFactory::Register("CKor32Editor",
                             [&]
                             {
                                 busyDuringRefresh = TheAppData().editorsBusy.load();
                                 return std::make_unique<RecordingEditor>(calls);
                             });

    const auto started = std::chrono::steady_clock::now();
    document->dataStore.UpdateAllEditors();
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(sessionCalls, std::vector<std::string>{"refresh-session P1 KOR-32"})
        << "an open copy is refreshed under its device's name";
    EXPECT_EQ(calls, std::vector<std::string>{"refresh-stored P1 KOR-32"}) << "no editor for QJ, controller or copy";
    EXPECT_EQ(busyDuringRefresh, 1);
    EXPECT_EQ(TheAppData().editorsBusy.load(), 0);
    const auto& lines = descriptions.lines;
    const auto qj = std::find(lines.begin(), lines.end(), "QJ 6");
    ASSERT_NE(qj, lines.end());
    EXPECT_EQ(*(qj + 1), "QJ 3");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CTRL 6"), 0) << "the controller gets reason 3 only";
    EXPECT_GE(std::count(lines.begin(), lines.end(), "CTRL 3"), 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_GE(took, std::chrono::milliseconds(1)) << "a pause of 1 ms after the panel refreshed";
}

namespace
{

// A panel editor that, like a reader of a panel text, passes the device it
// holds on ten keys through the journal.
class TenKeyEditor : public RecordingEditor
{
public:
    using RecordingEditor::RecordingEditor;

    // Changes no stored text. It only asks the journal about CAM 2 once for each of ten keys, so a
    // journal entry that deletes CAM 2 makes every panel lose ten places, two more than the
    // message names.
    void RefreshStoredDevice(const std::string&, CGlobalSrcDstEdit& journal, CJR4Editor&, const std::string&) override
    {
        for (int key = 1; key <= 10; ++key)
            journal.ApplySourceEdits("CAM 2", "key " + std::to_string(key));
    }
};

} // namespace

// With hundreds of panels the one message after the Save stays readable:
// it names the first twenty panels and eight places of each, and counts
// the rest.
TEST_F(UpdateAllEditorsTest, TheMessageNamesTheFirstPanelsAndPlacesAndCountsTheRest)
{
    // P2 to P25 join the P1 of the fixture, which makes 25 KOR-32 panels: twenty are named in the
    // message and five are left to be counted.
    for (int panel = 2; panel <= 25; ++panel)
        Add("P" + std::to_string(panel), "KOR-32");
    CEditorFactory::Unregister("CKor32Editor");
    CEditorFactory::Register("CKor32Editor", [this] { return std::make_unique<TenKeyEditor>(calls); });
    document->dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 4, "CAM 2", "", 0, 0, ""});

    document->dataStore.UpdateAllEditors();

    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string told = messages.Texts().front();
    const std::string lost = ": CAM 2 (key 1, key 2, key 3, key 4, key 5, key 6, key 7, key 8 and 2 more)";
    size_t lines = 0;
    // The search resumes one character after each hit, so it counts every panel line with this
    // exact ending. Ten keys were lost, eight are listed and "2 more" stands for the others.
    for (size_t at = told.find(lost); at != std::string::npos; at = told.find(lost, at + 1))
        ++lines;
    EXPECT_EQ(lines, 20u) << told;
    EXPECT_TRUE(told.ends_with("\n... and 5 more panels.")) << told;
    EXPECT_TRUE(told.starts_with("The keys and lists that held a deleted source or destination are now empty on "
                                 "these panels:\n\nP"))
        << told;
}

namespace
{

// A panel editor that ends the update while it refreshes one panel.
class EndingEditor : public RecordingEditor
{
public:
    // Keeps a reference to the function, not a copy, so the function must outlive the editor. The
    // test passes one held in its own array of endings.
    EndingEditor(std::vector<std::string>& calls, const std::function<void()>& end) : RecordingEditor(calls), end_(end)
    {
    }

    // P4 is neither the first nor the last of the six panels added, so the update is interrupted
    // with panels on both sides of it in the list.
    void RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit&, CJR4Editor&, const std::string&) override
    {
        if (name == "P4")
            end_();
    }

private:
    const std::function<void()>& end_;
};

// One way for an update to end: the label shown in a failure trace, and the action that
// EndingEditor runs in the middle of the refresh.
struct UpdateEnding
{
    const char* how;
    std::function<void()> end;
};

// The bar of the status pane as the update drives it.
class RecordingProgress : public IStatusProgress
{
public:
    // Kept apart from the progress object because the factory hands that object over to the
    // update. The test owns the record and can read it after the bar is gone.
    struct Record
    {
        int texts = 0;
        int steps = 0;
        std::string text;
    };
    explicit RecordingProgress(Record& record) : record_(record) {}
    bool Create(const std::string&, int, int, int) override { return true; }
    void SetText(const std::string& label) override
    {
        ++record_.texts;
        record_.text = label;
    }
    void SetPos(int) override {}
    void SetStep(int) override {}
    void StepIt() override { ++record_.steps; }
    // Steps taken together add as many as the same number of single ones, so the total does not
    // depend on how the update groups them.
    void StepBy(int steps) override { record_.steps += steps; }
    QColor SetBarColour(const QColor&) override { return QColor(); }
    void Clear() override {}

private:
    Record& record_;
};

} // namespace

// The rows change at every mark as before; the list file gets them in one
// write at the end of the update, whichever way it ends, and the writes
// after it are made at once again.
TEST_F(UpdateAllEditorsTest, TheDescriptionListIsWrittenOnceHoweverTheUpdateEnds)
{
    for (int panel = 2; panel <= 6; ++panel)
        Add("P" + std::to_string(panel), "KOR-32");
    // Saved before any counting, so the file already exists with a row for every device and the
    // count below starts from a settled state.
    document->SaveDeviceDescriptions();
    const std::string list = ResolvePath(document->DeviceDescriptionsPath());
    const std::string expected = (dir.Path() / "expected.txt").string();
    const UpdateEnding endings[] = {
        {"by an exception",
         []
         {
             throw std::runtime_error("refresh failed");
         }},
        {"at the last object",
         [] {
         }},
        {"cancelled",
         []
         {
             // Clearing editorsBusy while a panel is refreshed is how an update is cancelled. The
             // flag is 1 as long as the update runs.
             TheAppData().editorsBusy = 0;
         }},
    };
    for (const UpdateEnding& ending : endings)
    {
        SCOPED_TRACE(ending.how);
        CEditorFactory::Unregister("CKor32Editor");
        CEditorFactory::Register("CKor32Editor", [&] { return std::make_unique<EndingEditor>(calls, ending.end); });
        document->dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 4, "CAM 2", "", 0, 0, ""});
        // Created after the preparations of this round, so it counts only the replacements made by
        // the update and by ClearEdits below.
        FileReplacementCounter writes(list);

        try
        {
            document->dataStore.UpdateAllEditors();
        }
        catch (const std::runtime_error&)
        {
            // Puts the flag back to idle, whatever the exception left in it, so that the next
            // ending starts like the first.
            TheAppData().editorsBusy = 0;
        }
        document->dataStore.ClearEdits(1);

        EXPECT_EQ(writes.Count(), 1);
        // The expected file is written by the same writer from the rows now in memory. Equal bytes
        // therefore show that the single write came after the last mark and missed none of them.
        ASSERT_TRUE(CDeviceDescriptionFile::Write(expected, TheAppData().deviceDescriptions));
        EXPECT_EQ(ReadWholeFile(list), ReadWholeFile(expected));
    }
    // The expected file still holds the rows as they were after the last ending. A difference now
    // means that this mark reached the list file without any further save.
    app.UpdateDeviceDescription("P2", 1, 2);
    EXPECT_NE(ReadWholeFile(list), ReadWholeFile(expected)) << "a mark after the update is written at once";
}

// Painting the bar for every device cost more than the update's work: it
// shows at most every 50 ms and once more at the end, and takes every step.
TEST_F(UpdateAllEditorsTest, TheBarShowsAtMostEveryFiftyMillisecondsAndTakesEveryStep)
{
    // P2 to P60 and the fixture's P1 make 60 panels. With the QJ panel that is 61 steps, as the
    // controller takes none.
    for (int panel = 2; panel <= 60; ++panel)
        Add("P" + std::to_string(panel), "KOR-32");
    RecordingProgress::Record bar;
    const IStatusProgress::Factory previous =
        IStatusProgress::SetFactory([&] { return std::make_unique<RecordingProgress>(bar); });
    document->dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 4, "CAM 2", "", 0, 0, ""});

    const auto started = std::chrono::steady_clock::now();
    document->dataStore.UpdateAllEditors();
    const auto took = std::chrono::steady_clock::now() - started;
    // Put back before the first check, because a failing ASSERT leaves the test at once and would
    // keep a factory that refers to the local record.
    IStatusProgress::SetFactory(previous);

    EXPECT_EQ(bar.steps, 61) << "one step for each of the 60 panels and the QJ panel";
    // Searching from the end finds the device marked last with reason 6. Cutting the two
    // characters " 6" leaves its name, so "P60 6" gives "P60", and the last label on the bar must
    // show that device.
    const auto last = std::find_if(descriptions.lines.rbegin(), descriptions.lines.rend(),
                                   [](const std::string& line) { return line.ends_with(" 6"); });
    ASSERT_NE(last, descriptions.lines.rend());
    const std::string device = last->substr(0, last->size() - 2);
    EXPECT_EQ(bar.text, Format("Processing/Updating Device Editor for %-16s ", device.c_str()));
    // Dividing the two durations gives whole intervals. An update of 120 ms has 2 of them, so at
    // most 5 labels are allowed, which leaves some room for the first and the last.
    const auto paints = took / std::chrono::milliseconds(50);
    EXPECT_LE(bar.texts, paints + 3) << "the first label, one each 50 ms, the last";
}

namespace
{

// An installation of one controller with four sources, three KOR-32 panels
// holding some of them on keys, a QJ panel and a panel model no editor
// refreshes, each with its row in the description list; the store's own
// notices reach the rows as the program routes them.
class StoredKor32UpdateTest : public DocumentFixture
{
protected:
    // The real editors take the place of any recording one. The controller is filled before the
    // panels because StorePanel opens each panel against it. The description update is installed
    // before anything is stored, so the store's notices already take their normal way to the rows.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CEditorFactory::Unregister("CKor32Editor");
        RegisterKorEditors();
        DSMgr::SetDescriptionUpdate([this](const std::string& name, int flag, int reason)
                                    { app.UpdateDeviceDescription(name, flag, reason); });
        StoreController();
        StorePanel("STUDIO A", {"CAM   02", "CAM   03"});
        StorePanel("STUDIO B", {"CAM   02"});
        StorePanel("GALLERY", {"CAM   01"});
        ASSERT_EQ(document->dataStore.AddDevice("QJ DESK", "ZEB-QJ80"), 1);
        for (const char* name : {"ROUTER", "STUDIO A", "STUDIO B", "GALLERY", "QJ DESK"})
            app.AddDeviceDescription(name, document->dataStore.GetDeviceModel(name), "", "", 0, 0);
        // Gives one row details with a comma and blanks, so that the byte comparison of the list
        // covers free text as well as names.
        app.SetDescriptionDetails("STUDIO B", "Second desk, left", "North", 0, 0);
    }

    void TearDown() override
    {
        DSMgr::SetDescriptionUpdate(nullptr);
        CEditorFactory::Unregister("CKor32Editor");
        DocumentFixture::TearDown();
    }

    // Builds four sources on one level. Key 2, for example, gets the long name "CAM   02", the
    // short name "C 02" and the value 2 on level 0. The three blanks belong to the long name, and
    // panels and journal entries have to spell it the same way to match.
    void StoreController()
    {
        controller.AddLevel({1, "LVL1", "AES Audio", 1, "1", "", -1});
        GroupName group{0, "CAM", 4};
        controller.AddGroup(group);
        for (int key = 1; key <= 4; ++key)
        {
            CSrcDestDeviceDef device;
            device.key = key;
            device.longName = "CAM   0" + std::to_string(key);
            device.shortName = "C 0" + std::to_string(key);
            device.levels[0] = key;
            device.inUse = 1;
            controller.Sources().AddDevice(device);
        }
        ASSERT_EQ(document->dataStore.AddDeviceByFields("ROUTER", 1, 1, "JR4-REV-02"), 1);
        ASSERT_EQ(controller.SaveToStore("ROUTER"), 1);
    }

    // The panel's text as its editor writes it, with the sources on its
    // first source keys.
    void StorePanel(const std::string& name, const std::vector<std::string>& sources)
    {
        // The device must exist before its editor opens it. The editor writes to a scratch file
        // whose text then becomes the stored data, so the panel holds exactly what the program
        // itself would write. For STUDIO A, "CAM   02" goes on the first source key and "CAM   03"
        // on the one NextSourceKey gives after it.
        ASSERT_EQ(document->dataStore.AddDeviceByFields(name, 2, 1, "KOR-32"), 1);
        CKor32Editor editor;
        editor.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &controller);
        int key = Kor32Layout::kFirstSourceKey;
        for (const std::string& source : sources)
        {
            editor.keyList.SetExtraText(key, 1, source);
            key = Kor32Layout::NextSourceKey(key);
        }
        const std::string path = (dir.Path() / "panel.txt").string();
        ASSERT_EQ(editor.WriteConfigFile(path, name), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(name, ReadWholeFile(path)), 1);
    }

    std::string DescriptionList() { return ReadWholeFile(ResolvePath(document->DeviceDescriptionsPath())); }

    CVarcApp app;
    CJR4Editor controller;
};

// The document's store as the editors reach it, counting the walks over
// its objects and noting the objects they read and write.
class CountingStore : public IEditorStore
{
public:
    // The member is bound to the current store before the body installs this object, so calls are
    // forwarded to the real store and not back to this one. The destructor reinstalls it, which
    // limits the counting to the object's scope. Only access through TheEditorStore() is seen.
    CountingStore() : store_(*TheEditorStore()) { SetEditorStore(this); }
    ~CountingStore() override { SetEditorStore(&store_); }
    CountingStore(const CountingStore&) = delete;
    CountingStore& operator=(const CountingStore&) = delete;

    // A negative position starts a walk from the beginning. Counting only those calls gives one
    // for each walk, however many objects it visits.
    int GetNextStoreObject(int position, std::string& name, std::string& type) override
    {
        walks += position < 0 ? 1 : 0;
        return store_.GetNextStoreObject(position, name, type);
    }
    bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) override
    {
        read.insert(name);
        return store_.ReadDeviceData(name, data);
    }
    int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) override
    {
        written.insert(name);
        return store_.WriteDeviceData(name, data);
    }
    void DeleteEditCopy(const std::string& name) override { store_.DeleteEditCopy(name); }
    std::vector<std::string> CatalogueDeviceNames() override { return store_.CatalogueDeviceNames(); }
    void PurgeOrphans() override { store_.PurgeOrphans(); }
    bool HasDevice(const std::string& name) override { return store_.HasDevice(name); }
    std::string GetDeviceModel(const std::string& name) override { return store_.GetDeviceModel(name); }
    int GetDeviceType(const std::string& name) override { return store_.GetDeviceType(name); }
    int GetDeviceId(const std::string& name) override { return store_.GetDeviceId(name); }

    int walks = 0;
    // Sets of names, so an object read or written several times appears once and the tests compare
    // which objects were touched, not how often.
    std::set<std::string> read;
    std::set<std::string> written;

private:
    IEditorStore& store_;
};

} // namespace

namespace
{

// Notes, when the message about emptied keys comes, how often the list file
// was written until then.
class WritesAtTheMessage : public IMessageBoxResponder
{
public:
    // Takes over as responder and remembers the one before it, which the destructor puts back. The
    // counter is held by reference and must outlive this object.
    explicit WritesAtTheMessage(const FileReplacementCounter& writes)
        : writes_(writes), previous_(SetMessageBoxResponder(this))
    {
    }
    ~WritesAtTheMessage() override { SetMessageBoxResponder(previous_); }
    WritesAtTheMessage(const WritesAtTheMessage&) = delete;
    WritesAtTheMessage& operator=(const WritesAtTheMessage&) = delete;

    int Answer(const MessageBoxCall& call) override
    {
        if (call.text.starts_with("The keys and lists that held a deleted source"))
            writes = writes_.Count();
        // Other messages are answered the same way but leave the count alone, so an unrelated
        // message cannot overwrite it.
        return FirstButtonOf(call.type);
    }

    // Stays at -1 when the message never comes, which a test can tell from a message that came
    // before any write.
    int writes = -1;

private:
    const FileReplacementCounter& writes_;
    IMessageBoxResponder* previous_;
};

} // namespace

// The Save of the Sources page stores the controller, which marks its row,
// then updates every panel: the list file is written once for all of it,
// before the user hears which panels lost the deleted source.
TEST_F(StoredKor32UpdateTest, ASaveOfTheSourcesPageWritesTheListOnceBeforeTheMessage)
{
    document->SaveDeviceDescriptions();
    FileReplacementCounter writes(ResolvePath(document->DeviceDescriptionsPath()));
    WritesAtTheMessage message(writes);
    CSrcDestEditor page;
    page.OpenDevice(CSrcDestEditor::kSources);
    // Rows count from 0, so row 1 is the second source. The check below it makes sure of that
    // before the deletion. STUDIO A and STUDIO B both hold this source, so the update has emptied
    // keys to report.
    page.List().SelectOnly({1});
    ASSERT_EQ(page.List().RowText(1, 2), "CAM   02");
    page.DeleteDevice(CSrcDestEditor::kSources, "");

    ASSERT_EQ(page.SaveListAndUpdateEditors(), 1);

    // The first check shows that the write came before the message, the second that none followed
    // it.
    EXPECT_EQ(message.writes, 1);
    EXPECT_EQ(writes.Count(), 1);
}

// Each panel looks up its node id, which asks whether the controller is on
// line; the controller is looked up once for the whole update, not once
// more for every panel.
TEST_F(StoredKor32UpdateTest, TheControllerIsLookedUpOncePerUpdate)
{
    // Answers whether the controller is on line by asking the document, which looks the controller
    // up. The other two questions always get no, so they add no work of their own to the count.
    CNetworkPanelLocator locator(
        [this]
        {
            std::string name;
            return document->IsControllerOnline(name);
        },
        [](auto&&...) { return false; }, [](auto&&...) { return false; });
    SetPanelLocator(&locator);
    std::vector<int> walks;
    // Round 0 adds MORE 0 to MORE 2 and round 1 adds MORE 3 to MORE 5, so the second update covers
    // nine KOR-32 panels where the first covered six. A lookup for each panel would show as a
    // higher count of walks in the second round.
    for (int more = 0; more < 2; ++more)
    {
        for (int panel = 0; panel < 3; ++panel)
            StorePanel("MORE " + std::to_string(more * 3 + panel), {"CAM   01"});
        document->dataStore.SourceDestinationJournal().AddEntry(
            edit_message{CGlobalSrcDstEdit::kSourceRenamed, 1, "CAM   01", "CAM   11", 0, 0, ""});
        // Installed after the new panels are stored, so the walks made by the preparations do not
        // count.
        CountingStore store;
        document->dataStore.UpdateAllEditors();
        document->dataStore.ClearEdits(1);
        walks.push_back(store.walks);
    }
    SetPanelLocator(nullptr);
    EXPECT_EQ(walks[0], walks[1]) << "three more panels walk the store no more often";
}

// A deleted and a renamed source leave the list with the bytes the update
// always wrote for them.
TEST_F(StoredKor32UpdateTest, TheListHoldsTheSameBytesAsBefore)
{
    // STUDIO A holds both the removed and the renamed source, STUDIO B only the removed one and
    // GALLERY neither, so the list is compared for panels changed in both ways, in one way and not
    // at all.
    CGlobalSrcDstEdit& journal = document->dataStore.SourceDestinationJournal();
    journal.AddEntry(edit_message{CGlobalSrcDstEdit::kSourceRemoved, 2, "CAM   02", "", 0, 0, ""});
    journal.AddEntry(edit_message{CGlobalSrcDstEdit::kSourceRenamed, 3, "CAM   03", "CAM   33", 0, 0, ""});

    document->dataStore.UpdateAllEditors();

    EXPECT_EQ(DescriptionList(),
              ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/desclist-after-batch-update.txt"));
}

namespace
{

// Column of the Sources page's list that holds a source's long name.
constexpr int kNameColumn = 2;

std::time_t FixedDay()
{
    return 1797163200;
}

// A Save of the Sources page with one source renamed and one deleted.
class SourcesPageSaveTest : public StoredKor32UpdateTest
{
protected:
    // A fixed clock keeps texts written at different moments from differing by their date, which
    // the byte comparison needs. The constructor runs before SetUp, so the panels stored there use
    // this clock too.
    SourcesPageSaveTest() { CKorEditor::SetDateClock(&FixedDay); }
    ~SourcesPageSaveTest() override { CKorEditor::SetDateClock(nullptr); }

    // Acts as a user would on the page: the cell gets its new text first, then OnCellEdited is
    // told the old one. The row to delete is looked up by name after the rename. The panels stay
    // as they are until the page is saved.
    void RenameAndDelete(const std::string& renamed, const std::string& newName, const std::string& deleted)
    {
        page.OpenDevice(CSrcDestEditor::kSources);
        CDeviceListModel& list = page.List();
        const int row = RowOf(renamed);
        list.SetRowText(row, kNameColumn, newName);
        list.OnCellEdited(row, kNameColumn, renamed);
        list.SelectOnly({RowOf(deleted)});
        page.DeleteDevice(CSrcDestEditor::kSources, "");
    }

    // The failure is recorded without leaving the helper, so the test's report names the source
    // that was not found.
    int RowOf(const std::string& name)
    {
        for (int row = 0; row < page.List().RowCount(); ++row)
            if (page.List().RowText(row, kNameColumn) == name)
                return row;
        ADD_FAILURE() << "no source " << name;
        return -1;
    }

    // The panels among the objects.
    static std::set<std::string> PanelsOf(const std::set<std::string>& objects)
    {
        std::set<std::string> panels;
        for (const char* panel : kPanels)
            if (objects.count(panel) != 0)
                panels.insert(panel);
        return panels;
    }

    std::map<std::string, std::string> PanelTexts()
    {
        std::map<std::string, std::string> texts;
        for (const char* panel : kPanels)
            document->dataStore.ReadDeviceData(panel, texts[panel]);
        return texts;
    }

    // Each panel's text as the refresh of every panel, which the Save
    // once made, turns the text it held before the Save into.
    std::map<std::string, std::string> EveryPanelRefreshedFrom(const std::map<std::string, std::string>& before)
    {
        // Loads the controller as the Save stored it, then gives each panel its old text again and
        // refreshes it with the same journal, which must still hold the entries of that Save. The
        // stored panels are overwritten, so the caller has to take their texts beforehand.
        CJR4Editor saved;
        EXPECT_EQ(saved.LoadFromStore(CVarcEditor::kReadStoredEntry, "ROUTER"), 1);
        for (const auto& [panel, text] : before)
        {
            EXPECT_EQ(document->dataStore.WriteDeviceData(panel, text), 1);
            CKor32Editor editor;
            editor.RefreshStoredDevice(panel, &document->dataStore.SourceDestinationJournal(), &saved);
        }
        return PanelTexts();
    }

    static constexpr const char* kPanels[] = {"STUDIO A", "STUDIO B", "GALLERY"};
    CSrcDestEditor page;
};

} // namespace

// Only the panels that name the renamed or the deleted source are read and
// stored again; every panel, those passed over included, holds the very
// bytes that refreshing each of them would have given.
TEST_F(SourcesPageSaveTest, StoresAgainOnlyThePanelsNamingAChangedSourceWithTheSameBytes)
{
    const std::map<std::string, std::string> before = PanelTexts();
    // STUDIO A holds the renamed source and GALLERY the deleted one. STUDIO B holds only "CAM
    // 02", which does not change, so it is the panel to be passed over.
    RenameAndDelete("CAM   03", "CAM   33", "CAM   01");
    std::map<std::string, std::string> after;
    {
        // The scope ends the counting before the comparison below, which reads and writes every
        // panel and would spoil the sets.
        CountingStore store;
        ASSERT_EQ(page.SaveListAndUpdateEditors(), 1);
        EXPECT_EQ(PanelsOf(store.written), (std::set<std::string>{"GALLERY", "STUDIO A"}));
        EXPECT_EQ(PanelsOf(store.read), PanelsOf(store.written)) << "a panel passed over is not parsed either";
        after = PanelTexts();
    }
    ASSERT_NE(after.at("STUDIO A").find("CAM   33"), std::string::npos) << after.at("STUDIO A");
    EXPECT_EQ(after.at("STUDIO B"), before.at("STUDIO B"));

    EXPECT_EQ(after, EveryPanelRefreshedFrom(before));
}

namespace
{

// Two store folders: the document's (the source) and a second one that a
// save would copy into.
class CopyStoreTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        source = document->dataStore.GetDirectory();
        destination = Folder("other");
        for (const char* name : {"P1", "P2", "P3"})
        {
            ASSERT_EQ(document->dataStore.AddDevice(name, "KOR-32"), 1);
            // The source texts differ from one another and from the "old" in the destination, so
            // the result shows for each device whether it was copied.
            ASSERT_EQ(document->dataStore.WriteDeviceData(name, std::string("new ") + name), 1);
        }
        MakeDestination();
    }

    // The destination holds P1 to P3 with older texts and a named object
    // that is no device of the catalogue.
    void MakeDestination()
    {
        CQvlDataStore other;
        ASSERT_GE(other.OpenStore(destination, "varcdatastore", 0), 0);
        for (const char* name : {"P1", "P2", "P3"})
        {
            ASSERT_EQ(other.AddDevice(name, "KOR-32"), 1);
            ASSERT_EQ(other.WriteDeviceData(name, "old"), 1);
        }
        // Created as a plain store object and not through AddDevice, so the catalogue does not
        // list it. Its text must survive a copy in overwrite mode.
        ASSERT_EQ(other.CreateStoreObject("ZEBQJLayouts", "ZEBQJLayoutEditor"), 1);
        ASSERT_EQ(other.WriteDeviceData("ZEBQJLayouts", "layouts"), 1);
        other.CloseDatabase();
        other.CloseSession();
    }

    // Returns what CopyStore returns: 1 when the copy succeeds and 0 when a device could not be
    // copied. Mode 0 overwrites without asking and mode 1 asks for each device. The lock is held
    // from before the close until after the reopening, since the document's store is closed in
    // between. Reopening lets the fixture go on using it.
    int Copy(int mode)
    {
        auto lock = document->dataStore.LockStore();
        document->dataStore.CloseDatabase();
        document->dataStore.CloseSession();
        const int result = document->dataStore.CopyStore(source, destination, mode);
        document->dataStore.OpenStore(source, "varcdatastore", 1);
        return result;
    }

    // Reads through a manager and connection of its own, so the texts come from the destination
    // folder and not from anything the document's store holds.
    std::map<std::string, std::string> DestinationTexts()
    {
        DSMgr manager;
        manager.SetRoot(destination);
        const int id = manager.OpenConnection("READ");
        manager.OpenDatabase(id, "varcdatastore");
        std::map<std::string, std::string> texts;
        for (const char* name : {"P1", "P2", "P3", "ZEBQJLayouts"})
            texts[name] = ReadObject(manager, id, name);
        manager.CloseDatabase(id);
        manager.CloseConnection(id);
        return texts;
    }

    // A missing or unreadable object gives "?", which cannot be mistaken for an empty text. The
    // bytes are copied by their length into the string before the buffer, which belongs to the
    // caller, is released with HostFree.
    static std::string ReadObject(DSMgr& manager, int id, const std::string& name)
    {
        DSObjectRef ref;
        uint8_t* data = nullptr;
        uint32_t length = 0;
        if (!manager.FindObject(id, name, ref) || !manager.ReadObjectData(id, ref.handle, data, length))
            return "?";
        std::string text(reinterpret_cast<const char*>(data), length);
        HostFree(data);
        return text;
    }

    std::string source;
    std::string destination;
};

} // namespace

TEST_F(CopyStoreTest, OverwriteModeCopiesCatalogueDevicesOnly)
{
    EXPECT_EQ(Copy(0), 1);
    EXPECT_EQ(DestinationTexts(),
              (std::map<std::string, std::string>{
                  {"P1", "new P1"}, {"P2", "new P2"}, {"P3", "new P3"}, {"ZEBQJLayouts", "layouts"}}));
    EXPECT_EQ(dialogs.CallCount(), 0u);
}

TEST_F(CopyStoreTest, YesNoNoToAllCopiesTheFirstOnly)
{
    // One answer for each prompt: yes for P1, no for P2 and no to all for P3. Three prompts are
    // therefore expected, and only P1 changes.
    dialogs.Answer<CopyObjPromptArgs>(IDYES);
    dialogs.Answer<CopyObjPromptArgs>(IDNO);
    dialogs.Answer<CopyObjPromptArgs>(CopyObjPromptArgs::kNoToAll);
    EXPECT_EQ(Copy(1), 1);
    const auto texts = DestinationTexts();
    EXPECT_EQ(texts.at("P1"), "new P1");
    EXPECT_EQ(texts.at("P2"), "old");
    EXPECT_EQ(texts.at("P3"), "old");
    ASSERT_EQ(dialogs.Calls<CopyObjPromptArgs>().size(), 3u);
}

TEST_F(CopyStoreTest, ForeignOwnedObjectIsReportedAsNotCopied)
{
    {
        // Takes ownership of P2 under another name and does not release it, so it has to last
        // beyond this connection. The connection is closed before the copy opens the same folder,
        // which leaves the ownership as the only obstacle.
        DSMgr manager;
        manager.SetRoot(destination);
        const int id = manager.OpenConnection("OTHER");
        manager.OpenDatabase(id, "varcdatastore");
        DSObjectRef ref;
        ASSERT_TRUE(manager.FindObject(id, "P2", ref));
        ASSERT_EQ(manager.AcquireOwnership(id, ref.handle, "OTHER"), 0);
        manager.CloseDatabase(id);
        manager.CloseConnection(id);
    }
    // One refused device makes the whole result 0, yet the copy does not undo the others: P1 has
    // its new text.
    EXPECT_EQ(Copy(0), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1 device(s) could not be copied."});
    EXPECT_EQ(DestinationTexts().at("P1"), "new P1");
}
