#include "CEditorFactory.h"
#include "CZebKeyPictureEditor.h"
#include "ZebEditorRegistry.h"
#include "ZebGridHost.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

// A keypad key shows a device group and the panel text names it by that
// group: a key keeps a device whose group the group table lacks (the group
// is the device's name), and refuses, with a message, a device whose group
// the text cannot name.
namespace
{

struct KeypadPanel
{
    const char* model;
    // Three keys in a row: keypad keys, or keys the test makes keypad keys.
    int firstKey;
};

void PrintTo(const KeypadPanel& panel, std::ostream* out)
{
    *out << panel.model;
}

const KeypadPanel kPanels[] = {{"ZEB-1", 9}, {"ZEB-2", 8}, {"ZEB-MX", 1}, {"ZEB-XY", 29}, {"ZEBDTA", 7}};

const char* const kRefusedLine = "LINE   7 has no group the panel text can name, and a keypad key carries only such a "
                                 "group.\n";

class ZebKeypadGroupTest : public ZebPanelFixture, public ::testing::WithParamInterface<KeypadPanel>
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        // ISO 3 is in a group the table lacks; LINE 7 in none, and no group
        // is called LINE.
        AddDevice(installation.Sources(), 9, "ISO    3", "ISO3", 9, {40});
        AddDevice(installation.Sources(), 11, "LINE   7", "LIN7", -1, {41});
        AddDevice(installation.Destinations(), 9, "ISO    3", "ISO3", 9, {140});
        AddDevice(installation.Destinations(), 11, "LINE   7", "LIN7", -1, {141});
        ZebEditorRegistry::RegisterAll();
        panel = Made();
        // The grid panels take drops only in a working view.
        panel->AttachWorkingView(&view);
        MakeKeypadKeys(*panel);
        Paint(*panel, 1000, 600);
    }

    std::unique_ptr<CZebKeyPictureEditor> Made()
    {
        std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(GetParam().model);
        std::unique_ptr<CZebKeyPictureEditor> editor(dynamic_cast<CZebKeyPictureEditor*>(made.get()));
        if (editor != nullptr)
            made.release();
        Attach(*editor);
        editor->modelText = GetParam().model;
        editor->BuildKeyLayout();
        return editor;
    }

    // Those of the three keys that are no keypad keys become keypad keys
    // of units no other key has.
    void MakeKeypadKeys(CZebKeyPictureEditor& editor) const
    {
        std::set<int> units;
        for (int index = 0; index < editor.keyList.GetButtonCount(); ++index)
            if (editor.keyList.GetFunctionGroup(index) == 6)
                units.insert(editor.keyList.GetFunctionNumber(index));
        int unit = 0;
        for (int index = Key(0); index <= Key(2); ++index)
        {
            if (editor.keyList.GetFunctionGroup(index) == 6)
                continue;
            while (units.contains(unit))
                ++unit;
            editor.keyList.SetFunctionGroup(index, 6);
            editor.keyList.SetFunctionNumber(index, unit++);
        }
    }

    int Key(int place) const { return GetParam().firstKey + place; }

    // The keypad texts of the three keys on the text line (1 sources).
    static std::vector<std::string> Groups(const CZebKeyPictureEditor& editor, int first, int line)
    {
        std::vector<std::string> groups;
        for (int index = first; index < first + 3; ++index)
            groups.push_back(editor.keyList.GetButtonText(index, line));
        return groups;
    }

    // The panel's text read by a new editor of the model.
    std::unique_ptr<CZebKeyPictureEditor> ReadBack()
    {
        const std::string text = panel->TextOf("P");
        std::unique_ptr<CZebKeyPictureEditor> reopened = Made();
        EXPECT_EQ(reopened->ParseText(text), 1);
        EXPECT_EQ(reopened->TextOf("P"), text);
        return reopened;
    }

    ZebGridHost view;
    std::unique_ptr<CZebKeyPictureEditor> panel;
};

} // namespace

TEST_P(ZebKeypadGroupTest, DroppedDevicesOutsideTheGroupTableAreKeptOrRefused)
{
    for (const bool destinations : {false, true})
    {
        SCOPED_TRACE(destinations ? "destinations" : "sources");
        const int line = destinations ? 2 : 1;
        Drag(destinations ? CVarcAppData::kDragDestinations : CVarcAppData::kDragSources,
             {"ISO    3", "LINE   7", destinations ? "REC   10" : "CAM    1"});
        DropOn(*panel, Key(0));
        const std::vector<std::string> shown{"ISO    3", destinations ? "REC" : "CAM", ""};
        EXPECT_EQ(Groups(*panel, Key(0), line), shown) << "the refused device takes no key";
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(destinations ? 2 : 1, kRefusedLine));
        EXPECT_EQ(Groups(*ReadBack(), Key(0), line), shown);
    }
}

TEST_P(ZebKeypadGroupTest, PickedDevicesOutsideTheGroupTableAreKeptOrRefused)
{
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
    panel->currentKey = Key(0);
    panel->AssignSource("LINE   7");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRefusedLine});
    EXPECT_EQ(panel->currentKey, Key(0)) << "a refused pick leaves the next key to the next pick";
    panel->AssignSource("ISO    3");
    const std::vector<std::string> shown{"", "ISO    3", ""};
    EXPECT_EQ(Groups(*panel, Key(0), 1), shown);
    EXPECT_EQ(Groups(*ReadBack(), Key(0), 1), shown);
}

INSTANTIATE_TEST_SUITE_P(KeypadPanels, ZebKeypadGroupTest, ::testing::ValuesIn(kPanels),
                         [](const testing::TestParamInfo<KeypadPanel>& info)
                         {
                             std::string name = info.param.model;
                             std::erase(name, '-');
                             return name;
                         });
