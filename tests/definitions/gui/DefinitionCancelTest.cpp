/*
 * Proves that cancelling a name dialog undoes the edits made in it. Populate fills a model,
 * StoredText turns it into the text it is saved as, and that text is compared before and after
 * each dialog. The same model serves the dialogs one after another, so an edit that leaked from
 * one would also show in the later comparisons.
 */
#include "CBinDestNameEditor.h"
#include "CBinSrcNameEditor.h"
#include "CCategoryNameDlg.h"
#include "CDeviceListModel.h"
#include "CGrpNamesDlg.h"
#include "CJR4Editor.h"
#include "DialogProbe.h"
#include "FakeEditorStore.h"
#include "ScriptedMessageBoxResponder.h"

#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// A model with groups, bins, categories and memberships.
void Populate(CJR4Editor& model)
{
    GroupName vtr{-1, "VTR", 2};
    model.AddGroup(vtr);
    GroupName v4{-1, "V", 3};
    model.AddGroup4(v4);
    BinSrcName news{-1, "NEWS", 301};
    model.AddSourceBin(news);
    BinDestName wall{-1, "WALL", 501};
    model.AddDestBin(wall);
    CategoryName main{-1, "MAIN", 100, 101};
    model.AddCategory(main);
    // Members are filed under the id of their bin or category, so 301, 501 and 100 must match the
    // ids given above.
    model.SourceBinMembers().AppendRecord(301, {1});
    model.DestBinMembers().AppendRecord(501, {2});
    model.SourceCategoryMembers().AppendRecord(100, {1});
}

std::string StoredText(CJR4Editor& model, FakeEditorStore& store)
{
    model.SaveToStore("JR4");
    return store.Text("JR4");
}

// Adds a name, deletes the first row, then cancels.
void AddDeleteCancel(DialogProbe& modal, int editId, int addId, int deleteId, int listId)
{
    modal.Edit(editId, "EXTRA");
    modal.Click(addId);
    // The row is selected after the add, so the delete works on the list as it stands with EXTRA
    // in it.
    modal.Find<QTableWidget>(listId)->selectRow(0);
    modal.Click(deleteId);
    modal.Click(IDCANCEL);
}

} // namespace

TEST(DefinitionCancel, EveryModelDialogLeavesTheModelTextAsItWas)
{
    // Four Yes answers stand ready for questions from the dialogs: four dialogs are run, with one
    // delete click in each.
    ScriptedMessageBoxResponder boxes{IDYES, IDYES, IDYES, IDYES};
    FakeEditorStore store;
    store.Put("JR4", "", "jr4");
    CJR4Editor model;
    Populate(model);
    const std::string before = StoredText(model, store);
    // Without this, two empty texts would compare equal and the test would pass without having
    // checked anything.
    ASSERT_NE(before.find("NEWS"), std::string::npos);
    CDeviceListModel list;

    // Factories rather than finished dialogs, so each dialog is built from the model as the
    // previous one left it.
    const std::vector<std::function<std::unique_ptr<CDialog>()>> dialogs = {
        [&model] { return std::make_unique<CBinSrcNameEditor>(model); },
        [&model] { return std::make_unique<CBinDestNameEditor>(model); },
        [&model] { return std::make_unique<CCategoryNameDlg>(model); },
    };
    for (const auto& make : dialogs)
    {
        std::unique_ptr<CDialog> dialog = make();
        // The two bin editors share the control ids of CBinNameEditor, while the category dialog
        // has its own set.
        const bool category = dynamic_cast<CCategoryNameDlg*>(dialog.get()) != nullptr;
        DialogProbe::WhenModalShown(
            [category](DialogProbe& modal)
            {
                if (category)
                    AddDeleteCancel(modal, CCategoryNameDlg::kName, CCategoryNameDlg::kAdd, CCategoryNameDlg::kDelete,
                                    CCategoryNameDlg::kList);
                else
                    AddDeleteCancel(modal, CBinNameEditor::kName, CBinNameEditor::kAdd, CBinNameEditor::kDelete,
                                    CBinNameEditor::kList);
            });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        // Comparing inside the loop lets a failure name the dialog that changed the model.
        EXPECT_EQ(StoredText(model, store), before) << dialog->windowTitle().toStdString();
    }

    CGrpNamesDlg groups(model, list);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Find<QTableWidget>(CGrpNamesDlg::kList8)->selectRow(0);
            modal.Click(CGrpNamesDlg::kDelete8);
            modal.Click(IDCANCEL);
        });
    EXPECT_EQ(groups.DoModal(), IDCANCEL);
    EXPECT_EQ(StoredText(model, store), before) << "group names";
}
