/*
 * Holds the rules of the menus grid that need no stored state: whether a panel's menus are
 * complete, which layouts and menu types may be chosen, and how names, labels and row counts are
 * derived. The methods change nothing they are given and report through their results, where an
 * empty fault text means valid.
 */
#include "QJMenuRules.h"

#include "CCfgLayout.h"
#include "CCfgPanelQJ32.h"
#include "Format.h"

#include <strings.h>

#include <algorithm>

namespace
{

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // Text of blanks only has to end here, since substr() throws for a start of npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string MenuFault(const CCfgMenu& menu, int number)
{
    if (menu.name.empty())
        return Format("Menu %d doesn't have a valid name", number);
    if (menu.layout < 0)
        return Format("Menu %d doesn't have a valid layout", number);
    // One label is enough; only two empty ones are a fault.
    if (menu.topLabel.empty() && menu.bottomLabel.empty())
        return Format("Menu %d doesn't have a valid label (Top/Bottom)", number);
    return {};
}

} // namespace

std::string QJMenuRules::ValidationFault(const CCfgPanelQJ32* panel)
{
    if (panel == nullptr)
        return {};
    // Slots beyond the user menu count are not checked. Blank menus among the others are skipped,
    // except the first, and only the first fault found is returned.
    const int slots = std::min(panel->numbers.userMenuCount, panel->MenuSlotCount());
    const CCfgMenu* first = panel->Menu(0);
    if (first == nullptr || !first->used)
        return "First menu can not be blank";
    for (int slot = 0; slot < slots; ++slot)
    {
        const CCfgMenu* menu = panel->Menu(slot);
        if (menu == nullptr || !menu->used)
            continue;
        std::string fault = MenuFault(*menu, slot + 1);
        if (!fault.empty())
            return fault;
    }
    return {};
}

std::vector<std::string> QJMenuRules::LayoutChoices(const std::vector<const CCfgLayout*>& layouts, int row)
{
    std::vector<std::string> names;
    for (const CCfgLayout* layout : layouts)
    {
        if (layout->number == kNavigationLayout || layout->number == kSecondNavigationLayout)
            continue;
        if (row == 1 && strcasecmp(layout->name.c_str(), "Existing") == 0)
            continue;
        names.push_back(layout->name);
    }
    return names;
}

std::vector<std::pair<std::string, int>> QJMenuRules::MenuTypes(const std::string& modelText)
{
    std::vector<std::pair<std::string, int>> types = {{"Normal Panel", kNormalMenus}, {"Nav Panel", kNavigationMenu}};
    if (modelText == "ZEB-QJ32")
        types.emplace_back("Nav Panel2", kSecondNavigationMenu);
    return types;
}

std::string QJMenuRules::StoreType(const std::string& modelText)
{
    if (modelText == "ZEB-QJ80")
        return "zebqj80";
    if (modelText == "ZEB-QJ16")
        return "zebqj16";
    // Any other model text is stored as a QJ32.
    return "zebqj32";
}

std::pair<std::string, std::string> QJMenuRules::LabelsFromName(const std::string& name)
{
    const size_t blank = name.find(' ');
    if (blank == std::string::npos)
        return {name.substr(0, kLabelLength), {}};
    // "Main  Menu 2" gives "Main" and "Menu 2", each cut to kLabelLength. Trimming comes before
    // the cut so that leading blanks use up no characters.
    return {name.substr(0, std::min<size_t>(blank, kLabelLength)), Trimmed(name.substr(blank)).substr(0, kLabelLength)};
}

int QJMenuRules::MenusThatFit(int row, int clipboardMenus)
{
    // Past the last row the result is 0. clipboardMenus must not be negative, because std::clamp
    // needs its lower bound not above the upper.
    return std::clamp(kMenuRows - (row - 1), 0, clipboardMenus);
}
