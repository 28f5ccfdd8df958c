#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CKorPanelFace.h"
#include "CKorSD16.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSampleInstallation.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZeb48Editor.h"
#include "EventPump.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Grids = CWorkingViewGrids;

// The sample installation with two panels added, open in a shown main
// window; panels open from the overview by a double click on their icons.
class PanelEditorsEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
        ASSERT_TRUE(CSampleInstallation::Make(dir.File("sample"), text));
        const std::string path = dir.File("sample") + "/" + CSampleInstallation::kDocumentName;
        // Made after the installation, whose own document was the
        // program's document while it lived.
        owned = std::make_unique<CVarcDoc>();
        ASSERT_TRUE(document().OnOpenDocument(path));
        document().SetPathName(path);
        for (const auto& [name, model] : {std::pair{"KOR 1", "KOR-SD16"}, std::pair{"ZEB 1", "ZEB-48"}})
            ASSERT_GE(
                document().dataStore.AddDeviceByFields(name, CKorEditor::kPanelType, CKorEditor::kRouterFamily, model),
                1);
        frame = std::make_unique<CMainFrame>(&document(), CWorkingViewTable::Program());
        app.SelectView("mainview");
        frame->resize(1400, 900);
        frame->show();
    }

    void TearDown() override
    {
        app.SelectView("mainview");
        frame.reset();
        if (owned != nullptr)
            document().OnCloseDocument();
        ProgramFolder::Override("");
        TheAppData().dropPending = 0;
    }

    CWorkingView& View() { return frame->WorkingView(); }
    CVarcDoc& document() { return *owned; }

    // Double-clicks the panel's icon in the overview, once it is drawn.
    void OpenFromOverview(const std::string& name, const std::string& model)
    {
        DeviceRect icon;
        ASSERT_TRUE(
            PumpUntil([&] { return document().dataStore.GetDeviceRect(name, icon) && icon.right > icon.left; }));
        View().OnLButtonDblClk(0, QPoint(icon.left + 2, icon.top + 2));
        ASSERT_EQ(TheAppData().currentView, model);
        ASSERT_NE(View().CurrentEditor(), nullptr);
        ASSERT_TRUE(PumpUntil([&] { return View().StandardButton(CStandardButtons::kOk).isVisible(); }));
    }

    // Drags the names from a tree and releases them over the view's point.
    void Drop(int kind, const std::vector<std::string>& names, QPoint point)
    {
        TheAppData().dragKind = kind;
        TheAppData().draggedTexts = names;
        TheAppData().dropPending = 1;
        View().OnLButtonUp(0, point);
        View().repaint();
    }

    QPoint RowPoint(Grids::Grid grid, int row)
    {
        QRect cell;
        View().Grid(grid)->Grid().GetCellRect(row, 1, cell);
        return View().Grid(grid)->viewport()->mapTo(&View(), cell.center());
    }

    static QPoint Centre(const ButtonRect& rect, int dy = 0)
    {
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 + dy);
    }

    static void Save(CMainFrame& frame, const char* name)
    {
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            frame.grab().toImage().save(QString("%1/%2").arg(folder, name));
    }

    std::vector<std::string> SourceNames(const CKorEditor& editor, size_t count) const
    {
        std::vector<std::string> names;
        const CSrcDestDeviceList& sources = editor.Model().Sources();
        for (int slot = sources.GetNextUsedSlot(-1); slot >= 0 && names.size() < count;
             slot = sources.GetNextUsedSlot(slot))
            names.push_back(sources.GetDeviceAt(slot)->longName);
        return names;
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    std::unique_ptr<CVarcDoc> owned;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PanelEditorsEndToEndTest, AKorPanelOpenedFromTheOverviewShowsItsFaceAndTakesDrops)
{
    OpenFromOverview("KOR 1", "KOR-SD16");
    auto& editor = dynamic_cast<CKorSD16&>(*View().CurrentEditor());
    EXPECT_EQ(editor.EditedDeviceName(), "KOR 1");
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kExcludeSources)->isVisible(); }));
    EXPECT_TRUE(View().Grid(Grids::kExcludeDestinations)->isVisible());
    EXPECT_TRUE(View().StandardButton(CStandardButtons::kDeviceName).isVisible());

    const std::vector<std::string> names = SourceNames(editor, 3);
    ASSERT_EQ(names.size(), 3u);
    Drop(CVarcAppData::kDragSources, {names[0], names[1]}, RowPoint(Grids::kExcludeSources, 2));
    EXPECT_EQ(editor.sourceExcludes[1], names[0]);
    EXPECT_EQ(View().Grid(Grids::kExcludeSources)->Grid().GetItemText(3, 1), names[1]);

    int keypadKey = 0;
    while (!CKorPanelFace::IsKeypad(keypadKey))
        ++keypadKey;
    Drop(CVarcAppData::kDragSources, {names[2]}, Centre(editor.keyList.GetButtonRect(keypadKey)));
    EXPECT_FALSE(editor.keyList.GetButtonText(keypadKey, 2).empty());
    EXPECT_EQ(editor.lastAssignedName, names[2]);
    Save(*frame, "WorkingViewKorSD16.png");

    // Leaving for the overview keeps the edit and hides the panel's widgets.
    frame->TabStrip().SelectTab(0);
    EXPECT_TRUE(PumpUntil([&] { return !View().Grid(Grids::kExcludeSources)->isVisible(); }));
    EXPECT_FALSE(View().StandardButton(CStandardButtons::kOk).isVisible());
}

TEST_F(PanelEditorsEndToEndTest, AZebFortyEightOpenedFromTheOverviewShowsItsFaceAndSourceGrid)
{
    OpenFromOverview("ZEB 1", "ZEB-48");
    auto& editor = dynamic_cast<CZeb48Editor&>(*View().CurrentEditor());
    EXPECT_EQ(editor.EditedDeviceName(), "ZEB 1");
    ASSERT_TRUE(PumpUntil([&] { return View().Grid(Grids::kZeb48Sources)->isVisible(); }));

    const std::vector<std::string> names = SourceNames(editor, 1);
    ASSERT_EQ(names.size(), 1u);
    const ButtonRect key = editor.keyList.GetButtonRect(0);
    ASSERT_GT(key.right, key.left);
    Drop(CVarcAppData::kDragSources, names, Centre(key, -(key.bottom - key.top) / 4));
    EXPECT_EQ(editor.keyList.GetAssignment1(0), editor.Model().Sources().FindKeyByName(names[0]));
    Save(*frame, "WorkingViewZeb48.png");
}

} // namespace
