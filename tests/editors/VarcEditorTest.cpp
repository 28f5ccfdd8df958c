/*
 * Drives a CVarcEditor through its store reads, edit sessions, button creation and text output,
 * and checks results against a fake store and a host that records calls. The tests pass the store
 * to no editor; it exists as a local made before the editor, and the editor's reads reach it from
 * there. A store entry and its edit copy lie under two different keys, and much of what is checked
 * is when the copy is used up and when it must survive.
 */
#include "CVarcEditor.h"
#include "FakeEditorStore.h"
#include "IEditorHost.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

namespace
{
// Records every widget request of an editor.
class RecordingHost : public IEditorHost
{
public:
    void CreateStandardButtons(int showMask) override { calls.push_back("standard " + std::to_string(showMask)); }
    void SetStandardTemplateText(const std::string& text) override { calls.push_back("template '" + text + "'"); }
    void RedrawSourceCustomStatusToggle(int colourSet) override
    {
        calls.push_back("toggle " + std::to_string(colourSet));
    }
    // Answers from the ids CreateCommandButton recorded, so an editor that asks first can create
    // its buttons twice and still leave one of each here.
    bool HasCommandButton(int id) const override
    {
        return std::find(buttonIds.begin(), buttonIds.end(), id) != buttonIds.end();
    }
    void CreateCommandButton(const EditorCommandButton& button) override
    {
        buttonIds.push_back(button.id);
        buttons.push_back(button);
    }
    void SetCommandContext(int buttonId, int editorId, const std::string& deviceName,
                           const std::string& caption) override
    {
        calls.push_back("context " + std::to_string(buttonId) + " " + std::to_string(editorId) + " " + deviceName +
                        " " + caption);
    }
    void ClearExcludeGrids() override { calls.push_back("clear excludes"); }
    void SetCurrentEditor(int editorId, const std::string& deviceName) override
    {
        calls.push_back("current " + std::to_string(editorId) + " " + deviceName);
    }
    bool IsDeviceTabShown() const override { return deviceTabShown; }
    void ShowFirstTab() override { calls.push_back("first tab"); }
    // Accepts at once with all 16 levels set to -1, and records no call.
    bool EditLevelMap(const std::array<std::string, 16>&, bool, std::array<int, 16>& levelMap) override
    {
        levelMap.fill(-1);
        return true;
    }

    std::vector<std::string> calls;
    std::vector<int> buttonIds;
    std::vector<EditorCommandButton> buttons;
    bool deviceTabShown = false;
};

// Opens up the edited device name and the transfer buffer, which the tests otherwise reach only
// through the editor's own operations.
class TestEditor : public CVarcEditor
{
public:
    void SetName(const std::string& name) { editedDeviceName = name; }
    // Reads from the start of the buffer up to the 0xFF that marks its end, so a text holding that
    // byte would come back cut short. Reading leaves the text in place: a second call gives it
    // again, which the tests use to show that a failed read changed nothing.
    std::string BufferText()
    {
        std::string text;
        transferBuffer.BeginTransfer(1);
        for (uint8_t c = transferBuffer.GetChar(); c != 0xFF; c = transferBuffer.GetChar())
        {
            text += static_cast<char>(c);
        }
        transferBuffer.EndTransfer(0);
        return text;
    }
};

// Store key of the edit copy of PANEL1: the device name, underscores and a dollar sign. The
// session test spells the keys of its other panels the same way.
const std::string kCopyKey = "PANEL1_________$";
} // namespace

TEST(VarcEditorStoreReads, SelectorsReadTheEntryOrTheEditCopyOnce)
{
    FakeEditorStore store;
    store.Put("PANEL1", "stored");
    store.Put(kCopyKey, "edited");
    TestEditor editor;
    editor.SetName("PANEL1");

    ASSERT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadEditCopy), 1);
    EXPECT_EQ(editor.BufferText(), "edited");
    // Reading the edit copy removes it from the store, so the same selector falls back to the
    // stored entry on the next call.
    EXPECT_FALSE(store.Has(kCopyKey));
    ASSERT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadEditCopy), 1);
    EXPECT_EQ(editor.BufferText(), "stored");
    ASSERT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadStoredEntry), 1);
    EXPECT_EQ(editor.BufferText(), "stored");
    // An unknown selector returns 0 and leaves the buffer with the text of the read before it.
    EXPECT_EQ(editor.ReadStoreEntry(0x1234), 0);
    EXPECT_EQ(editor.BufferText(), "stored");
}

TEST(VarcEditorStoreReads, EditCopyWithoutOwnEntryAndFailures)
{
    FakeEditorStore store;
    store.Put(kCopyKey, "only copy");
    TestEditor editor;
    editor.SetName("PANEL1");
    EXPECT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadStoredEntry), 0);
    ASSERT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadEditCopy), 1);
    EXPECT_EQ(editor.BufferText(), "only copy");

    // With no device name both selectors fail with 0, as does a named read of an empty or missing
    // name.
    editor.SetName("");
    EXPECT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadEditCopy), 0);
    EXPECT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadStoredEntry), 0);
    EXPECT_EQ(editor.ReadNamedEntry(""), 0);
    EXPECT_EQ(editor.ReadNamedEntry("missing"), 0);
}

TEST(VarcEditorStoreReads, EditCopyStaysWhenTheBufferCannotTakeIt)
{
    FakeEditorStore store;
    store.Put(kCopyKey, "edited");
    ScriptedMessageBoxResponder boxes;
    TestEditor editor;
    editor.SetName("PANEL1");
    // An open transfer keeps the buffer busy, so the read must fail. The copy has to stay in the
    // store then, since removing it would lose the only record of the edit.
    editor.TransferBuffer().BeginTransfer(1);
    EXPECT_EQ(editor.ReadStoreEntry(CVarcEditor::kReadEditCopy), 0);
    EXPECT_TRUE(store.Has(kCopyKey));
    editor.TransferBuffer().EndTransfer(0);
}

TEST(VarcEditorStoreReads, EntryWrittenToFileInTextMode)
{
    FakeEditorStore store;
    store.Put("PANEL1", "[A]\nx,1\n");
    store.Put(kCopyKey, "[B]\n");
    TestTempDir dir;
    TestEditor editor;
    editor.SetName("PANEL1");
    ASSERT_EQ(editor.WriteStoreEntryToFile(CVarcEditor::kReadStoredEntry, dir.File("parse.dat")), 1);
    // Text mode turns each line feed into a carriage return and line feed, so the expected bytes
    // differ from the stored ones.
    EXPECT_EQ(ReadWholeFile(dir.File("parse.dat")), "[A]\r\nx,1\r\n");
    // The folder does not exist, so the write fails and the copy stays; the same call with a good
    // path then succeeds and uses the copy up.
    EXPECT_EQ(editor.WriteStoreEntryToFile(CVarcEditor::kReadEditCopy, dir.File("no/such/folder/x.dat")), 0);
    EXPECT_TRUE(store.Has(kCopyKey));
    ASSERT_EQ(editor.WriteStoreEntryToFile(CVarcEditor::kReadEditCopy, dir.File("parse.dat")), 1);
    EXPECT_EQ(ReadWholeFile(dir.File("parse.dat")), "[B]\r\n");
    EXPECT_FALSE(store.Has(kCopyKey));
}

TEST(VarcEditorStore, FindControllerNameTakesTheFirstControllerObject)
{
    FakeEditorStore store;
    TestEditor editor;
    EXPECT_EQ(editor.FindControllerName(), "");
    // An object of another kind comes first and must be passed over.
    store.Put("PANEL1", "", "kor32");
    store.Put("JR4A", "", "jr4");
    store.Put("JR4B", "", "jr4");
    EXPECT_EQ(editor.FindControllerName(), "JR4A");
}

TEST(VarcEditorSessions, AddAndRemoveCountEntries)
{
    TestEditor editor;
    EXPECT_EQ(editor.RemoveEditSession("A"), -1);
    EXPECT_EQ(editor.AddEditSession("A"), 1);
    EXPECT_EQ(editor.AddEditSession("B"), 1);
    // A name added twice is held twice, making the list A, B, A. Removing A takes out the first
    // one and returns 2, matching the B, A that is left; an empty name gives 0, and a name not in
    // the list, case included, gives -1.
    EXPECT_EQ(editor.AddEditSession("A"), 1);
    EXPECT_EQ(editor.RemoveEditSession(""), 0);
    EXPECT_EQ(editor.RemoveEditSession("a"), -1);
    EXPECT_EQ(editor.RemoveEditSession("A"), 2);
    EXPECT_EQ(editor.EditSessions(), (std::list<std::string>{"B", "A"}));
}

// Only a parked edit that changes its device is asked for: a session with
// no parked edit, or one that its editor's own Save stored already, is
// settled in silence. A failed store names the device, never the copy's
// store key.
TEST(VarcEditorSessions, ClosingAsksForEachChangedSessionAndSettlesTheCopies)
{
    FakeEditorStore store;
    store.Put("PANEL1", "old 1");
    store.Put(kCopyKey, "new 1");
    store.Put("PANEL2", "old 2");
    store.Put("PANEL2_________$", "new 2");
    store.Put("PANEL3", "old 3");
    store.Put("PANEL4", "saved 4");
    store.Put("PANEL4_________$", "saved 4");
    store.Put("PANEL5_________$", "new 5");
    // The answers go in order to PANEL1, PANEL2 and PANEL5. PANEL3 has no copy and the copy of
    // PANEL4 equals its entry, so neither uses up an answer.
    ScriptedMessageBoxResponder boxes{IDYES, IDNO, IDYES};
    RecordingHost host;
    host.deviceTabShown = true;
    TestEditor editor;
    editor.SetWorkingView(&host);
    for (const char* panel : {"PANEL1", "PANEL2", "PANEL3", "PANEL4", "PANEL5"})
        editor.AddEditSession(panel);
    EXPECT_EQ(editor.ChangedEditSessions(), (std::vector<std::string>{"PANEL1", "PANEL2", "PANEL5"}));

    editor.CloseEditSessions();

    EXPECT_EQ(host.calls, (std::vector<std::string>{"first tab"}));
    // PANEL5 has a copy but no entry of its own: it counts as changed, and answering yes ends in
    // the failure message.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Edit session for PANEL1 still active. Save?",
                                                       "Edit session for PANEL2 still active. Save?",
                                                       "Edit session for PANEL5 still active. Save?",
                                                       "Could not find entry for device PANEL5"}));
    EXPECT_EQ(store.Text("PANEL1"), "new 1");
    EXPECT_EQ(store.Text("PANEL2"), "old 2");
    EXPECT_EQ(store.Text("PANEL3"), "old 3");
    EXPECT_EQ(store.Text("PANEL4"), "saved 4");
    // The copies go whatever the answer, even after the failed store. Taking c_str keeps the
    // braced list of one type, which the loop needs to deduce it.
    for (const char* copy : {kCopyKey.c_str(), "PANEL2_________$", "PANEL4_________$", "PANEL5_________$"})
        EXPECT_FALSE(store.Has(copy)) << copy;
    EXPECT_TRUE(editor.EditSessions().empty());
    EXPECT_EQ(store.purges, 1);
}

TEST(VarcEditorButtons, CreatedOnceThroughTheHost)
{
    RecordingHost host;
    TestEditor editor;
    editor.keyList.AddButton(ButtonRect{0, 0, 10, 10}, "A", "B", 0, 0, 0);
    // Without a host the call still sets the file revision and empties the key list.
    editor.CreateButtons(3);
    EXPECT_EQ(editor.fileRevision, "1");
    EXPECT_EQ(editor.keyList.GetButtonCount(), 0);

    editor.SetWorkingView(&host);
    editor.customStatusSource = 1;
    editor.templatePanelName = "T";
    editor.CreateButtons(5);
    // The second call finds the ids already at the host, so the count below stays at 15.
    editor.CreateButtons(5);
    EXPECT_EQ(editor.templatePanelName, "");
    ASSERT_EQ(host.buttons.size(), 15u);
    EXPECT_STREQ(host.buttons[0].caption, "OK");
    EXPECT_EQ(host.buttons[0].id, 0x98765);
    EXPECT_STREQ(host.buttons[13].caption, " Validate 4 char names");
    EXPECT_EQ(host.buttons[13].kind, EditorCommandButton::kCheckBox);
    EXPECT_FALSE(host.buttons[13].visible);
    EXPECT_EQ(host.buttons[14].id, 0x98778);
    EXPECT_EQ(std::vector<std::string>(host.calls.begin(), host.calls.begin() + 4),
              (std::vector<std::string>{"template ''", "standard 5", "toggle 0", "clear excludes"}));

    // Drops the calls made while creating buttons, so that the next check sees those of
    // SetEditedDevice alone.
    host.calls.clear();
    editor.SetEditedDevice(7, "PANEL1");
    EXPECT_EQ(editor.EditedDeviceName(), "PANEL1");
    // The host writes ids in decimal: 624485 is 0x98765, the OK button checked above.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"current 7 PANEL1", "context 624485 7 PANEL1 OK",
                                                    "context 624484 7 PANEL1 Save", "context 624486 7 PANEL1 Cancel"}));
}

TEST(VarcEditorText, SectionLineClosesATextAndLevelMapStartsAsIdentity)
{
    TestEditor editor;
    CBufferMgr& buffer = editor.TransferBuffer();
    // Mode 2 opens the buffer for writing, where BufferText uses 1 to read; each transfer must be
    // ended before the next begins.
    buffer.BeginTransfer(2);
    CVarcEditor::WriteSectionLineToBuffer(buffer, "[JR4_END]");
    buffer.EndTransfer(0);
    // The section line gets a line break before it and two after.
    EXPECT_EQ(editor.BufferText(), "\n[JR4_END]\n\n");
    EXPECT_EQ(editor.levelMap[0], 0);
    EXPECT_EQ(editor.levelMap[15], 15);
}
