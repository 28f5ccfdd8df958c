/*
 * Checks how CZeb48Editor and CZeb32Editor store, open, read and export panels, including a ZEB-48
 * panel that inherits keys from a template panel. The helpers fill an editor and save it with
 * StoreDevice; a test then opens the panel in another editor, where OpenDevice also loads the
 * template named in the panel. The store is thus the only link between the editors, and a device
 * must have been added there before a panel is stored under its name. Other tests give ParseText
 * hand-made texts to pin down line limits, references out of range and the order of sections.
 */
#include "CZeb32Editor.h"
#include "CZeb48Editor.h"
#include "Format.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

#include <thread>

// There is no shared editor here: each helper and test makes its own, so what a test sees of T48
// or P48 has passed through the store.
class CZeb48EditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        store.AddDevice("T48", "ZEB-48");
        store.AddDevice("P48", "ZEB-48");
    }

    // T48: key 2 a source key of VTR 12, slot 2 CAM 2.
    void StoreTemplate(const std::string& name = "T48")
    {
        CZeb48Editor editor;
        Prepare(editor);
        editor.keyList.SetFunctionGroup(2, 1);
        editor.keyList.SetFunctionNumber(2, 2);
        editor.keyList.SetAssignment1(2, 5);
        // Source slots follow the 16 keys in the list, so slot n is list index 15 + n: slot 2 is
        // list 17. Device key 1 is CAM 2.
        editor.keyList.SetAltAssignment(17, 1);
        ASSERT_NE(editor.StoreDevice(name), 0);
    }

    // P48 on template T48: source keys 0 (CAM 1), 1 (pair CAM 2 / VTR 12)
    // and 2 (empty, inheriting), destination keys 3 (MON 2) and 4 (pair,
    // REC 10), a function key 5; slots 1 (SAT|FEED), 2 (inheriting) and 3
    // (CAM 1); default destination MON 1.
    void StorePanel(const std::string& name = "P48", const std::string& templateName = "T48")
    {
        CZeb48Editor editor;
        Prepare(editor);
        // Each row is list index, function group, function number, assignment 1 and assignment 2,
        // with -1 for no device. The groups are 1 for a source key, 17 for a source pair, 2 for a
        // destination key, 13 for a destination pair and 8 for a function key.
        const int keys[][5] = {{0, 1, 0, 0, -1}, {1, 17, 1, 1, 5},  {2, 1, 2, -1, -1},
                               {3, 2, 3, 2, -1}, {4, 13, 4, 4, -1}, {5, 8, 16, -1, -1}};
        for (const auto& key : keys)
        {
            editor.keyList.SetFunctionGroup(key[0], key[1]);
            editor.keyList.SetFunctionNumber(key[0], key[2]);
            editor.keyList.SetAssignment1(key[0], key[3]);
            editor.keyList.SetAssignment2(key[0], key[4]);
        }
        editor.keyList.SetAltAssignment(16, 7);
        editor.keyList.SetAltAssignment(18, 0);
        // These two calls mark key 2 and slot 2 (list 17) as inheriting. They are the same places
        // that StoreTemplate fills, with VTR 12 and CAM 2.
        editor.keyList.InvalidateButton(2, 1, nullptr, {});
        editor.keyList.InvalidateButton(17, 1, nullptr, {});
        editor.defaultDestination.assignment1 = 0;
        // The template has to be named before StoreDevice, since the name is part of the stored
        // text. An empty name stores a panel without a template.
        editor.templatePanelName = templateName;
        ASSERT_NE(editor.StoreDevice(name), 0);
    }

    // Serves both editor classes: the model name comes from the editor's own PanelModel, so a
    // ZEB-32 editor does not get the name of a ZEB-48.
    template <class Editor>
    void Prepare(Editor& editor)
    {
        Attach(editor);
        editor.BuildKeyLayout();
        editor.modelText = editor.PanelModel().modelText;
    }

    // Fetches the text straight from the store, so a comparison is made with what was saved and
    // not with what an editor makes of it.
    std::string StoredText(const std::string& name)
    {
        std::string text;
        store.ReadDeviceData(name, text);
        return text;
    }
};

TEST_F(CZeb48EditorTest, StoredAndExportTextsMatchTheHandBuiltTexts)
{
    StoreTemplate();
    StorePanel();
    CZeb48Editor panel;
    Attach(panel);
    panel.OpenDevice("P48", "ZEB-48", CVarcEditor::kReadStoredEntry, 0, 0);
    // Checked ahead of the texts because P48 itself has no device on key 2 and slot 2; those
    // devices are in T48.
    ASSERT_TRUE(panel.TemplateUsable());
    EXPECT_EQ(panel.TextOf("P48", CZeb48Editor::kStoredText), GoldenFor("zeb48-P48-stored.txt", "P48"));
    EXPECT_EQ(panel.TextOf("P48", CZeb48Editor::kExportText), GoldenFor("zeb48-P48-export.txt", "P48"));
    // Stores the panel once more from the opened editor, so the second editor reads what came out
    // of a full read and write.
    ASSERT_NE(panel.StoreDevice("P48"), 0);
    CZeb48Editor reread;
    Attach(reread);
    reread.OpenDevice("P48", "ZEB-48", CVarcEditor::kReadStoredEntry, 0, 0);
    EXPECT_EQ(reread.TextOf("P48", CZeb48Editor::kStoredText), StoredText("P48"))
        << "write, parse, write gives the same text";
}

TEST_F(CZeb48EditorTest, KeyAndInheritSectionsHaveTheirFixedShape)
{
    CZeb48Editor panel;
    Prepare(panel);
    const std::string text = panel.TextOf("P48", CZeb48Editor::kStoredText);
    const std::vector<std::string> keys = DataLines(Section(text, "[PANEL_KEY_FUNCTION_DEFINITIONS_START]"));
    ASSERT_EQ(keys.size(), 66u);
    // Key numbers 0 to 65 are written without a gap. The last 16 lines, 050 to 065, have group 20
    // and count from 0 to 15, so key 65 gives 65 - 50 = 15.
    EXPECT_EQ(keys[48], "048,       8,      16,      -1");
    EXPECT_EQ(keys[50], "050,      20,       0,       0");
    EXPECT_EQ(keys[65], "065,      20,      15,      15");
    EXPECT_EQ(DataLines(Section(text, "[PANEL_BUTTON_INHERIT_LIST]")).size(), 656u);
    EXPECT_EQ(DataLines(Section(text, "[ROUTER_SOURCE_DEFINITIONS_START]")).front().size(), 88u)
        << "a panel without sources writes the empty line";
}

TEST_F(CZeb48EditorTest, ReaderTolerance)
{
    const std::string start = "[CONFIG_DEFINITION_DATA_START]\r\n";
    std::string sources = "[ROUTER_SOURCE_DEFINITIONS_START]\r\n";
    // Index 659 is the 660th line. It alone is VTR 12, so a reference that resolves to device key
    // 5 must have reached exactly that line.
    for (int line = 0; line < 700; ++line)
        sources += line == 659 ? "VTR   12,VT12\r\n" : "CAM    1,CM 1\r\n";
    auto keyLine = [](int key, int group, int third, int fourth)
    {
        return Format("%03d,%8d,%8d,%8d\r\n", key, group, third, fourth);
    };
    // On a pair key (group 17) the third and fourth fields are both references, for assignment 1
    // and assignment 2. On a plain source key the third field is the function number and only the
    // fourth is a reference: 3 names the third line, CAM 1.
    const std::string keys = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n" + keyLine(0, 17, -1, 661) +
                             keyLine(1, 17, 660, 1) + keyLine(2, 1, 2, 3) + "003,1\r\n";
    CZeb48Editor panel;
    Prepare(panel);
    ASSERT_EQ(panel.ParseText(start + sources + keys), 1);
    EXPECT_EQ(panel.namesRead, 660) << "a section of 700 lines keeps the first 660";
    EXPECT_EQ(panel.keyList.GetAssignment1(0), -1) << "L = -1 names nothing";
    EXPECT_EQ(panel.keyList.GetAssignment2(0), -1) << "L beyond the names read names nothing";
    EXPECT_EQ(panel.keyList.GetAssignment1(1), 5) << "the 660th line is the last one kept";
    EXPECT_EQ(panel.keyList.GetAssignment1(2), 0);
    EXPECT_EQ(panel.keyList.GetFunctionGroup(3), -1) << "a short line is passed over";

    // The same sections fail once the source section comes ahead of the start line, even though
    // the lines themselves are good.
    CZeb48Editor early;
    Prepare(early);
    EXPECT_EQ(early.ParseText(sources + start + keys), 0) << "a known section before the start line";
}

// A source key line may name any entry; one beyond every number keeps the
// first source slot past the entries read instead of counting on past the
// largest number.
TEST_F(CZeb48EditorTest, ASourceEntryBeyondEveryNumberNamesNothingInTheSlots)
{
    // The reference on key 5 has 20 digits, more than a 64-bit integer can hold, and the one on
    // key 45 is the largest 32-bit signed value, where adding even one would overflow. With a
    // single source line read, each of the three references lies past the end.
    const std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
                             "CAM    1,CM 1\r\n[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n"
                             "005,1,43,88888888888888888888\r\n044,1,44,32\r\n045,1,45,2147483647\r\n";
    CZeb48Editor panel;
    Prepare(panel);
    ASSERT_EQ(panel.ParseText(text), 1);
    EXPECT_EQ(panel.GetSourceSlotName(0), "");
    EXPECT_EQ(panel.GetSourceSlotName(3), "");
}

// A panel's own text names its sources by their input keys, whatever name
// it gives them: read back, each line takes the installation's names of
// its key, and the panel is stored as the editor wrote it.
TEST_F(CZeb48EditorTest, ReadBackTakesTheInstallationsNamesOfTheSourceKeys)
{
    // Reading back needs the router's data in the store, so it is saved there first. The names are
    // then taken from the installation and not from the panel's text.
    ASSERT_GE(store.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 0);
    ASSERT_NE(installation.SaveToStore("Router"), 0);
    StorePanel("P48", "");
    const std::string written = StoredText("P48");
    std::string fromPanel = written;
    // The leading line break ties the match to the start of a line. Only the two names are
    // changed, at equal width; input key 1 stays, and the line is recognised by that key.
    const std::string line = "\r\nCAM    2,CM 2,   1,";
    // Without a match find returns npos, and replace would throw on that position.
    ASSERT_NE(fromPanel.find(line), std::string::npos);
    fromPanel.replace(fromPanel.find(line), line.size(), "\r\nCAMERA 2,CAM2,   1,");
    ASSERT_NE(store.WriteDeviceData("P48", fromPanel), 0);

    CZeb48Editor panel;
    Attach(panel);
    ASSERT_EQ(panel.StoreReadBack("P48"), 1);
    EXPECT_EQ(StoredText("P48"), written);
}

TEST_F(CZeb48EditorTest, SixPanelsOfOneOperationLoadFiveTemplates)
{
    StoreTemplate();
    std::vector<std::unique_ptr<CZeb48Editor>> panels;
    for (int panel = 0; panel < 6; ++panel)
    {
        const std::string name = "P" + std::to_string(panel);
        store.AddDevice(name, "ZEB-48");
        StorePanel(name);
    }
    // The count starts after the panels are stored, so only the six openings below add to it.
    ZebTemplateLoads::Reset();
    for (int panel = 0; panel < 6; ++panel)
    {
        // The editors are held by pointer and all stay alive, because the templates of the fifth
        // and sixth are looked at after the loop.
        panels.push_back(std::make_unique<CZeb48Editor>());
        Attach(*panels.back());
        panels.back()->OpenDevice("P" + std::to_string(panel), "ZEB-48", CVarcEditor::kReadStoredEntry, 0, 0);
    }
    // Loads are counted per panel and not per template: all six name T48, and still only the first
    // five get it. The sixth has a template editor, but without a device in it.
    EXPECT_EQ(ZebTemplateLoads::Loaded(), 5);
    EXPECT_EQ(panels[4]->TemplateEditor()->deviceName, "T48");
    EXPECT_EQ(panels[5]->TemplateEditor()->deviceName, "") << "the sixth panel's template stays unloaded";
}

TEST_F(CZeb48EditorTest, ATemplateLoadedOnAWorkerLeavesTheShownEditorAlone)
{
    StoreTemplate();
    StorePanel();
    // A view other than the ZEB-48 is set, so a change made by the worker's opening would show.
    TheAppData().currentView = "ZEB-1";
    CZeb48Editor shown;
    Prepare(shown);
    std::thread worker(
        [this]
        {
            ZebTemplateLoads::Reset();
            CZeb48Editor heap;
            Attach(heap);
            heap.OpenDevice("P48", "ZEB-48", CVarcEditor::kReadStoredEntry, 1, 0);
            EXPECT_TRUE(heap.TemplateUsable());
        });
    // The join comes before the checks, so the worker is done with the fixture and the shared
    // application data when they are read.
    worker.join();
    EXPECT_EQ(TheAppData().currentView, "ZEB-1");
    EXPECT_FALSE(shown.TemplateUsable());
}

TEST_F(CZeb48EditorTest, ZebThirtyTwoWritesOneOutputLinePerKey)
{
    store.AddDevice("P32", "ZEB-32");
    CZeb32Editor panel;
    Prepare(panel);
    // Here the assignments of the first 16 keys are destinations, 0 for MON 1 and 4 for REC 10,
    // while the slots from list 16 on hold sources.
    panel.keyList.SetAssignment1(0, 0);
    panel.keyList.SetAssignment1(2, 4);
    panel.keyList.SetAltAssignment(16, 0);
    panel.keyList.SetAltAssignment(17, 5);
    ASSERT_NE(panel.StoreDevice("P32"), 0);
    const std::string text = StoredText("P32");
    EXPECT_EQ(text, GoldenFor("zeb32-P32-stored.txt", "P32"));

    CZeb32Editor reread;
    Prepare(reread);
    reread.modelText = "ZEB-32";
    reread.OpenDevice("P32", "ZEB-32", CVarcEditor::kReadStoredEntry, 0, 0);
    EXPECT_EQ(reread.keyList.GetAssignment1(2), 4);
    EXPECT_EQ(reread.keyList.GetAssignment1(1), -1);
    EXPECT_EQ(reread.keyList.GetFunctionNumber(1), 1) << "key 1 keeps its initial function";
    // The test never set a default destination on the panel it stored, yet 0, MON 1, comes back.
    EXPECT_EQ(reread.defaultDestination.assignment1, 0);
    EXPECT_EQ(reread.keyList.GetAltAssignment(17), 5) << "the last source line resolves";
    EXPECT_EQ(reread.TextOf("P32", CZeb48Editor::kStoredText), text);
}

TEST_F(CZeb48EditorTest, ZebThirtyTwoTakesOutputLinesForItsSixteenKeysOnly)
{
    std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\r\n";
    for (int line = 0; line < 20; ++line)
        text += "MON    2,MN 2,2\r\n";
    CZeb32Editor panel;
    Prepare(panel);
    ASSERT_EQ(panel.ParseText(text), 1);
    EXPECT_EQ(panel.keyList.GetAssignment1(15), 2);
    EXPECT_EQ(panel.keyList.GetAssignment1(16), -1);
    EXPECT_EQ(panel.keyList.GetFunctionNumber(16), 16) << "source slots stay source slots";
}

// The ZEB-32 reader keeps 52 source lines and leaves a key line's
// reference to the last line it kept unresolved.
TEST_F(CZeb48EditorTest, ZebThirtyTwoResolvesKeyLinesUpToTheLineBeforeItsLastSourceLine)
{
    const std::string sources = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
                                "CAM    1,CM 1\r\nVTR   12,VT12\r\n";
    const std::string keys = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n000,1,0,1\r\n001,1,1,2\r\n";
    CZeb32Editor panel;
    Prepare(panel);
    // Two source lines give namesRead 1, one less than the lines kept. Reference 1 therefore
    // resolves to CAM 1, while reference 2, the last line, does not.
    ASSERT_EQ(panel.ParseText(sources + keys), 1);
    EXPECT_EQ(panel.namesRead, 1);
    EXPECT_EQ(panel.keyList.GetAssignment1(0), 0);
    EXPECT_EQ(panel.keyList.GetAssignment1(1), -1);

    std::string many = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_SOURCE_DEFINITIONS_START]\r\n";
    for (int line = 0; line < 60; ++line)
        many += "CAM    1,CM 1\r\n";
    ASSERT_EQ(panel.ParseText(many), 1);
    // The 60 lines are cut to 52, and the count again stops one short, at 51.
    EXPECT_EQ(panel.namesRead, 51) << "of the 52 lines kept";
}

// The keys point at the destination lines by position: a deleted
// destination is named with the keys that held it, or with its line.
TEST_F(CZeb48EditorTest, ARemovedDestinationIsNamedWithTheKeysThatHeldIt)
{
    StoreTemplate();
    StorePanel();

    // The places count keys from 1: MON 2 on list 3 is reported as key 4, and REC 10, the first
    // device of the pair on list 4, as key 5 (upper).
    EXPECT_EQ(PlacesOfRemovals<CZeb48Editor>("P48", "ZEB-48", {}, {"MON    1", "MON    2", "REC   10"}),
              (std::vector<std::string>{"MON    1 at default destination", "MON    2 at key 4",
                                        "REC   10 at key 5 (upper)"}));
}
