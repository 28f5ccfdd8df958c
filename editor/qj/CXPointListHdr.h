#pragma once

#include "CCfgHeader.h"
#include "CXPointList.h"

#include <memory>
#include <vector>

class CArchive;
class CCfgBaseEditor;

// The header of the crosspoint lists (header kind 6, version 1) with the
// lists it owns.
class CXPointListHdr : public CCfgHeader
{
public:
    static constexpr int kVersion = 1;
    static constexpr int kListKind = 6;

    CXPointListHdr();

    // Ids read are claimed in the pool of the store that reads them; throws
    // CArchiveException for a header this program cannot follow.
    void Serialize(CArchive& archive, CCfgBaseEditor& pool);

    int ListCount() const { return static_cast<int>(lists_.size()); }
    CXPointList* List(int index) const;
    void AddList(std::unique_ptr<CXPointList> list);

private:
    std::vector<std::unique_ptr<CXPointList>> lists_;
};
