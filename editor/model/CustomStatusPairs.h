#pragma once

#include <string>
#include <vector>

class CJR4Editor;
class CSrcDestDeviceList;
struct CustomStatus;

// One custom status entry as the dialog's list shows it: the upper row
// holds the index, the device's name and the 8-character texts, the lower
// row the 4-character texts, one text per level column.
struct CustomStatusPair
{
    std::string index;
    std::string name;
    int key = -1;
    std::vector<std::string> texts8;
    std::vector<std::string> texts4;
};

// The rules of the custom status dialog that need no window: the pairs of
// the model's table, adding devices by name and saving the pairs back.
// kind is 7 for sources, 8 for destinations.
class CustomStatusPairs
{
public:
    CustomStatusPairs(int kind, int textColumns) : kind_(kind), textColumns_(textColumns) {}

    std::vector<CustomStatusPair>& Pairs() { return pairs_; }
    const std::vector<CustomStatusPair>& Pairs() const { return pairs_; }

    void Load(const CJR4Editor& model);
    // Empties the kind's table and stores one record per pair; a column
    // stores its texts in the slot of the level of the same title.
    void Save(CJR4Editor& model, const std::vector<std::string>& columnTitles) const;

    // The names, in order, from the list row on (a lower row counts as its
    // pair's upper row): a name already listed is skipped, with a message
    // unless it stands on the target pair; a name the devices do not know is
    // skipped; past the end a pair with the lowest free index is appended,
    // otherwise the pair there takes the device. Returns the list row after
    // the last pair handled; modified is set when a pair changed.
    int AddNames(const std::vector<std::string>& names, int row, const CSrcDestDeviceList& devices, bool& modified);
    int LowestFreeIndex() const;

private:
    static void PutLevels(const CJR4Editor& model, CustomStatus& record, const CustomStatusPair& pair,
                          const std::vector<std::string>& columnTitles);
    int FindName(const std::string& name) const;

    int kind_;
    int textColumns_;
    std::vector<CustomStatusPair> pairs_;
};
