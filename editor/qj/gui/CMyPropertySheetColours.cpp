// The button attribute sheet's "Button Attributes" tab and the colour
// look-ups that its pickers and the panel dialog's share.
#include "CMyPropertySheet.h"

#include "CCfgControls.h"
#include "Win1252.h"

#include <QComboBox>

namespace
{

// Function codes that key.function is compared with in ShowColourPage. Keys with another code get
// none of the three optional parts of the colour page.
constexpr int kSourceFunction = 5;
constexpr int kDestinationFunction = 6;
constexpr int kSourceListFunction = 21;
constexpr int kDestinationListFunction = 22;

// Copies the picker's items in their order, so a position in the result is also the combo box
// index that SelectColours can select. An item without data counts as 0, because toUInt gives 0
// for an empty variant.
QJColourLookup::Picker ItemsOf(const QComboBox& picker)
{
    QJColourLookup::Picker items;
    for (int index = 0; index < picker.count(); ++index)
        items.push_back({ToWin1252(picker.itemText(index)), picker.itemData(index).toUInt()});
    return items;
}

} // namespace

const std::vector<CFxnAccess::ColorDefinition>& CMyPropertySheet::ColourDefinitions() const
{
    // Static, because the function returns a reference: the empty list has to outlive the call
    // when no definitions are bound.
    static const std::vector<CFxnAccess::ColorDefinition> kNone;
    return definitions_ != nullptr ? definitions_->Colors() : kNone;
}

QJColourLookup CMyPropertySheet::Colours() const
{
    // Made afresh for each look-up, so a later SetDefinitions takes effect at once and no stale
    // colour list is kept.
    return QJColourLookup(ColourDefinitions());
}

int CMyPropertySheet::FindColorIndex(const std::string& name) const
{
    return Colours().FindColorIndex(name);
}

int CMyPropertySheet::FindColorValue(const std::string& name) const
{
    return Colours().FindColorValue(name);
}

int CMyPropertySheet::LookupColorValue(int index) const
{
    return Colours().LookupColorValue(index);
}

int CMyPropertySheet::FindColorIndexOfValue(int value) const
{
    return Colours().FindColorIndexOfValue(value);
}

void CMyPropertySheet::SelectColorPair(QComboBox& first, QComboBox& second, int firstIndex, int secondIndex) const
{
    SelectColours({&first, &second}, {firstIndex, secondIndex});
}

void CMyPropertySheet::SelectColorTriple(QComboBox& first, QComboBox& second, QComboBox& third, int firstIndex,
                                         int secondIndex, int thirdIndex) const
{
    SelectColours({&first, &second, &third}, {firstIndex, secondIndex, thirdIndex});
}

// A picker without the colour keeps its selection.
void CMyPropertySheet::SelectColours(const std::vector<QComboBox*>& pickers, const std::vector<int>& indexes) const
{
    // The two vectors run in parallel: indexes[n] belongs to pickers[n], and so does found[n]
    // below. A negative entry in found means that the picker has no matching item.
    std::vector<QJColourLookup::Picker> items;
    for (const QComboBox* picker : pickers)
        items.push_back(ItemsOf(*picker));
    const std::vector<int> found = Colours().Selections(items, indexes);
    for (std::size_t picker = 0; picker < pickers.size(); ++picker)
        if (found[picker] >= 0)
            pickers[picker]->setCurrentIndex(found[picker]);
}

void CMyPropertySheet::ShowColourPage(const CCfgControls& key)
{
    // Each switch is set on every call, to false as well, so nothing stays on from the key shown
    // before. Function 6 gives label on, combo colour off, full menu off; function 21 gives off,
    // off, on.
    colour_.Create();
    colour_.ShowAttributes();
    colour_.ShowDisplayLabel(key.function == kDestinationFunction);
    colour_.ShowComboColour(key.function == kSourceFunction);
    colour_.ShowLoadFullMenu(key.function == kSourceListFunction || key.function == kDestinationListFunction);
}
