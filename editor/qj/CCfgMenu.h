#pragma once

#include "CArchiveClass.h"
#include "CCfgPartition.h"

#include <memory>
#include <string>
#include <vector>

class CArchive;

// One menu (screen) of a QJ panel, divided into partitions by its layout
// (stored version 2; version 1 lacks the last word).
class CCfgMenu
{
public:
    static constexpr int kVersion = 2;
    static constexpr int kDefaultPartitions = 4;
    static constexpr int kDefaultControls = 256;
    static const CArchiveClass kClass;

    // The slot counts of the model current on this thread, or the defaults.
    CCfgMenu();
    CCfgMenu(const CCfgMenu&) = delete;
    // Copies every field but the slot counts, partition by partition.
    CCfgMenu& operator=(const CCfgMenu& other);

    void Reset();
    // Writes nothing when the menu has no unique id.
    void Serialize(CArchive& archive);
    // Reads a menu stored in version 1.
    void LoadVersion1(CArchive& archive);

    std::string GetName() const { return name; }
    std::string GetTopLabel() const { return topLabel; }
    std::string GetBottomLabel() const { return bottomLabel; }
    int SlotCount() const { return static_cast<int>(partitions_.size()); }
    CCfgPartition* Partition(int slot) const;
    int CountPartitionsInUse() const;
    // Partitions in use that carry a unique id: the ones a store writes.
    int CountStoredPartitions() const;
    bool UsesSource(int deviceKey) const;
    bool HasSourceControls() const;
    bool UsesDestination(int deviceKey) const;
    bool HasDestinationControls() const;
    bool UsesRouterDevice(int value) const;
    void ClearDeviceAssignments();

    int word1 = 0;
    int slot = -1;
    int uniqueId = -1;
    int entry15Menu = 15;
    int entry0Menu = -1;
    std::string name;
    std::string description;
    std::string topLabel;
    std::string bottomLabel;
    bool used = false;
    int layout = -1;
    std::string text;
    int workValue = 0;
    int workFlag = 0;
    int word16 = 0;

private:
    void Store(CArchive& archive);
    void Load(CArchive& archive, int version);
    void SerializeFields(CArchive& archive, int version);
    void LoadPartitions(CArchive& archive, int count);
    template <typename Question>
    bool AnyPartition(Question question) const;

    int controlsPerPartition_;
    std::vector<std::unique_ptr<CCfgPartition>> partitions_;
};
