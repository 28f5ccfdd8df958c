#pragma once

#include "CCfgColorAttrb.h"
#include "IFactoryColourTable.h"

#include <string>
#include <unordered_map>
#include <vector>

// The factory default colours of the QJ status colours, read once at
// start-up from the colour definition file beside the program, with the
// fixed tables of status colour names and panel colour names.
class CDefColorAccess : public IFactoryColourTable
{
public:
    static constexpr const char* kFileName = "QJ32ColorFactoryDef.txt";

    struct StatusName
    {
        int number;
        std::string description;
    };

    CDefColorAccess();

    // Reads the definition file; 1 when it was read in full, else 0.
    int Load(const std::string& path);

    const std::vector<CCfgColorAttrb>& Definitions() const { return definitions_; }
    int GetCount() const { return static_cast<int>(definitions_.size()); }
    int IsLoaded() const { return loaded_; }
    std::vector<CCfgColorAttrb> FactoryColours() const override { return definitions_; }

    // Null for a name that is not a status colour name.
    const StatusName* FindStatusName(const std::string& name) const;
    // The colour index of a panel colour name; -1 for another name.
    int PanelColourIndex(const std::string& name) const;
    // The definition of a status number; null when there is none.
    const CCfgColorAttrb* FindById(int id) const;

private:
    void Parse(const std::string& text);
    void ParseDefinitionLine(const std::string& line);
    void AddDefinition(const CCfgColorAttrb& definition);

    std::vector<CCfgColorAttrb> definitions_;
    int loaded_ = 0;
    std::unordered_map<std::string, StatusName> statusNames_;
    std::unordered_map<std::string, int> panelColours_;
    std::unordered_map<int, size_t> positionById_;
};
