#pragma once

#include "CZeb48Editor.h"

// The editor of the ZEB-32 control panel: the ZEB-48's design with 16 keys
// that serve as destination keys and 32 source slots. Its text has no key
// function section: a key's destination line stands at the key's place in
// the output section, so key functions last only until the panel is read
// again. Names resolve by trimmed name, and every destination may be the
// default destination.
class CZeb32Editor : public CZeb48Editor
{
public:
    CZeb32Editor();

    bool IsDestinationOnPanel(int) const override { return true; }
    // The label of a source key for printing: the text of its row of the
    // source grid, from the grid's first key row; an editor without a grid
    // (a template panel) gives the name its text listed for the slot.
    std::string GetKeyLabel(int slot) const;

protected:
    std::unique_ptr<CZeb48Editor> NewTemplateEditor() const override;
    void WriteSections(TextFileWriter& text, int exportFlag) override;
    void WritePrimaryOutputSection(TextFileWriter& text) override;
    void ReadPrimaryOutputSection(CConfParse& parse) override;
    int FindSource(const std::string& name) const override;
    int FindDestination(const std::string& name) const override;
    Names EmptyKeyEntry() const override { return {"    ", ""}; }
    bool WritesSourceCustomStatus() const override { return false; }
    bool KeysTakeSourcesAndFunctions() const override { return false; }
};
