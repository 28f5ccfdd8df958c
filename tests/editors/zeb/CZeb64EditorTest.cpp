/*
 * Checks how CZeb64Editor stores, opens, reads and exports ZEB-64 panels, with a ZEB-192 panel as
 * template. The helpers save the template and the panel through StoreDevice, and opening the panel
 * brings both together again. The remaining tests look at the fixed number of lines in the text,
 * the function number a source key takes from its position, and names that contain the marks used
 * for special lines.
 */
#include "CZeb64Editor.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

class CZeb64EditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        store.AddDevice("T192", "ZEB-192");
        store.AddDevice("P64", "ZEB-64");
    }

    // T192: list 40 (key number 300) a source key of VTR 12.
    void StoreTemplate(const std::string& name = "T192")
    {
        CZeb64Editor editor;
        Attach(editor);
        // The same class serves the larger model, so modelText is set before BuildKeyLayout builds
        // the keys.
        editor.modelText = "ZEB-192";
        editor.BuildKeyLayout();
        editor.keyList.SetFunctionGroup(40, 1);
        // For a source key the function number is its position, worked out from the key number
        // 300; it is not the list index 40.
        editor.keyList.SetFunctionNumber(40, CZeb64Editor::KeyNumberToPosition(300));
        editor.keyList.SetAssignment1(40, 5);
        ASSERT_NE(editor.StoreDevice(name), 0);
    }

    // P64 on T192: a source key (CAM 1), a source pair key (CAM 2), a
    // destination key (MON 2), an empty destination pair key, a keypad key
    // of the REC destinations; list 40 inherits; default destination MON 1.
    void StorePanel()
    {
        CZeb64Editor editor;
        Attach(editor);
        editor.BuildKeyLayout();
        // Each row is list index, function group, function number and assignment 1. The source and
        // destination keys follow the groups 1, 17, 2 and 13; group 6 on list 33 is a keypad key,
        // which has no device but gets its group name below.
        const int keys[][4] = {{0, 1, 0, 0}, {8, 17, 8, 1}, {16, 2, 32, 2}, {24, 13, 24, -1}, {33, 6, 5, -1}};
        for (const auto& key : keys)
        {
            editor.keyList.SetFunctionGroup(key[0], key[1]);
            editor.keyList.SetFunctionNumber(key[0], key[2]);
            editor.keyList.SetAssignment1(key[0], key[3]);
        }
        editor.keyList.SetButtonText(33, 2, "REC");
        // List 40 is left to the template, which has VTR 12 on that same list index.
        editor.keyList.InvalidateButton(40, 1, nullptr, {});
        editor.defaultDestination.assignment1 = 0;
        editor.templatePanelName = "T192";
        ASSERT_NE(editor.StoreDevice("P64"), 0);
    }
};

TEST_F(CZeb64EditorTest, StoredAndExportTextsMatchTheHandBuiltTexts)
{
    StoreTemplate();
    StorePanel();
    CZeb64Editor panel;
    Attach(panel);
    panel.OpenDevice("P64", "ZEB-64", CVarcEditor::kReadStoredEntry, 0, 0);
    // Has to hold before the texts are compared, as the device for list 40 is found only in T192.
    ASSERT_TRUE(panel.TemplateUsable());
    EXPECT_EQ(panel.TextOf("P64", CZeb64Editor::kStoredText), GoldenFor("zeb64-P64-stored.txt", "P64"));
    EXPECT_EQ(panel.TextOf("P64", CZeb64Editor::kExportText), GoldenFor("zeb64-P64-export.txt", "P64"));
    EXPECT_EQ(panel.screenLayout, 1);
    EXPECT_EQ(panel.templateViewState, 2);

    CZeb64Editor reread;
    Attach(reread);
    std::string stored;
    store.ReadDeviceData("P64", stored);
    reread.OpenDevice("P64", "ZEB-64", CVarcEditor::kReadStoredEntry, 0, 0);
    EXPECT_EQ(reread.TextOf("P64", CZeb64Editor::kStoredText), stored);
}

TEST_F(CZeb64EditorTest, ListsAndKeyLinesCoverEveryRecord)
{
    CZeb64Editor panel;
    Attach(panel);
    panel.BuildKeyLayout();
    const std::string text = panel.TextOf("P64");
    EXPECT_EQ(DataLines(Section(text, "[PANEL_BUTTON_INHERIT_LIST]")).size(), 200u);
    const std::vector<std::string> keys = DataLines(Section(text, "[PANEL_KEY_FUNCTION_DEFINITIONS_START]"));
    ASSERT_EQ(keys.size(), 192u);
    EXPECT_EQ(keys[64], "400,  -1,  -1,  -1");
    EXPECT_EQ(keys[191], "1115,  -1,  -1,  -1");
    EXPECT_NE(text.find("[PANEL_TEMPLATE_ASSIGNMENT]\r\n\r\n\r\n\r\n[PANEL_DEST_BUTTON_INHERIT_LIST]"),
              std::string::npos)
        << "written also without a template";
}

TEST_F(CZeb64EditorTest, ASourceKeyReadsItsPositionAsFunctionNumber)
{
    const std::string text = "[CONFIG_DEFINITION_DATA_START]\r\n[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
                             "CAM    1,CM 1\r\n\r\n[PANEL_KEY_FUNCTION_DEFINITIONS_START]\r\n115,   1,   5,   1\r\n";
    CZeb64Editor panel;
    Attach(panel);
    panel.BuildKeyLayout();
    ASSERT_EQ(panel.ParseText(text), 1);
    // The 5 in the third field is not used: key 115 is list 31 and has position 47, and that
    // becomes the function number. Reference 1 names the first source line, CAM 1.
    EXPECT_EQ(panel.keyList.GetFunctionNumber(31), 47);
    EXPECT_EQ(panel.keyList.GetAssignment1(31), 0);
}

// Past the first character "#" and "[" are name characters like any other:
// a template's name and a source's name on a key come back whole.
TEST_F(CZeb64EditorTest, MarksInsideTheTemplateAndDeviceNamesAreReadBackWhole)
{
    // Renames the source with key 1 in the installation itself. The new name fills the same eight
    // characters, and the short name CM 2 stays.
    installation.Sources().GetDeviceByKey(1)->longName = "C#[    2";
    store.AddDevice("T#1", "ZEB-192");
    StoreTemplate("T#1");
    CZeb64Editor editor;
    Attach(editor);
    editor.BuildKeyLayout();
    editor.keyList.SetFunctionGroup(0, 1);
    editor.keyList.SetFunctionNumber(0, 0);
    editor.keyList.SetAssignment1(0, 1);
    editor.templatePanelName = "T#1";
    ASSERT_NE(editor.StoreDevice("P64"), 0);
    std::string stored;
    ASSERT_NE(store.ReadDeviceData("P64", stored), 0);
    // The first check finds the name at the start of a source line, the second on the line right
    // below the template section's header.
    EXPECT_NE(stored.find("\r\nC#[    2,CM 2"), std::string::npos);
    EXPECT_NE(stored.find("[PANEL_TEMPLATE_ASSIGNMENT]\r\nT#1\r\n"), std::string::npos);

    CZeb64Editor reread;
    Attach(reread);
    reread.OpenDevice("P64", "ZEB-64", CVarcEditor::kReadStoredEntry, 0, 0);
    EXPECT_EQ(reread.templatePanelName, "T#1");
    // Device key 1 comes back only if the name was read in full and matched the renamed source.
    EXPECT_EQ(reread.keyList.GetAssignment1(0), 1);
    EXPECT_EQ(reread.TextOf("P64", CZeb64Editor::kStoredText), stored);
    // The empty list shows that opening the panel, with its template, raised no message.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}
