/*
 * Decides in two stages how a key is shown. For settles the function types with a page of their
 * own and hands the rest to ForListFunction, whose fallback is the base page. PageOf then turns
 * the resulting view into a page index, several views sharing one page with a different setup. All
 * of it depends on the arguments alone.
 */
#include "QJAttributePageRules.h"

namespace
{

// Function types of the QJ keys, numbered as the panel firmware numbers them.
constexpr int kLoadMenu = 2;
constexpr int kLevel = 3;
constexpr int kSource = 5;
constexpr int kDestination = 6;
constexpr int kPresetDestination = 7;
constexpr int kSlot = 12;
constexpr int kAudioSource = 13;
constexpr int kPanelCommand = 14;
constexpr int kSourceList = 21;
constexpr int kDestinationList = 22;
constexpr int kLevelToggle = 23;
constexpr int kSalvoFonts = 26;
constexpr int kGangedTake = 27;
constexpr int kLockProtect = 29;
constexpr int kSalvoPlain = 30;
constexpr int kCombination = 33;
constexpr int kSalvo = 35;
constexpr int kPartitionCommand = 36;
constexpr int kSalvoCommand = 39;
constexpr int kLoadMenuNoStack = 41;
constexpr int kLevelLock = 42;
constexpr int kLoadMenuHomeFirst = 43;

// Panel command sub-values.
constexpr int kPanelName = 4;
constexpr int kPanelSalvo = 8;

using View = QJAttributePageRules::View;

} // namespace

QJAttributePageRules::Choice QJAttributePageRules::For(int function, int subValue)
{
    switch (function)
    {
    case kLoadMenu:
    case kLoadMenuNoStack:
    case kLoadMenuHomeFirst:
        return {View::Menu};
    case kSource:
    case kDestination:
        return {View::Default};
    case kPresetDestination:
        return {View::PresetDestination};
    case kCombination:
        return {View::Combo};
    case kSalvoFonts:
        // The values after the view are, in order, destinations, listShown and commandTypeShown,
        // so the false only fills the place before listShown.
        return {View::SalvoFonts, false, true};
    case kSalvoPlain:
        return {View::SalvoPlain};
    case kSalvoCommand:
        // Sub-value 0 gets the plain salvo page; with any other the page on show stays.
        return {subValue == 0 ? View::SalvoPlain : View::Keep};
    case kSalvo:
        return {View::SalvoList, false, true};
    case kPartitionCommand:
        // Sub-values 4 and 5 choose the salvo list with listShown left false, unlike kSalvo above.
        // The others list partitions, and only 6 also shows the command type.
        if (subValue == 4 || subValue == 5)
            return {View::SalvoList};
        return {View::SalvoPartitions, false, true, subValue == 6};
    case kPanelCommand:
        if (subValue == kPanelSalvo)
            return {View::SalvoPlain};
        return {subValue == kPanelName ? View::FixedList : View::Base};
    default:
        return ForListFunction(function, subValue);
    }
}

QJAttributePageRules::Choice QJAttributePageRules::ForListFunction(int function, int subValue)
{
    switch (function)
    {
    // Sources and destinations differ in their sub-values: 5 keeps the page for a source list but
    // gives the category list for destinations, and 7 likewise gives the group list only for
    // destinations.
    case kSourceList:
        if (subValue >= 1 && subValue <= 3)
            return {View::BaseUnfilled};
        if (subValue == 4)
            return {View::CategoryList};
        return {subValue == 6 ? View::GroupList : View::Keep};
    case kDestinationList:
        if (subValue >= 1 && subValue <= 3)
            return {View::BaseUnfilled};
        if (subValue == 4 || subValue == 5)
            return {View::CategoryList, true};
        if (subValue == 6 || subValue == 7)
            return {View::GroupList, true};
        return {View::Keep};
    case kLevel:
    case kSlot:
    case kAudioSource:
    case kLevelToggle:
    case kGangedTake:
    case kLockProtect:
    case kLevelLock:
        return {View::FixedList};
    // Also the end of the road for function types that neither switch knows.
    default:
        return {View::Base};
    }
}

// The switch has no default, so a compiler that checks enum switches can warn when a new view has
// no page. Callers must test for -1 before using the result as an index.
int QJAttributePageRules::PageOf(View view)
{
    switch (view)
    {
    case View::Keep:
        return -1;
    case View::BaseUnfilled:
    case View::Base:
        return kBasePage;
    case View::Menu:
        return kMenuPage;
    case View::Default:
        return kDefaultPage;
    case View::PresetDestination:
        return kPresetPage;
    case View::Combo:
        return kComboPage;
    case View::SalvoFonts:
    case View::SalvoPlain:
    case View::SalvoList:
    case View::SalvoPartitions:
        return kSalvoPage;
    case View::FixedList:
    case View::CategoryList:
    case View::GroupList:
        return kCategoryPage;
    }
    return -1;
}
