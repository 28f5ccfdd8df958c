#pragma once

#include "CCfgBaseEditor.h"
#include "CXPointListHdr.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArchive;

// The crosspoint lists of the installation, stored as the object
// "CROSSPOINTLISTS": at most one list per kind.
class CXPointListEditor : public CCfgBaseEditor
{
public:
    static constexpr const char* kObjectName = "CROSSPOINTLISTS";

    CXPointListEditor();

    void Reset() override;
    bool IsEmpty() const override;
    // Reads the object and its lists; a stored form it cannot follow is
    // reported once and the lists read until then are kept.
    int ReadObject(CQvlDataStore& store, const std::string& name) override;
    int WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type) override;
    void Serialize(CArchive& archive);

    int HeaderCount() const { return static_cast<int>(headers_.size()); }
    CXPointListHdr* Header(int index) const;
    // The list of that kind, or null.
    CXPointList* FindList(int kind) const;
    // Replaces the entries of the list of that kind, creating the list (and
    // the header) when there is none.
    void StoreList(int kind, const std::vector<std::pair<std::string, int>>& rows);

private:
    std::vector<std::unique_ptr<CXPointListHdr>> headers_;
};
