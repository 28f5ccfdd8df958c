/*
 * Exercises the editor's on-screen side without a window: exclude lists, drops of dragged names,
 * the level dialog, toggles and keypad style boxes. FaceHost supplies the geometry and the
 * dialog's answers, the editor turns a hit into a row and changes its own lists, and the host is
 * handed the new list to show. The dragged names come through TheAppData(), and pickTarget and
 * nextExcludeRow are static, so this state outlives a single editor.
 */
#include "SilentView.h"
#include "CKor32Editor.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "CZebMXEditor.h"
#include "IEditorHost.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace
{

// A working view whose exclude grids have 20-pixel rows under a 20-pixel
// header and whose level dialog answers with a given map.
class FaceHost : public SilentView
{
public:
    bool EditLevelMap(const std::array<std::string, 16>&, bool, std::array<int, 16>& levelMap) override
    {
        // Without an answer the map is left as it came and false is returned, as when a dialog is
        // cancelled.
        if (answer.has_value())
            levelMap = *answer;
        return answer.has_value();
    }
    int PlaceExcludeGrid(int, const ButtonRect& rect) override { return rect.left + 200; }
    // Row 0 is the header, so row 1 starts at y 420; y 785 gives 385 / 20 = 19.
    int ExcludeRowAt(int, int, int y) override { return (y - 400) / 20; }
    void ShowExcludeList(int list, const std::vector<std::string>& names) override { shown[list] = names; }

    std::optional<std::array<int, 16>> answer;
    std::map<int, std::vector<std::string>> shown;
};

class VarcEditorFaceTest : public ::testing::Test
{
protected:
    VarcEditorFaceTest()
    {
        // The view has to be set first: CreateExcludeLists asks it for a grid's right edge, 20 +
        // 200 = 220, and starts the second list 30 pixels further on, at 250.
        editor.SetWorkingView(&host);
        editor.CreateExcludeLists(ButtonRect{20, 400, 980, 7000});
    }
    ~VarcEditorFaceTest() override
    {
        // The drag data is shared by all editors, so it is cleared to keep one test's names out of
        // the next.
        TheAppData().draggedTexts.clear();
        TheAppData().dragKind = 0;
    }
    void Drag(int kind, std::vector<std::string> names)
    {
        TheAppData().dragKind = kind;
        TheAppData().draggedTexts = std::move(names);
    }

    FaceHost host;
    CVarcEditor editor;
};

TEST_F(VarcEditorFaceTest, ListsSitSideBySide)
{
    EXPECT_EQ((ButtonRect{20, 400, 220, 7000}), editor.sourceListRect);
    EXPECT_EQ((ButtonRect{250, 400, 450, 7000}), editor.destListRect);
}

TEST_F(VarcEditorFaceTest, DropFillsRowsFromTheRowHitAndNotPastTheEnd)
{
    Drag(CVarcAppData::kDragSources, {"CAM   01", "CAM   02", "CAM   03"});
    EXPECT_EQ(0, editor.OnDropDevice(30, 400 + 20 * 19 + 5));
    // Row 19 of 320: names fill rows 19 to 21.
    EXPECT_EQ("CAM   01", editor.sourceExcludes[18]);
    EXPECT_EQ("CAM   03", editor.sourceExcludes[20]);
    // Rows count from 1 and the vectors from 0, so row 19 is index 18, and the row after the last
    // name is 21 + 1 = 22.
    EXPECT_EQ(22, CVarcEditor::nextExcludeRow);
    EXPECT_EQ(CVarcEditor::kPickSourceExclude, CVarcEditor::pickTarget);
    EXPECT_EQ(editor.sourceExcludes, host.shown[0]);
}

TEST_F(VarcEditorFaceTest, DropOnTheHeaderFillsFromTheFirstRowAndTheLastRowTakesOneName)
{
    Drag(CVarcAppData::kDragDestinations, {"MON   01"});
    editor.OnDropDevice(300, 405);
    EXPECT_EQ("MON   01", editor.destExcludes[0]);
    Drag(CVarcAppData::kDragDestinations, {"MON   02", "MON   03"});
    // y 6805 hits row 320, index 319; "MON   02" takes it and "MON   03" has no row left.
    editor.OnDropDevice(300, 400 + 20 * 320 + 5);
    EXPECT_EQ("MON   02", editor.destExcludes[319]);
}

TEST_F(VarcEditorFaceTest, DropOfTheWrongKindChangesNothing)
{
    CVarcEditor::pickTarget = CVarcEditor::kPickKeys;
    // x 30 lies in the source list and x 300 in the destination list, so both drops bring the
    // other list's kind.
    Drag(CVarcAppData::kDragDestinations, {"MON   01"});
    editor.OnDropDevice(30, 430);
    Drag(CVarcAppData::kDragSources, {"CAM   01"});
    editor.OnDropDevice(300, 430);
    EXPECT_EQ(std::vector<std::string>(CVarcEditor::kExcludeRows), editor.sourceExcludes);
    EXPECT_EQ(std::vector<std::string>(CVarcEditor::kExcludeRows), editor.destExcludes);
    EXPECT_EQ(CVarcEditor::kPickKeys, CVarcEditor::pickTarget);
}

TEST_F(VarcEditorFaceTest, OnlyJoiningTheViewStartsThePickAfresh)
{
    CVarcEditor::pickTarget = CVarcEditor::kPickDestinationExclude;
    CVarcEditor::nextExcludeRow = 7;
    CKor32Editor builtByAThread;
    CZebMXEditor alsoBuiltByAThread;
    EXPECT_EQ(CVarcEditor::kPickDestinationExclude, CVarcEditor::pickTarget);
    EXPECT_EQ(7, CVarcEditor::nextExcludeRow);
    // A null view leaves the shared pick alone; joining a real one below resets both values.
    builtByAThread.SetWorkingView(nullptr);
    EXPECT_EQ(7, CVarcEditor::nextExcludeRow);
    alsoBuiltByAThread.SetWorkingView(&host);
    EXPECT_EQ(CVarcEditor::kPickKeys, CVarcEditor::pickTarget);
    EXPECT_EQ(0, CVarcEditor::nextExcludeRow);
}

TEST_F(VarcEditorFaceTest, LevelDialogEntriesOutsideTheLevelsBecomeUnmapped)
{
    std::array<int, 16> answer;
    answer.fill(-1);
    answer[3] = 3;
    answer[4] = 16;
    host.answer = answer;
    EXPECT_EQ(1, editor.EditLogicalToPhysical({}, 0));
    EXPECT_EQ(-1, editor.levelMap[4]);
    EXPECT_EQ(2, editor.standardButtons.ColourSet(CStandardButtons::kLogicalPhysical));

    answer[4] = 0;
    host.answer = answer;
    EXPECT_EQ(0, editor.EditLogicalToPhysical({}, 0));
    // A cancelled dialog returns 0, as the accepted map before it did, so the result does not tell
    // them apart; levelMap[4] keeps its earlier 0.
    host.answer.reset();
    EXPECT_EQ(0, editor.EditLogicalToPhysical({}, 0));
    EXPECT_EQ(0, editor.levelMap[4]);
}

TEST_F(VarcEditorFaceTest, TogglesShowTheirState)
{
    editor.ToggleCustomStatus(1);
    EXPECT_EQ(1, editor.customStatusSource);
    EXPECT_EQ(0, editor.standardButtons.ColourSet(CStandardButtons::kSourceStatus));
    // Two toggles bring the destination back to 0, shown as colour set 2; the source, toggled once
    // to 1, shows set 0.
    editor.ToggleCustomStatus(0);
    editor.ToggleCustomStatus(0);
    EXPECT_EQ(0, editor.customStatusDestination);
    EXPECT_EQ(2, editor.standardButtons.ColourSet(CStandardButtons::kDestinationStatus));
    editor.ToggleTemplateView();
    EXPECT_EQ(2, editor.standardButtons.ColourSet(CStandardButtons::kTemplateView));
}

TEST_F(VarcEditorFaceTest, KeypadStyleBoxes)
{
    editor.calcBox = ButtonRect{0, 0, 10, 10};
    editor.teleBox = ButtonRect{20, 0, 30, 10};
    EXPECT_EQ(1, editor.HitKeypadStyleBoxes(5, 5));
    EXPECT_EQ("CALC", editor.keypadOrientation);
    EXPECT_EQ(1, editor.HitKeypadStyleBoxes(25, 5));
    EXPECT_EQ("TELE", editor.keypadOrientation);
    EXPECT_EQ(0, editor.HitKeypadStyleBoxes(50, 5));
    EXPECT_EQ("HEXSTYLE", editor.digitStyle);
}

} // namespace
