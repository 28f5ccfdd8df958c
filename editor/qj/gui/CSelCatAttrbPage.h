#pragma once

#include "CQJCommandPage.h"

class QComboBox;

// The list page: a category or group list (sorted) or one of the fixed
// lists (in their own order), in two lists at the same place.
class CSelCatAttrbPage : public CQJCommandPage
{
public:
    static constexpr int kResourceId = 563;
    static constexpr int kFunction = 1383;
    static constexpr int kTitle = 1400;
    static constexpr int kSortedList = 1396;
    static constexpr int kFixedList = 1397;

    CSelCatAttrbPage();

    // Shows the sorted list (true) or the fixed one.
    void ShowComboSet(bool sorted);
    QComboBox& ListInUse() const;
    void SetTitle(const std::string& title);
    // What the list shows: a function type for a fixed list, 0 (sources)
    // or 1 (destinations) for a category or group list.
    void SetListKind(int kind, int subValue);
    // Fills the list in use: sorted by text in the sorted set.
    void FillList(std::vector<QJAttributeLists::Item> items, int selected);

protected:
    void ResetControls() override;

private:
    void OnListChanged(QJAttributeEditor& editor, int value, const std::string& text) const;

    int listKind_ = -1;
    int listSubValue_ = -1;
    bool sortedShown_ = false;
};
