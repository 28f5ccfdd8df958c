#pragma once

#include "CArchiveClass.h"

#include <string>
#include <vector>

class CArchive;

// A list of named router crosspoint values for sources (kind 7) or
// destinations (kind 8).
class CXPointList
{
public:
    static constexpr int kSources = 7;
    static constexpr int kDestinations = 8;
    static const CArchiveClass kClass;

    struct xpoint
    {
        std::string name;
        int value = -1;
    };

    // Stores both and resets the list to count empty entries.
    void SetKindAndSize(int listKind, int count);
    void RemoveAll() { entries_.clear(); }
    void SetItem(int index, const std::string& itemName, int value);
    // An index beyond the list gives an empty name and 0.
    xpoint GetItem(int index) const;
    int EntryCount() const { return entryCount; }
    const std::vector<xpoint>& Entries() const { return entries_; }
    // Throws CArchiveException when a loaded archive ends early.
    void Serialize(CArchive& archive);

    int id = -1;
    int flag = -1;
    std::string name;
    std::string text;
    int kind = kSources;
    int entryCount = 0;

private:
    std::vector<xpoint> entries_;
};
