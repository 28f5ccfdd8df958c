#pragma once

#include <string>
#include <utility>
#include <vector>

class CCfgLayout;
class CCfgPanelQJ32;

// What the menus grid of the QJ panel dialog decides about menus: whether
// a panel may be saved, which layouts a row offers, the menu types of a
// model and the labels a new menu takes from its name.
class QJMenuRules
{
public:
    static constexpr int kMenuRows = 32;
    static constexpr int kNavigationLayout = 8;
    static constexpr int kSecondNavigationLayout = 17;
    static constexpr int kLabelLength = 8;
    static constexpr int kNormalMenus = 0;
    static constexpr int kNavigationMenu = 2;
    static constexpr int kSecondNavigationMenu = 3;

    // The first fault of the panel's menus, empty when there is none.
    static std::string ValidationFault(const CCfgPanelQJ32* panel);
    // The layout names a row of the grid offers, in list order: never the
    // navigation layouts, and "Existing" not on the first menu.
    static std::vector<std::string> LayoutChoices(const std::vector<const CCfgLayout*>& layouts, int row);
    // The Menu Type items with their data.
    static std::vector<std::pair<std::string, int>> MenuTypes(const std::string& modelText);
    // The data-store type of a QJ panel's object.
    static std::string StoreType(const std::string& modelText);
    // A new menu's labels from its name: the first word on top, the rest
    // below, each cut to the label length.
    static std::pair<std::string, std::string> LabelsFromName(const std::string& name);
    // How many of a menu clipboard fit from that row to the last menu row.
    static int MenusThatFit(int row, int clipboardMenus);
};
