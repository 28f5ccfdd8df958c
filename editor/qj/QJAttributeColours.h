#pragma once

#include "CCfgColorAttrb.h"
#include "CFxnAccess.h"

#include <cstdint>
#include <string>
#include <vector>

class CCfgPanelQJ32;
class CJR4Editor;

// The rows of the attribute colours dialog: every colour attribute with its
// on and off colour indexes. Without a panel they are the installation's
// defaults; with one, the panel's overrides, where -1 ("<Default>") shows
// the installation's colour. Nothing is written before Commit.
class QJAttributeColours
{
public:
    static constexpr const char* kDefaultName = "<Default>";

    struct Row
    {
        CCfgColorAttrb attribute;
        bool onDefault = false;
        bool offDefault = false;
    };
    struct Shown
    {
        std::string name;
        uint32_t rgb = 0;
    };

    QJAttributeColours(CJR4Editor* installation, CCfgPanelQJ32* panel, std::vector<CFxnAccess::ColorDefinition> colours,
                       std::vector<CCfgColorAttrb> factory);

    // With the program's colour definitions and factory colours.
    static QJAttributeColours WithProgramColours(CJR4Editor* installation, CCfgPanelQJ32* panel);

    bool PanelMode() const { return panel_ != nullptr; }
    // The rows shown: at most one per factory attribute.
    int RowCount() const;
    const Row& RowAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    bool Modified() const { return modified_; }
    // The colours a panel may choose include those without an index.
    std::vector<CFxnAccess::ColorDefinition> Choices() const;

    void Fill();
    Shown ShownColour(int row, bool on) const;
    // A name chosen in a colour column; a name that is no colour gives -1.
    void Choose(int row, bool on, const std::string& name);
    // The panel's defaults are the installation's, the installation's the
    // factory's.
    void SetDefaults();
    // Writes the rows when something changed; false when nothing was.
    bool Commit();

private:
    void ApplyOverride(Row& row) const;
    const CFxnAccess::ColorDefinition* Definition(int index) const;

    CJR4Editor* installation_;
    CCfgPanelQJ32* panel_;
    std::vector<CFxnAccess::ColorDefinition> colours_;
    std::vector<CCfgColorAttrb> factory_;
    std::vector<Row> rows_;
    bool modified_ = false;
};
