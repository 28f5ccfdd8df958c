/*
 * Runs a command page with one visible list, backed by two combos on the same spot. ShowComboSet
 * picks the combo, and FillList and ListInUse then work on that one, so the set has to be chosen
 * before the list is filled. SetListKind records what the entries stand for, which decides the
 * editor call that a user's choice leads to.
 */
#include "CSelCatAttrbPage.h"

#include "QJAttributeEditor.h"

#include <QComboBox>

#include <algorithm>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CSelCatAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, CSelCatAttrbPage::kTitle, "Category:", {7, 45, 60, 10}},
    {ControlKind::ComboBox, CSelCatAttrbPage::kSortedList, "", {70, 43, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::ComboBox,
     CSelCatAttrbPage::kFixedList,
     "",
     {70, 43, 170, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"Property Page", 246, 64, kControls};

// The panel-name part is the one list that keeps its choice apart from the
// key's value.
constexpr int kPanelCommand = 14;
constexpr int kPanelName = 4;

} // namespace

CSelCatAttrbPage::CSelCatAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate);
    BindCommon();
    for (const int id : {kSortedList, kFixedList})
        ForwardChoice(id, [this](QJAttributeEditor& editor, int value, const std::string& text)
                      { OnListChanged(editor, value, text); });
    // sortedShown_ starts false, so this call gets past the early return in ShowComboSet and
    // brings the flag in line with the template, where the fixed list starts hidden.
    ShowComboSet(true);
}

void CSelCatAttrbPage::ShowComboSet(bool sorted)
{
    if (sorted == sortedShown_)
        return;
    sortedShown_ = sorted;
    Control(kSortedList)->setVisible(sorted);
    Control(kFixedList)->setVisible(!sorted);
}

QComboBox& CSelCatAttrbPage::ListInUse() const
{
    return *Control<QComboBox>(sortedShown_ ? kSortedList : kFixedList);
}

void CSelCatAttrbPage::SetTitle(const std::string& title)
{
    Control(kTitle)->setProperty("text", QString::fromStdString(title));
}

void CSelCatAttrbPage::SetListKind(int kind, int subValue)
{
    listKind_ = kind;
    listSubValue_ = subValue;
}

void CSelCatAttrbPage::FillList(std::vector<QJAttributeLists::Item> items, int selected)
{
    // The items came by value, so sorting leaves the caller's vector alone. The fixed set skips
    // this and keeps the order it was given.
    if (sortedShown_)
        std::stable_sort(items.begin(), items.end(),
                         [](const QJAttributeLists::Item& a, const QJAttributeLists::Item& b)
                         { return a.text < b.text; });
    FillCombo(ListInUse(), items, selected);
}

void CSelCatAttrbPage::OnListChanged(QJAttributeEditor& editor, int value, const std::string& text) const
{
    // Both numbers must match: kind 14 with sub-value 4 reports a category change, while 14 with
    // 3, or 0 with 4, reports a category item change.
    if (listKind_ == kPanelCommand && listSubValue_ == kPanelName)
        editor.OnCategoryChanged(value, text);
    else
        editor.OnCategoryItemChanged(value, text);
}

void CSelCatAttrbPage::ResetControls()
{
    // Index -1 deselects without removing the entries.
    Control<QComboBox>(kSortedList)->setCurrentIndex(-1);
    Control<QComboBox>(kFixedList)->setCurrentIndex(-1);
    SetTitle("Category");
    // With -1 for both, no special kind matches, so choices count as category items until
    // SetListKind is called again.
    SetListKind(-1, -1);
}
