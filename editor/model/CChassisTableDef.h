#pragma once

#include <string>
#include <vector>

// One router frame of the installation's chassis table.
struct chassisDef
{
    int index = -1;
    std::string name;
    std::string status; // shown as "Configured"
    std::string type;   // chassis type; "NONE" for a frame not yet configured
    std::string router;
    std::string inputOffset;
    std::string outputOffset;
    std::string description;
    std::string boardMask1;
    std::string boardMask2;
    std::string boardMask3;
    std::string boardMask4;
    std::string mxLevel; // decimal text, valid 1..16

    bool operator==(const chassisDef&) const = default;
};

// The router chassis table (the hardware profile): a used count beside the
// records; only the first count records are valid.
class CChassisTableDef
{
public:
    // Blanks every stored record and sets the count to 0; the array keeps
    // its size.
    void ClearEntries();
    // Copies the record after the last used one; 1.
    int AddEntry(const chassisDef& entry);
    // Removes the used record at that position, the later ones move up;
    // false for a position outside the used records.
    bool RemoveEntry(int position);

    int GetCount() const { return count_; }
    // The used record at that position; null outside the used records.
    const chassisDef* GetEntry(int position) const;
    chassisDef* GetEntry(int position);

private:
    std::vector<chassisDef> entries_;
    int count_ = 0;
};
