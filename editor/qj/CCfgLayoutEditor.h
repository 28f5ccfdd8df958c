#pragma once

#include "CCfgBaseEditor.h"
#include "CCfgLayoutHdr.h"

#include <memory>
#include <string>
#include <vector>

class CArchive;
class CQvlDataStore;

// The catalogue of QJ panel layouts, stored as the object "ZEBQJLayouts".
// The catalogue in memory is always the built one; the stored copy is
// replaced when it differs in shape.
class CCfgLayoutEditor : public CCfgBaseEditor
{
public:
    static constexpr const char* kObjectName = "ZEBQJLayouts";
    static constexpr const char* kObjectType = "ZEBQJLayoutEditor";

    CCfgLayoutEditor();

    // Empties the editor and frees every id.
    void Clear();
    void BuildCatalogue();
    // The layout of that number for the model; writes its header id.
    CCfgLayout* FindLayout(int number, int& headerId, const std::string& modelText) const;
    // Throws CArchiveException on a stored form it cannot follow.
    void Serialize(CArchive& archive);
    // Reads the stored copy, builds the catalogue, and stores it again when
    // the stored copy is missing, unreadable or of another shape; true then.
    bool LoadOrBuild(CQvlDataStore& store);

    int HeaderCount() const { return static_cast<int>(headers_.size()); }
    CCfgLayoutHdr* Header(int index) const;

private:
    bool StoredCopyIsCurrent(const std::string& data);

    std::vector<std::unique_ptr<CCfgLayoutHdr>> headers_;
};
