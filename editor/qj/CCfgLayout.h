#pragma once

#include "CArchiveClass.h"

#include <string>
#include <vector>

class CArchive;

// One key's entry of a panel map: the physical button and where it lands
// in the logical panels; the fields of a map-data line in this order.
struct API_LAYOUT
{
    int Pbutton = -1;
    int Lpanel = -1;
    int Lbutton = -1;
    int region = -1;
    int regionIndex = -1;
};

// A named division of a QJ panel's keys into partitions, with the map of
// every physical key onto the firmware's logical buttons (stored version 2).
class CCfgLayout
{
public:
    static constexpr int kQJ32 = 1;
    static constexpr int kQJ16 = 2;
    static constexpr int kQJ80 = 3;
    static constexpr int kNoModel = 255;
    static constexpr int kPartitionCount = 4;
    static const CArchiveClass kClass;

    struct partition
    {
        bool used = false;
        std::string name;
        int colour = 0xC0C0C0;
        bool navigation = false;
        int keyCount = 0;
    };

    // The model code of a model text; kNoModel for any other text.
    static int ModelCode(const std::string& modelText);
    static int KeyCountOf(int modelCode) { return modelCode == kQJ80 ? 80 : 38; }

    void SetModel(const std::string& modelText);
    // Sets the model code directly, then resets.
    void SetModelCode(int code);
    void Reset();
    void SetNumber(int value) { number = value; }
    void SetName(const std::string& text) { name = text; }
    void SetPartition(int index, bool used, const std::string& partitionName, int colour, bool navigation);
    void SetPartitionKeyCount(int index, int keys);
    void SetKeyPartition(int key, int partitionIndex);
    void SetMapEntry(int key, const API_LAYOUT& entry);
    std::string GetName() const { return name; }
    std::string GetPartitionName(int index) const;
    // Keys whose partition index names this partition.
    int CountKeysOf(int partitionIndex) const;
    void RecountPartitionKeys();
    // Throws CArchiveException when a loaded archive ends early.
    void Serialize(CArchive& archive);

    int identifier = -1;
    int number = -1;
    std::string name;
    std::vector<partition> m_validpartition;
    std::vector<int> keyMap;
    std::string text;
    int modelCode = 0;
    int keyCount = 0;
    std::vector<API_LAYOUT> mapEntries;
};
