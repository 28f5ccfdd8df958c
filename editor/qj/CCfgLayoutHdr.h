#pragma once

#include "CCfgHeader.h"
#include "CCfgLayout.h"

#include <memory>
#include <vector>

class CArchive;
class CCfgBaseEditor;

// The header of one layout of the catalogue; its id is the layout's
// unique id (stored version 2; version 1 layouts are read).
class CCfgLayoutHdr : public CCfgHeader
{
public:
    static constexpr int kVersion = 2;
    static constexpr int kLayoutKind = 1;
    // The id shared by the two "Existing" layouts.
    static constexpr int kExistingId = 18;

    CCfgLayoutHdr();

    // Ids read are claimed in the pool of the editor that reads them.
    void Serialize(CArchive& archive, CCfgBaseEditor& pool);

    int LayoutCount() const { return static_cast<int>(layouts_.size()); }
    CCfgLayout* Layout(int index) const;
    void AddLayout(std::unique_ptr<CCfgLayout> layout) { layouts_.push_back(std::move(layout)); }

private:
    void Load(CArchive& archive, CCfgBaseEditor& pool);

    std::vector<std::unique_ptr<CCfgLayout>> layouts_;
};
