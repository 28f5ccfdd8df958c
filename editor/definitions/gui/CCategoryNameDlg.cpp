/*
 * Adapts the name list editor to categories, which carry a source id and a destination id in one
 * record. StoredRows gives the base class the model's categories as text, and StoreRows rebuilds
 * the table from the edited rows. RemoveMembership takes an id out of the member list that its
 * mark selects.
 */
#include "CCategoryNameDlg.h"

#include "CJR4Editor.h"
#include "MessageBox.h"

#include <cstdlib>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CCategoryNameDlg::kMaxNameLabel, "Max 8 Char Name:", {8, 10, 76, 10}},
    {ControlKind::Edit, CCategoryNameDlg::kName, "", {86, 8, 70, 12}},
    {ControlKind::PushButton, CCategoryNameDlg::kAdd, "Add", {8, 26, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CCategoryNameDlg::kDelete, "Delete", {64, 26, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDOK, "OK", {172, 170, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {228, 170, 50, 14}, ControlStyle::kOwnerDraw},
};
// Wide enough for the four columns and a scroll bar.
constexpr DialogTemplate kTemplate{"Edit Category Names", 286, 192, kControls};
// Two id columns are in use, so titles, widths and marks come in pairs, source first. That order
// must agree with ids[0] and ids[1] in StoredRows and StoreRows.
const CNameListEditor::Setup kSetup{kTemplate,
                                    CCategoryNameDlg::kName,
                                    CCategoryNameDlg::kAdd,
                                    CCategoryNameDlg::kDelete,
                                    CCategoryNameDlg::kList,
                                    "Category Names",
                                    {"Src Uniq ID", "Dest Uniq ID"},
                                    {87, 95},
                                    2,
                                    301,
                                    100,
                                    299,
                                    {CCategoryNameDlg::kSourceMark, CCategoryNameDlg::kDestMark},
                                    "Category name can't be blank",
                                    "Category Name is duplicate in the list",
                                    "Select Category name to delete first",
                                    "Do you want to delete this Catagory name: %s?",
                                    "Do you want to delete these Catagory names?",
                                    "category name"};

} // namespace

std::array<bool, CNameListEditor::kMaxColumns> CCategoryNameDlg::sortDescending_{};

CCategoryNameDlg::CCategoryNameDlg(CJR4Editor& model, QWidget* parent)
    : CNameListEditor(kResourceId, kSetup, model, sortDescending_, parent)
{
}

std::vector<CNameListEditor::Row> CCategoryNameDlg::StoredRows() const
{
    std::vector<Row> rows;
    // Category 5 named SPORTS with ids 102 and 202 becomes the row "5", "SPORTS", {"102", "202"}.
    for (const CategoryName& category : Model().Categories().Records())
        rows.push_back({std::to_string(category.number),
                        category.name,
                        {std::to_string(category.sourceId), std::to_string(category.destinationId)}});
    return rows;
}

void CCategoryNameDlg::StoreRows(const std::vector<Row>& rows)
{
    // The table is emptied before the refill, so a category deleted in the editor is dropped
    // simply by being absent from rows, and an empty list leaves no categories.
    Model().Categories().ResetRecords();
    Model().Categories().Clear();
    for (const Row& row : rows)
    {
        // Reads the ids in the order StoredRows wrote them; swapping them would exchange the
        // source and destination ids of the category. Text without a leading number becomes 0.
        CategoryName category{std::atoi(row.index.c_str()), row.name, std::atoi(row.ids[0].c_str()),
                              std::atoi(row.ids[1].c_str())};
        Model().AddCategory(category);
    }
}

// The mark is needed because one category has an id on each side. Mark 3 selects the source
// members, and any other value the destination members.
void CCategoryNameDlg::RemoveMembership(int id, int mark)
{
    (mark == kSourceMark ? Model().SourceCategoryMembers() : Model().DestCategoryMembers()).Remove(id);
}
