/*
 * Drives the editors of the KOR panels as a user would: names are dropped and picked onto keys,
 * boxes and exclude grids, and the editor is read back after the steps. The storing tests then
 * save the panel, compare sections of the stored text line by line, and open the panel again to
 * see that the text is read back to the same places. Order matters throughout, because a drop
 * decides where the next pick from that pane goes. Two further tests stay on the open face: one
 * follows the hover box, the other checks that a function dropped on a source key is refused.
 */
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorMXEditor.h"
#include "CStandardButtons.h"
#include "CWorkingView.h"
#include "Kor32Layout.h"
#include "PanelJourney.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A KOR panel filled from the device panes: a drop on a key, then a pick
// that goes on from it; a drop on the default-destination box or key, then
// a pick; what OK stores comes back when the panel is opened again.
class KorPanelJourney : public PanelJourney
{
protected:
    // Names dropped on the exclude grids and picked after them.
    void FillExcludeLists(CKorEditor& panel, bool destinationsToo)
    {
        // Grid rows count from 1 and the exclude arrays from 0, so the drop on row 1 is read back
        // at index 0 and the pick that follows it at index 1.
        Drag(kSources, "CAM    2", GridCell(Grids::kExcludeSources, 1, 1));
        Pick(kSources, "VTR    1");
        EXPECT_EQ(panel.sourceExcludes[0], "CAM    2");
        EXPECT_EQ(panel.sourceExcludes[1], "VTR    1");
        // The KOR2 test passes false and leaves the destination grid alone; the MX and SX tests
        // fill both.
        if (!destinationsToo)
            return;
        Drag(kDestinations, "VTR    2", GridCell(Grids::kExcludeDestinations, 1, 1));
        Pick(kDestinations, "MIC    1");
        EXPECT_EQ(panel.destExcludes[0], "VTR    2");
        EXPECT_EQ(panel.destExcludes[1], "MIC    1");
    }

    // Looks for each name as a part of some line, so neither the order of the lines nor further
    // lines in the section make it fail.
    static void ExpectExcluded(const std::string& text, const std::string& header,
                               const std::vector<std::string>& names)
    {
        const std::vector<std::string> lines = Section(text, header);
        for (const std::string& name : names)
            EXPECT_THAT(lines, testing::Contains(HasSubstr(name))) << header;
    }

    // The number keys of the MX and SX panels: sources, the default
    // destination (box, then a pick), destination groups and exclude grids.
    void FillKeypadPanel(CKorMXEditor& panel)
    {
        // The drop aims at key 1 and the pick goes on to key 2. These keys hold groups, so "CAM
        // 1" leaves only "CAM" on the label.
        Drag(kSources, "CAM    1", Centre(panel.keyList.GetButtonRect(1)));
        Pick(kSources, "VTR    1");
        EXPECT_EQ(panel.keyList.GetButtonLabel2(1), "CAM");
        EXPECT_EQ(panel.keyList.GetButtonLabel2(2), "VTR");

        // There is one default destination here, so the pick replaces the dropped name instead of
        // moving on. The drop lands on a standard button, but its name is read from key 0 of the
        // second key list.
        Drag(kDestinations, "VTR    2", StandardButton(CStandardButtons::kDefaultDestination));
        EXPECT_EQ(panel.secondKeyList.GetExtraText(0, 1), "VTR    2");
        Pick(kDestinations, "MIC    1");
        EXPECT_EQ(panel.secondKeyList.GetExtraText(0, 1), "MIC    1");

        // This drop moves the destination picks away from the default destination to the number
        // keys: key 8 takes the drop and key 9 the pick. Destination groups are read from text 3
        // of a key, source groups from its second label.
        Drag(kDestinations, "MIC    1", Centre(panel.keyList.GetButtonRect(8)));
        Pick(kDestinations, "VTR    2");
        EXPECT_EQ(panel.keyList.GetButtonText(8, 3), "MIC");
        EXPECT_EQ(panel.keyList.GetButtonText(9, 3), "VTR");
        FillExcludeLists(panel, true);
    }

    // Expects exactly what FillKeypadPanel leaves behind, so that must have run on the open panel
    // first.
    void ExpectKeypadPanelStored(const std::string& name)
    {
        const std::string text = SaveAndRead(name);
        // The match is exact: a second line here would mean that the replaced "VTR    2" had been
        // stored as well.
        EXPECT_THAT(Section(text, "[DIRECT_DESTINATION_DEFINITIONS_START]"), ElementsAre("MIC    1,M  1,22,Y"));
        EXPECT_THAT(Section(text, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"),
                    ElementsAre("CAM     ,C   ,01", "VTR     ,V   ,02"));
        // The last field is not the editor's key index: keys 8 and 9 are stored as 04 and 05,
        // while the source groups on keys 1 and 2 are stored as 01 and 02.
        EXPECT_THAT(Section(text, "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]"),
                    ElementsAre("MIC     ,M   ,04", "VTR     ,V   ,05"));
        ExpectExcluded(text, "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]", {"CAM    2", "VTR    1"});
        ExpectExcluded(text, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]", {"VTR    2", "MIC    1"});

        auto& reopened = Open<CKorMXEditor>(name);
        EXPECT_EQ(reopened.keyList.GetButtonLabel2(1), "CAM");
        EXPECT_EQ(reopened.keyList.GetButtonText(9, 3), "VTR");
        EXPECT_EQ(reopened.secondKeyList.GetExtraText(0, 1), "MIC    1");
        EXPECT_EQ(reopened.sourceExcludes[1], "VTR    1");
        EXPECT_EQ(reopened.destExcludes[0], "VTR    2");
    }
};

TEST_F(KorPanelJourney, Kor32TakesSourcesOnItsKeysAndTheDefaultDestinationInItsBox)
{
    auto& panel = Open<CKor32Editor>("KOR32 1");
    Drag(kSources, "CAM    1", Centre(panel.keyList.GetButtonRect(3)));
    EXPECT_EQ(panel.keyList.GetExtraText(3, 1), "CAM    1");
    Pick(kSources, "VTR    1");
    EXPECT_EQ(panel.keyList.GetExtraText(4, 1), "VTR    1");
    Drag(kDestinations, "MIC    1", StandardButton(CStandardButtons::kDefaultDestination));
    EXPECT_EQ(panel.DefaultDestination(), "MIC    1");
    Pick(kDestinations, "VTR    2");
    EXPECT_EQ(panel.DefaultDestination(), "VTR    2");

    const std::string text = SaveAndRead("KOR32 1");
    // Keys 3 and 4 of the editor are stored as 26 and 27.
    EXPECT_THAT(Section(text, "[PANEL_BUTTON_DEFINITIONS_START]"),
                ElementsAre("CAM    1,C  1,26,Y", "VTR    1,V  1,27,Y"));
    EXPECT_THAT(Section(text, "[DIRECT_DESTINATION_DEFINITIONS_START]"), ElementsAre("VTR    2,V  2,22,Y"));

    auto& reopened = Open<CKor32Editor>("KOR32 1");
    EXPECT_EQ(reopened.keyList.GetExtraText(3, 1), "CAM    1");
    EXPECT_EQ(reopened.keyList.GetExtraText(4, 1), "VTR    1");
    EXPECT_EQ(reopened.DefaultDestination(), "VTR    2");
}

// After a drop on a key's upper half the picks fill second sources; the
// default-destination key takes a destination in each half.
TEST_F(KorPanelJourney, Kor64TakesTwoSourcesPerKeyAndTwoDefaultDestinations)
{
    auto& panel = Open<CKor64Editor>("KOR64 1");
    const CSrcDestDeviceList& sources = panel.Model().Sources();
    const CSrcDestDeviceList& destinations = panel.Model().Destinations();
    Drag(kSources, "CAM    1", UpperHalf(panel.keyList.GetButtonRect(3)));
    // Assignments are compared with the key the device list gives for a name, not with the text
    // drawn on the button.
    EXPECT_EQ(panel.keyList.GetAssignment1(3), sources.FindKeyByName("CAM    1"));
    Pick(kSources, "VTR    1");
    // The pick moves on by one key and changes halves: after the first source of key 3 comes the
    // second source of key 4.
    EXPECT_EQ(panel.keyList.GetAssignment2(4), sources.FindKeyByName("VTR    1"));

    const ButtonRect destKey = panel.keyList.GetButtonRect(CKor64Editor::kDestKey);
    Drag(kDestinations, "MIC    1", LowerHalf(destKey));
    EXPECT_EQ(panel.keyList.GetAssignment2(CKor64Editor::kDestKey), destinations.FindKeyByName("MIC    1"));
    // On the destination key a pick stays in the half last dropped on, so "VTR    2" replaces "MIC
    // 1" there. The later drop on the upper half leaves the lower one as it is.
    Pick(kDestinations, "VTR    2");
    EXPECT_EQ(panel.keyList.GetAssignment2(CKor64Editor::kDestKey), destinations.FindKeyByName("VTR    2"));
    Drag(kDestinations, "MIC    1", UpperHalf(destKey));
    EXPECT_EQ(panel.keyList.GetAssignment1(CKor64Editor::kDestKey), destinations.FindKeyByName("MIC    1"));

    const std::string text = SaveAndRead("KOR64 1");
    // The stored number tells the halves apart: 26 is the first source of key 3, 86 the second
    // source of key 4.
    EXPECT_THAT(Section(text, "[PANEL_BUTTON_DEFINITIONS_START]"),
                ElementsAre("CAM    1,C  1,26,Y", "VTR    1,V  1,86,Y"));
    EXPECT_THAT(Section(text, "[DIRECT_DESTINATION_DEFINITIONS_START]"),
                ElementsAre("MIC    1,M  1,22,Y", "VTR    2,V  2,23,Y"));

    auto& reopened = Open<CKor64Editor>("KOR64 1");
    EXPECT_EQ(reopened.keyList.GetAssignment1(3), sources.FindKeyByName("CAM    1"));
    EXPECT_EQ(reopened.keyList.GetAssignment2(4), sources.FindKeyByName("VTR    1"));
    EXPECT_EQ(reopened.keyList.GetAssignment1(CKor64Editor::kDestKey), destinations.FindKeyByName("MIC    1"));
    EXPECT_EQ(reopened.keyList.GetAssignment2(CKor64Editor::kDestKey), destinations.FindKeyByName("VTR    2"));
}

// The box beside the standard buttons shows the names of the key under the
// pointer: the dropped destination at once, then whatever key the pointer
// moves on to, and nothing once it is off the keys.
TEST_F(KorPanelJourney, Kor64HoverBoxFollowsThePointerAfterADropOnTheDestKey)
{
    auto& panel = Open<CKor64Editor>("KOR64 1");
    // Gives key 3 a name, so that the pointer has something to show when it moves there later.
    Drag(kSources, "CAM    1", UpperHalf(panel.keyList.GetButtonRect(3)));
    Drag(kDestinations, "MIC    1", LowerHalf(panel.keyList.GetButtonRect(CKor64Editor::kDestKey)));
    EXPECT_EQ(panel.HoverTexts(), std::make_pair(std::string(), std::string("MIC    1")));
    Screenshot("WorkingViewKor64.png");

    MoveTo(Centre(panel.keyList.GetButtonRect(3)));
    // Key 3 has a source in its upper half only; the text for the free half is a single space, and
    // the comparison is exact.
    EXPECT_EQ(panel.HoverTexts(), std::make_pair(std::string("CAM    1"), std::string(" ")));
    const ButtonRect lastRow = panel.keyList.GetButtonRect(CKor64Editor::kDestKey);
    // A point 20 below the bottom edge of the destination key, where no key is expected.
    MoveTo(QPoint(lastRow.left, lastRow.bottom + 20));
    EXPECT_EQ(panel.HoveredKey(), -1);
    EXPECT_EQ(panel.HoverTexts(), std::make_pair(std::string(" "), std::string(" ")));
}

TEST_F(KorPanelJourney, KorMxTakesGroupsOnItsNumberKeysADefaultDestinationAndExcludes)
{
    auto& panel = Open<CKorMXEditor>("KORMX 1");
    FillKeypadPanel(panel);
    EXPECT_EQ(panel.DefaultDestination(), "MIC    1");
    Screenshot("WorkingViewKorMX.png");
    ExpectKeypadPanelStored("KORMX 1");
}

TEST_F(KorPanelJourney, KorSxTakesGroupsOnItsNumberKeysADefaultDestinationAndExcludes)
{
    auto& panel = Open<CKorMXEditor>("KORSX 1");
    // The SX panel opens in the same editor class as the MX, so the model text is what shows that
    // the right panel is open.
    EXPECT_EQ(panel.ModelText(), "KOR-SX/16");
    FillKeypadPanel(panel);
    ExpectKeypadPanelStored("KORSX 1");
}

// Direct source keys, keypad groups, the Dest key's two halves and the
// source exclude grid.
TEST_F(KorPanelJourney, Kor2TakesDirectSourcesKeypadGroupsDestinationsAndExcludes)
{
    auto& panel = Open<CKor2Editor>("KOR2 1");
    Drag(kSources, "CAM    1", Centre(panel.keyList.GetButtonRect(18)));
    Pick(kSources, "CAM    2");
    EXPECT_EQ(panel.keyList.GetExtraText(18, 1), "CAM    1");
    EXPECT_EQ(panel.keyList.GetExtraText(19, 1), "CAM    2");
    // Both kinds of key are fed from the source pane. This drop turns the picks from the direct
    // keys 18 and 19 to the keypad, where key 7 and then key 8 take groups.
    Drag(kSources, "VTR    1", Centre(panel.keyList.GetButtonRect(7)));
    Pick(kSources, "CAM    1");
    EXPECT_EQ(panel.keyList.GetButtonLabel2(7), "VTR");
    EXPECT_EQ(panel.keyList.GetButtonLabel2(8), "CAM");
    Drag(kDestinations, "MIC    1", UpperHalf(panel.keyList.GetButtonRect(1)));
    // After a drop on the upper half the pick fills the lower half of the same key, so both
    // destinations remain.
    Pick(kDestinations, "VTR    2");
    EXPECT_EQ(panel.keyList.GetExtraText(1, 1), "MIC    1");
    EXPECT_EQ(panel.keyList.GetExtraText(1, 2), "VTR    2");
    FillExcludeLists(panel, false);
    Screenshot("WorkingViewKor2.png");

    const std::string text = SaveAndRead("KOR2 1");
    EXPECT_THAT(Section(text, "[PANEL_BUTTON_DEFINITIONS_START]"),
                ElementsAre("CAM    1,C  1,26,Y", "CAM    2,C  2,27,Y"));
    EXPECT_THAT(Section(text, "[DIRECT_DESTINATION_DEFINITIONS_START]"),
                ElementsAre("MIC    1,M  1,22,Y", "VTR    2,V  2,23,Y"));
    // The lines do not follow the keys: CAM from key 8 comes first with 02, VTR from key 7 second
    // with 01.
    EXPECT_THAT(Section(text, "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]"),
                ElementsAre("CAM     ,C   ,02", "VTR     ,V   ,01"));
    ExpectExcluded(text, "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]", {"CAM    2", "VTR    1"});

    auto& reopened = Open<CKor2Editor>("KOR2 1");
    EXPECT_EQ(reopened.keyList.GetExtraText(19, 1), "CAM    2");
    EXPECT_EQ(reopened.keyList.GetButtonLabel2(8), "CAM");
    EXPECT_EQ(reopened.keyList.GetExtraText(1, 2), "VTR    2");
    EXPECT_EQ(reopened.sourceExcludes[0], "CAM    2");
}

// The KOR-32 takes no functions: a function dragged with the mouse onto a
// source key, free or holding a source, is refused with a word and the key
// keeps what it held.
class Kor32FunctionDropJourney : public PanelJourney
{
protected:
    void SetUp() override
    {
        PanelJourney::SetUp();
        // The window as the screen holds it, so that the mouse finds the
        // pane and the key where the window shows them.
        View().window()->resize(800, 800);
        // Lets the resize take effect before a test works out mouse positions from the layout.
        Journey().Settle();
    }

    // The path names the tree entries from the root down. A failed ASSERT here leaves only this
    // helper; the caller then stops at its own check of the message count.
    void DragFunctionWithMouse(const QStringList& path, QPoint viewPoint)
    {
        QTreeWidgetItem* item = Journey().PaneItem(CPaneVisibility::kButtonFunctions, path);
        ASSERT_NE(item, nullptr) << path.join(" > ").toStdString();
        Journey().DragWithMouse(CPaneVisibility::kButtonFunctions, item, viewPoint);
    }
};

TEST_F(Kor32FunctionDropJourney, AFunctionDroppedOnASourceKeyIsRefusedWithAMessage)
{
    auto& panel = Open<CKor32Editor>("KOR32 1");
    // Makes the two rounds of the loop differ: the first source key holds a source, the last one
    // is left as it was opened.
    Drag(kSources, "CAM    1", Centre(panel.keyList.GetButtonRect(Kor32Layout::kFirstSourceKey)));
    for (const int key : {Kor32Layout::kFirstSourceKey, Kor32Layout::kLastSourceKey})
    {
        SCOPED_TRACE(key);
        const std::string held = panel.keyList.GetExtraText(key, 1);
        // Counted anew in each round, so that messages from earlier steps do not count as the
        // answer to this drop.
        const size_t shown = Messages().size();

        DragFunctionWithMouse({"Button Functions", "Panel Functions", "Take"},
                              Centre(panel.keyList.GetButtonRect(key)));

        // Has to stop the test on failure, since the next check reads the last message and there
        // might be none.
        ASSERT_EQ(Messages().size(), shown + 1) << "no word after the function's drop";
        EXPECT_EQ(Messages().back(),
                  "The keys of this panel take sources only: a function cannot be put on a KOR-32 key.");
        EXPECT_EQ(panel.keyList.GetExtraText(key, 1), held);
    }
    // The comparison in the loop would also pass had the first key been empty all along; this one
    // shows that it did hold the source.
    EXPECT_EQ(panel.keyList.GetExtraText(Kor32Layout::kFirstSourceKey, 1), "CAM    1");
}

} // namespace
