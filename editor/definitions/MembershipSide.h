#pragma once

#include <string>
#include <vector>

class CJR4Editor;
class CMembershipList;
class CSrcDestDeviceList;

// What one membership page edits: the bins or categories of one side (its
// columns, by id and name in table order), the device list whose devices
// are members and the side's membership list.
struct MembershipSide
{
    enum Kind
    {
        kSourceBins,
        kDestBins,
        kSourceCategories,
        kDestCategories
    };

    struct Column
    {
        int id;
        std::string name;
    };

    static MembershipSide For(CJR4Editor& model, Kind kind);
    static bool IsSourceKind(Kind kind) { return kind == kSourceBins || kind == kSourceCategories; }

    std::vector<Column> columns;
    const CSrcDestDeviceList* devices = nullptr;
    CMembershipList* members = nullptr;
};
