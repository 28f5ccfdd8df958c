#pragma once

#include <string>

class CCfgControls;
class CCfgLayout;
class CCfgQJ32Editor;
class CJR4Editor;

// The three texts a buttons-grid row shows for a key: its function
// (Control), its main value (Entry) and its secondary value (Optional).
struct QJKeyRowTexts
{
    std::string control;
    std::string entry;
    std::string optional;
};

// Words a key's function shows, from the panel model and the controller.
class QJKeyTexts
{
public:
    QJKeyTexts(const CCfgQJ32Editor& model, const CJR4Editor* controller, const CCfgLayout* menuLayout)
        : model_(model), controller_(controller), menuLayout_(menuLayout)
    {
    }

    // The texts of an assigned key; the key keeps the names shown for the
    // functions whose texts name a device, menu or level.
    QJKeyRowTexts For(CCfgControls& key) const;
    // The texts alone; the key is left as it is.
    QJKeyRowTexts Texts(const CCfgControls& key) const;
    // "[Level n]" or the controller's name of the level; empty below 0.
    std::string LevelText(int value) const;
    std::string MenuName(int menuId) const;
    std::string SourceName(int index) const;
    std::string DestinationName(int index) const;
    static std::string NavigationText(int subValue);
    static std::string SystemStatusText(int value, int namePart);

private:
    QJKeyRowTexts SelectMenuTexts(const CCfgControls& key, bool sources) const;
    std::string PartitionName(int index) const;

    const CCfgQJ32Editor& model_;
    const CJR4Editor* controller_;
    const CCfgLayout* menuLayout_;
};
