/*
 * Checks that the source, destination and function trees of the main window fill when a QJ panel
 * opens and empty when it is left. The fixture builds the panel dialog itself and places it in the
 * working view as a child widget, without going through a tab. The test then calls InitDevice() to
 * open the stored panel and CommitDevice() to leave it, and compares the trees before, between and
 * after.
 */
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CFunctionQJView.h"
#include "CMainFrame.h"
#include "CMultiTree.h"
#include "CSrcDestCheckPane.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "CZEBQJDlg.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestPaneTree.h"
#include "TreeItemTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// The sample installation in a main window, its QJ panel stored, and the QJ panel dialog placed in the working view as the view
// places it.
class CMainFrameQJTreesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = MakeSampleInstallation(dir);
        ASSERT_FALSE(path.empty());
        document = std::make_unique<CVarcDoc>();
        ASSERT_TRUE(document->OnOpenDocument(path));
        frame = std::make_unique<CMainFrame>(document.get(), CWorkingViewTable());
        CWorkingView* view = &frame->WorkingView();
        view->GetJR4Editor()->LoadByName(CSampleInstallation::kController);
        // Set before StorePanel(), whose editor model needs the installation, and cleared in
        // TearDown before the view that the lambda points to is destroyed.
        CCfgQJ32Editor::SetInstallationProvider([view] { return view->GetJR4Editor(); });
        StorePanel();
        dialog = std::make_unique<CZEBQJDlg>();
        dialog->setParent(view);
        // Qt::Widget makes the dialog a plain child inside the view and not a window of its own.
        dialog->setWindowFlags(Qt::Widget);
        dialog->Create();
    }
    void TearDown() override
    {
        // The dialog is a child of the view but owned by this pointer. It must go first, or the
        // view would delete it along with its children and the pointer would delete it a second
        // time.
        dialog.reset();
        CCfgQJ32Editor::SetInstallationProvider(nullptr);
        frame.reset();
        document->OnCloseDocument();
        ProgramFolder::Override("");
    }

    static void StorePanel()
    {
        CCfgQJ32Editor model;
        model.AddPanel(CSampleInstallation::kPanel);
        ASSERT_EQ(model.SaveNewPanel(CSampleInstallation::kPanel, "ZEB-QJ32"), 1);
    }
    // Returns the tree view of a pane as its real type. The caller has to name the type that
    // matches the pane, such as CFunctionQJView for kControlFunctions.
    template <class View>
    View& ViewOf(CPaneVisibility::Pane pane)
    {
        auto* view = dynamic_cast<View*>(frame->Bar(pane).GetTreeView());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The first top-level item, under which the devices hang. It fits only the two checked panes,
    // since it asks for a CSrcDestCheckPane.
    QTreeWidgetItem* Root(CPaneVisibility::Pane pane) { return ViewOf<CSrcDestCheckPane>(pane).Tree().topLevelItem(0); }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    std::unique_ptr<CVarcDoc> document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CZEBQJDlg> dialog;
};

} // namespace

TEST_F(CMainFrameQJTreesTest, TheTreesShowThePanelWhileItIsOpenAndLetItGoWhenItIsLeft)
{
    // An empty tree at the start proves that the entries seen below come from InitDevice().
    ASSERT_EQ(Root(CPaneVisibility::kSourcesChecked)->childCount(), 0) << "no panel before one opens";

    dialog->InitDevice(CSampleInstallation::kPanel, "ZEB-QJ32", CZEBQJDlg::kStoredOnly);
    ASSERT_TRUE(messages.Texts().empty()) << messages.Texts().front();
    EXPECT_EQ(ChildTexts(Root(CPaneVisibility::kSourcesChecked)), (QStringList{"CAM", "VTR"}));
    EXPECT_EQ(ChildTexts(Root(CPaneVisibility::kSourcesChecked)->child(0)),
              (QStringList{"CAM    1 (C  1)", "CAM    2 (C  2)"}));
    EXPECT_GT(Root(CPaneVisibility::kDestinationsChecked)->childCount(), 0);
    CFunctionQJView& functions = ViewOf<CFunctionQJView>(CPaneVisibility::kControlFunctions);
    ASSERT_NE(functions.MenusItem(), nullptr);
    EXPECT_GT(functions.MenusItem()->childCount(), 0) << "the panel's navigation menus";

    dialog->CommitDevice();
    for (const auto pane : {CPaneVisibility::kSourcesChecked, CPaneVisibility::kDestinationsChecked})
    {
        // Losing the children is not enough: the root must also show the unchecked image, so no
        // check state of the closed panel remains.
        EXPECT_EQ(Root(pane)->childCount(), 0) << pane;
        EXPECT_EQ(CDeviceTreePane::ImageOf(Root(pane)), SrcDestPaneTree::kUnchecked) << pane;
    }
    // The menus branch itself stays after the panel is left and is merely emptied.
    ASSERT_NE(functions.MenusItem(), nullptr);
    EXPECT_EQ(functions.MenusItem()->childCount(), 0);
}
