/*
 * Checks the trees that list sources and destinations beside the working view, both the plain ones
 * and those with check images bound to a panel. SetUp makes a sample installation on disk and
 * opens it in a document; each test then builds its panes on the fixture's view. In a check pane a
 * click on an icon changes the kindWord of the panel's slots, and the images of the group and the
 * root follow from their entries. A drag leaves its names and kind in the global application data,
 * where the tests read them.
 */
#include "CCfgPanelQJ32.h"
#include "CDestView.h"
#include "CDestViewChck.h"
#include "CMultiTree.h"
#include "CSampleInstallation.h"
#include "CSrcView.h"
#include "CSrcViewChck.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "EventPump.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestPaneTree.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TreeItemTexts.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// The sample installation open, with the panes beside its working view.
class CSrcViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty path means that the sample could not be made, and there would be nothing to
        // open.
        const std::string path = MakeSampleInstallation(dir);
        ASSERT_FALSE(path.empty());
        // Made after the sample: the document is the one the editors reach.
        document = std::make_unique<CVarcDoc>();
        ASSERT_TRUE(document->OnOpenDocument(path));
    }
    void TearDown() override
    {
        // Closed while the message responder and the application still exist; both are destroyed
        // only after TearDown.
        document->OnCloseDocument();
        ProgramFolder::Override("");
    }

    // The QJ panel's sources: the sample's three, VTR 1 not offered.
    void FillPanel()
    {
        const struct
        {
            int key;
            int group;
            const char* name8;
            int flag;
        } entries[] = {{0, 0, "CAM    1", 1}, {1, 0, "CAM    2", 1}, {5, 1, "VTR    1", 0}};
        for (const auto& entry : entries)
        {
            // The key is also the index of the slot, so entries 0, 1 and 5 leave the slots between
            // them as they were.
            CSrcDestDevQJ& slot = panel.sources[static_cast<size_t>(entry.key)];
            slot.key = entry.key;
            slot.group = entry.group;
            slot.longName = entry.name8;
            // Takes the first letter, two spaces and the character at index 7: "CAM    1" becomes
            // "C  1", "VTR    1" becomes "V  1".
            slot.shortName = std::string(entry.name8).substr(0, 1) + "  " + std::string(entry.name8).substr(7);
            // 1 shows as checked and 0 as unchecked, so the panel starts with both cameras on and
            // VTR 1 off.
            slot.kindWord = entry.flag;
        }
    }
    QTreeWidgetItem* Find(CDeviceTreePane& pane, const QString& text)
    {
        // The search must be recursive because the devices sit below the root. With exact matching
        // "CAM" finds the group and not "CAM    1 (C  1)".
        const auto found = pane.Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void ClickIcon(CSrcDestCheckPane& pane, QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        // Four pixels inside the item's top left corner lies on the icon. The rectangle is only
        // useful once the tree has been laid out.
        pane.OnCheckClick(pane.Tree().visualItemRect(item).topLeft() + QPoint(4, 4));
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    std::unique_ptr<CVarcDoc> document;
    CWorkingView view{CWorkingViewTable()};
    CCfgPanelQJ32 panel;
};

} // namespace

TEST_F(CSrcViewTest, PlainPanesShowTheSystemsDevices)
{
    CSrcView sources(&view);
    sources.OnInitialUpdate();
    ASSERT_EQ(sources.Tree().topLevelItemCount(), 1);
    QTreeWidgetItem* root = sources.Tree().topLevelItem(0);
    EXPECT_EQ(root->text(0), "Sources");
    EXPECT_EQ(ChildTexts(root), (QStringList{"CAM    1  (C  1)", "CAM    2  (C  2)", "VTR    1  (V  1)"}));
    // The third child carries 5, so the item data is the device's key and not its row.
    EXPECT_EQ(CMultiTree::GetItemData(root->child(2)), 5u);

    CDestView destinations(&view);
    destinations.OnInitialUpdate();
    EXPECT_EQ(ChildTexts(destinations.Tree().topLevelItem(0)), (QStringList{"MIC    1  (M  1)", "VTR    2  (V  2)"}));
}

TEST_F(CSrcViewTest, ADragCarriesTheDeviceNamesAndNothingWithTheRoot)
{
    CDestView destinations(&view);
    destinations.OnInitialUpdate();
    destinations.Tree().ChangeItemState(Find(destinations, "VTR    2  (V  2)"), 2, 2);
    TheAppData().dropPending = 0;
    // A point far away from the pane, so that only what the drag leaves in the application data
    // counts.
    destinations.DropAt(QPoint(-5000, -5000));
    // The label's short name in parentheses is dropped; the long name alone travels.
    EXPECT_EQ(TheAppData().draggedTexts, (std::vector<std::string>{"VTR    2"}));
    EXPECT_EQ(TheAppData().dragKind, CVarcAppData::kDragDestinations);

    destinations.Tree().ChangeItemState(destinations.Tree().topLevelItem(0), 2, 2);
    // Emptied so that names left by the first drag cannot be taken for names of the second.
    TheAppData().draggedTexts.clear();
    destinations.DropAt(QPoint(-5000, -5000));
    EXPECT_TRUE(TheAppData().draggedTexts.empty()) << "the root comes first and stops the drag";
}

TEST_F(CSrcViewTest, BeforeAPanelIsBoundTheCheckPaneShowsOnlyItsRoot)
{
    // The open document already has three sources, yet none is listed: the rows of a check pane
    // come from the panel bound to it.
    CSrcViewChck sources(&view);
    sources.OnInitialUpdate();
    ASSERT_EQ(sources.Tree().topLevelItemCount(), 1);
    EXPECT_EQ(sources.Tree().topLevelItem(0)->childCount(), 0);
}

TEST_F(CSrcViewTest, CheckImagesFollowClicksAndChangeThePanel)
{
    FillPanel();
    CSrcViewChck sources(&view);
    // Given a size and shown because the clicks below find their items by position.
    sources.resize(260, 300);
    sources.show();
    sources.SetQJPanel(&panel);
    QTreeWidgetItem* root = sources.Tree().topLevelItem(0);
    ASSERT_EQ(ChildTexts(root), (QStringList{"CAM", "VTR"}));
    QTreeWidgetItem* cams = root->child(0);
    // One space stands before the parenthesis here, where the plain panes have two.
    EXPECT_EQ(ChildTexts(cams), (QStringList{"CAM    1 (C  1)", "CAM    2 (C  2)"}));
    EXPECT_EQ(CDeviceTreePane::ImageOf(cams), SrcDestPaneTree::kChecked);
    // Both cameras are 1, so their group is checked; VTR 1 is 0, so the root above both groups is
    // mixed.
    EXPECT_EQ(CDeviceTreePane::ImageOf(root), SrcDestPaneTree::kMixed);
    // Waits until the group's last entry has a height, since a click computed before the layout
    // would miss its item.
    ASSERT_TRUE(PumpUntil([&] { return sources.Tree().visualItemRect(cams->child(1)).height() > 0; }));

    ClickIcon(sources, cams->child(0));
    EXPECT_EQ(panel.sources[0].kindWord, 0);
    EXPECT_EQ(CDeviceTreePane::ImageOf(cams), SrcDestPaneTree::kMixed);
    ClickIcon(sources, cams->child(1));
    EXPECT_EQ(CDeviceTreePane::ImageOf(cams), SrcDestPaneTree::kUnchecked);
    // With both cameras now off and VTR 1 off from the start, nothing below the root is checked
    // any more.
    EXPECT_EQ(CDeviceTreePane::ImageOf(root), SrcDestPaneTree::kUnchecked);

    ClickIcon(sources, root);
    // A click on the unchecked root switches on the whole tree, including VTR 1, which FillPanel
    // had left at 0.
    for (const int key : {0, 1, 5})
        EXPECT_EQ(panel.sources[static_cast<size_t>(key)].kindWord, 1) << key;
    EXPECT_EQ(CDeviceTreePane::ImageOf(root->child(1)->child(0)), SrcDestPaneTree::kChecked);

    // A click on the label changes nothing.
    sources.OnCheckClick(sources.Tree().visualItemRect(cams).center() + QPoint(30, 0));
    EXPECT_EQ(panel.sources[0].kindWord, 1);
}

TEST_F(CSrcViewTest, ACollapsedGroupDragsItsCheckedEntries)
{
    FillPanel();
    // Switched off before the panel is bound, so the group has one checked entry, CAM 2, and only
    // that name may travel.
    panel.sources[0].kindWord = 0;
    CSrcViewChck sources(&view);
    sources.SetQJPanel(&panel);
    QTreeWidgetItem* cams = Find(sources, "CAM");
    ASSERT_NE(cams, nullptr);
    sources.Tree().CollapseItem(cams);
    sources.Tree().ChangeItemState(cams, 2, 2);
    sources.DropAt(QPoint(-5000, -5000));
    EXPECT_EQ(TheAppData().draggedTexts, (std::vector<std::string>{"CAM    2"}));
    EXPECT_EQ(TheAppData().dragKind, CVarcAppData::kDragSources);
    // Dragging a collapsed group selects its checked entries, though the test itself changed the
    // state of the group item only.
    EXPECT_TRUE(cams->child(1)->isSelected());
}
