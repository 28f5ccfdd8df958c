#include "CEditorFactory.h"
#include "CVarcApp.h"
#include "CWorkingViewEditors.h"
#include "CopyObjPromptArgs.h"
#include "DocumentFixture.h"
#include "HostAllocator.h"
#include "IMessageTarget.h"
#include "RecordingEditor.h"

#include <algorithm>
#include <chrono>

namespace
{

// Logs each description update as "name reason", with the reason the row
// holds when the panel hears of it.
class DescriptionLog : public IMessageTarget
{
public:
    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned, std::uintptr_t index, std::intptr_t) override
    {
        const DevInfo& row = TheAppData().deviceDescriptions[index];
        lines.push_back(row.name + " " + std::to_string(row.updateReason));
        return 0;
    }
    std::vector<std::string> lines;
};

class UpdateAllEditorsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CEditorFactory::Unregister("CKor32Editor");
        ASSERT_TRUE(
            CEditorFactory::Register("CKor32Editor", [this] { return std::make_unique<RecordingEditor>(calls); }));
        CWorkingViewEditors::Instance().SetModelEditor("KOR-32", &openEditor);
        app.deviceInfoPanel = &descriptions;
        Add("P1", "KOR-32");
        Add("QJ", "ZEB-QJ80");
        Add("CTRL", "JR4-REV-02");
        document->SetModifiedFlag(false);
    }

    void TearDown() override
    {
        CWorkingViewEditors::Instance().SetModelEditor("KOR-32", nullptr);
        CEditorFactory::Unregister("CKor32Editor");
        app.deviceInfoPanel = nullptr;
        DocumentFixture::TearDown();
    }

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
    std::string key = "P1";
    CVarcEditor::MakeStoreKey(key);
    ASSERT_EQ(document->dataStore.AddDevice(key, "KOR-32"), 1);
    document->dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 0, "old", "new", 0, 0, ""});
    int busyDuringRefresh = -1;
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

    EXPECT_EQ(sessionCalls, std::vector<std::string>{"refresh-session " + key + " KOR-32"});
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
    const auto walked =
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.ends_with(" 3"); }) - 1;
    EXPECT_GE(took, std::chrono::milliseconds(walked)) << "a pause of 1 ms after each of the objects walked";
}

namespace
{

// A panel editor that, like a reader of a panel text, passes the device it
// holds on ten keys through the journal.
class TenKeyEditor : public RecordingEditor
{
public:
    using RecordingEditor::RecordingEditor;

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
        ASSERT_EQ(other.CreateStoreObject("ZEBQJLayouts", "ZEBQJLayoutEditor"), 1);
        ASSERT_EQ(other.WriteDeviceData("ZEBQJLayouts", "layouts"), 1);
        other.CloseDatabase();
        other.CloseSession();
    }

    int Copy(int mode)
    {
        auto lock = document->dataStore.LockStore();
        document->dataStore.CloseDatabase();
        document->dataStore.CloseSession();
        const int result = document->dataStore.CopyStore(source, destination, mode);
        document->dataStore.OpenStore(source, "varcdatastore", 1);
        return result;
    }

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
    EXPECT_EQ(Copy(0), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1 device(s) could not be copied."});
    EXPECT_EQ(DestinationTexts().at("P1"), "new P1");
}
