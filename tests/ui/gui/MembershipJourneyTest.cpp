/*
 * Walks through marking a source with a new name as a user would, once for the bins tab and once
 * for the categories tab. A MembershipTab carries the texts and control ids that differ, and the
 * fixture turns them into steps such as adding a name, clicking a grid cell and saving. The test
 * compares the controller's stored text from before the first edit with the text after everything
 * is undone.
 */
#include "CBinEditor.h"
#include "CBinNameEditor.h"
#include "CBinPropertyPageSrc.h"
#include "CCatPropPageSrc.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CGridWidget.h"
#include "CJR4Editor.h"
#include "CMembershipPage.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPanel.h"
#include "CWorkingView.h"
#include "DefinitionJourney.h"
#include "DialogProbe.h"

#include <QTableWidget>

namespace
{

// What differs between the bins view and the categories view as a user
// meets them.
struct MembershipTab
{
    // Also ends the generated test's name, so it must consist of letters, digits or underscores.
    const char* caption;
    const char* mode;
    // This button is in the view. The next four ids belong to the name dialog it opens, and the
    // last one to the source page.
    int namesButton;
    int nameField;
    int addButton;
    int deleteButton;
    int nameList;
    int sourceSave;
};

// The values are matched to the fields by position. The ids are plain integers, so two swapped
// ones would still compile.
constexpr MembershipTab kBins{"Bins",
                              "bineditor",
                              CBinEditor::kSourceNames,
                              CBinNameEditor::kName,
                              CBinNameEditor::kAdd,
                              CBinNameEditor::kDelete,
                              CBinNameEditor::kList,
                              CBinPropertyPageSrc::kSave};
constexpr MembershipTab kCategories{
    "Categories",           "categoryeditor",          CCategoryEditor::kEditNames, CCategoryNameDlg::kName,
    CCategoryNameDlg::kAdd, CCategoryNameDlg::kDelete, CCategoryNameDlg::kList,     CCatPropPageSrc::kSave};

// GoogleTest finds this by its name and prints the caption for a parameter instead of its raw
// bytes.
void PrintTo(const MembershipTab& tab, std::ostream* out)
{
    *out << tab.caption;
}

class MembershipJourney : public DefinitionJourney, public testing::WithParamInterface<MembershipTab>
{
protected:
    CMembershipView& ViewOfTab() const
    {
        // Looked up at every call, so no pointer to a page is kept across a change of tab.
        return *dynamic_cast<CMembershipView*>(View().PageForMode(GetParam().mode)->Window());
    }
    CMembershipPage& SourcePage() const { return ViewOfTab().SourcePage(); }

    // The name dialog of the view, answered by the given steps.
    void EditNames(const std::function<void(DialogProbe&)>& steps)
    {
        // Registered before the click that opens the modal dialog. The steps are captured by
        // reference, so they have to run before EditNames returns.
        DialogProbe::WhenModalShown(
            [&steps](DialogProbe& modal)
            {
                steps(modal);
                modal.Click(IDOK);
            });
        DialogProbe(ViewOfTab()).Click(GetParam().namesButton);
    }
    void AddName(const std::string& name)
    {
        EditNames(
            [&](DialogProbe& modal)
            {
                modal.Edit(GetParam().nameField, name);
                modal.Click(GetParam().addButton);
            });
    }
    void DeleteFirstName()
    {
        EditNames(
            [&](DialogProbe& modal)
            {
                // Deletes whatever name is in the first row, so the test relies on STUDIO being
                // there.
                modal.Find<QTableWidget>(GetParam().nameList)->selectRow(0);
                modal.Click(GetParam().deleteButton);
            });
    }
    void ClickSourceCell(int row, int col) const { ClickCell(SourcePage().GridWidget(), row, col); }
    void SaveSourcePage() const { DialogProbe(SourcePage()).Click(GetParam().sourceSave); }
};

} // namespace

// Right after the document opens: the grid lists the controller's sources,
// a save keeps every source and level, and taking the new name and its
// mark away again gives the stored text back byte for byte.
TEST_P(MembershipJourney, SavingMarksRightAfterTheDocumentOpensKeepsTheControllerWhole)
{
    // Taken before any edit, as the reference for the last check.
    const std::string before = StoredController();
    ChooseTab(GetParam().caption);
    ASSERT_EQ(SourcePage().GridWidget().Grid().GetRowCount(), 4) << "the three sources and the header";
    AddName("STUDIO");
    ClickSourceCell(1, 1);
    // Shows that the click reached a cell before the save is relied on.
    ASSERT_TRUE(SourcePage().IsModified());
    SaveSourcePage();

    // A fresh editor reads the stored data, not the state the page still holds in memory.
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    EXPECT_EQ(stored.Sources().GetUsedCount(), 3);
    EXPECT_EQ(stored.Destinations().GetUsedCount(), 2);
    EXPECT_EQ(stored.GetLevelCount(), 3);
    EXPECT_NE(StoredController().find("STUDIO"), std::string::npos);
    ChooseTab("Sources");
    EXPECT_EQ(SrcDestPage().Panel().List().rowCount(), 3);
    EXPECT_EQ(SrcDestPage().Panel().List().columnCount(), 9) << "six fixed columns and the three levels";

    ChooseTab(GetParam().caption);
    // The second click on this cell takes the mark off while its name still exists.
    ClickSourceCell(1, 1);
    DeleteFirstName();
    SaveSourcePage();
    EXPECT_EQ(StoredController(), before);
}

INSTANTIATE_TEST_SUITE_P(Tabs, MembershipJourney, testing::Values(kBins, kCategories),
                         [](const testing::TestParamInfo<MembershipTab>& info) { return info.param.caption; });
