#include "CKor2Editor.h"
#include "CKorMXEditor.h"
#include "CKorSD16.h"
#include "CKorXYEditor.h"
#include "KorEditorFixture.h"

#include <string>
#include <vector>

namespace
{

// A text as a panel sends it back: the devices it reaches under each
// device section, "EXCLUDED" among them when it leaves some out; the
// keypad groups; and an exclude section of its own, which the rebuild
// replaces.
std::string ReadBackText(const std::string& sources, const std::string& outputs, const std::string& keypadSources,
                         const std::string& keypadOutputs)
{
    return "[CONFIG_DEFINITION_DATA_START]\n[ROUTER_SOURCE_DEFINITIONS_START]\n" + sources +
           "\n[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n" + outputs + "\n[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\n" +
           keypadSources + "\n[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\n" + keypadOutputs +
           "\n[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]\nSAT    1,S  1\n\n[END_CONFIG_FILE]\n";
}

// CAM 01 reached and the others of the keypad groups CAM and VTR left out;
// every destination of MON left out.
const std::string kCamAndVtrOnKeypad = ReadBackText("CAM   01,C 01\nEXCLUDED,EXCL\n", "EXCLUDED,EXCL\n",
                                                    "CAM     ,C   ,01\nVTR     ,V   ,02\n", "MON     ,M   ,01\n");
// The same keypad; the panel leaves nothing out.
const std::string kNothingLeftOut =
    ReadBackText("CAM   01,C 01\n", "MON   01,M 01\n", "CAM     ,C   ,01\nVTR     ,V   ,02\n", "MON     ,M   ,01\n");

struct Case
{
    const char* name;
    const std::string& text;
    std::vector<std::string> sources;
    std::vector<std::string> destinations;
};

template <class Editor>
class ReadBackExcludeListsTest : public KorEditorFixture<Editor>
{
protected:
    // The names of the used rows, from the first.
    static std::vector<std::string> Rows(const std::vector<std::string>& rows)
    {
        std::vector<std::string> used;
        for (const std::string& row : rows)
            if (!row.empty())
                used.push_back(row);
        return used;
    }

    // The panel read back, its lists rebuilt, stored and opened again.
    void ExpectRebuilt(const std::string& model, const Case& c)
    {
        SCOPED_TRACE(c.name);
        this->Open("P1", model, c.text);
        this->editor.RebuildExcludeListsFromText();
        EXPECT_EQ(Rows(this->editor.sourceExcludes), c.sources);
        EXPECT_EQ(Rows(this->editor.destExcludes), c.destinations);
        ASSERT_NE(this->editor.StoreDevice("P1"), 0);
        Editor stored;
        stored.OpenDeviceWithModel("P1", CVarcEditor::kReadStoredEntry, false, &this->installation.model);
        EXPECT_EQ(Rows(stored.sourceExcludes), c.sources) << "the stored text lists them";
        EXPECT_EQ(Rows(stored.destExcludes), c.destinations);
    }
};

using KorSD16ReadBackTest = ReadBackExcludeListsTest<CKorSD16>;
using KorMXReadBackTest = ReadBackExcludeListsTest<CKorMXEditor>;
using Kor2ReadBackTest = ReadBackExcludeListsTest<CKor2Editor>;
using KorXYReadBackTest = ReadBackExcludeListsTest<CKorXYEditor>;

} // namespace

TEST_F(KorSD16ReadBackTest, ExcludedDevicesOfTheKeypadGroupsFillTheLists)
{
    for (const Case& c : {
             Case{"left out", kCamAndVtrOnKeypad, {"CAM   02", "VTR   01"}, {"MON   01", "MON   02"}},
             Case{"nothing left out", kNothingLeftOut, {}, {}},
         })
        ExpectRebuilt("KOR-SD16", c);
}

TEST_F(KorMXReadBackTest, ExcludedDevicesOfTheNumberKeyGroupsFillTheLists)
{
    ExpectRebuilt("KOR-MX/16", {"left out", kCamAndVtrOnKeypad, {"CAM   02", "VTR   01"}, {"MON   01", "MON   02"}});
}

TEST_F(Kor2ReadBackTest, OnlyTheSourcesAreRebuilt)
{
    ExpectRebuilt("KOR-2", {"left out", kCamAndVtrOnKeypad, {"CAM   02", "VTR   01"}, {}});
}

// The KOR-XY/16 text lists no devices: every device whose group is on no
// keypad key is left out, and a keypad without groups leaves out nothing.
TEST_F(KorXYReadBackTest, DevicesOfGroupsOffTheKeypadFillTheLists)
{
    const std::string noKeypad = ReadBackText("", "", "", "");
    for (const Case& c : {
             Case{"groups on the keypad", kCamAndVtrOnKeypad, {"SAT    1"}, {"REC   01"}},
             Case{"no group on the keypad", noKeypad, {}, {}},
         })
        ExpectRebuilt("KOR-XY/16", c);
}
