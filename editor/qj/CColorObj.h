#pragma once

#include <string>
#include <vector>

// The colour table of a panel as the configuration text carries it: one
// entry per colour attribute, at most 3072.
class CColorObj
{
public:
    static constexpr int kMaxEntries = 3072;
    static constexpr size_t kMaxNameLength = 50;

    struct Entry
    {
        int id = -1;
        std::string name;
        int colourOn = -1;
        int colourOff = -1;
    };

    // False (nothing added) when the table is full; the name is cut to 50.
    bool Add(int id, const std::string& entryName, int colourOn, int colourOff);
    const std::vector<Entry>& Entries() const { return entries_; }
    int EntryCount() const { return static_cast<int>(entries_.size()); }

    std::string name;
    std::string description;
    int uniqueId = -1;

private:
    std::vector<Entry> entries_;
};
