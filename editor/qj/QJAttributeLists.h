#pragma once

#include <string>
#include <vector>

class CJR4Editor;

// The choice lists of the attribute pages: the label fonts, the fixed
// lists of the category page and the installation's salvos.
class QJAttributeLists
{
public:
    struct Item
    {
        std::string text;
        int data;
        bool operator==(const Item&) const = default;
    };
    struct FixedList
    {
        std::string title;
        std::vector<Item> items;
    };

    static std::vector<Item> Fonts();
    // The fixed list of a function type (and its sub-value for panel
    // commands); level names come from the controller when it names them.
    static FixedList Fixed(int function, int subValue, const CJR4Editor* controller);
    // Every salvo with at least one step that has a destination.
    static std::vector<Item> Salvos(const CJR4Editor& controller);
    // The value a fixed list selects: the panel-name part for the panel
    // name list (-1 read as 0), else the key's value.
    static int SelectedValue(int function, int subValue, int value, int panelNamePart);

private:
    static std::vector<Item> Levels(const CJR4Editor* controller);
    static std::vector<Item> Numbered(const std::string& prefix, int count);
};
