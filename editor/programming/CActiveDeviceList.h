#pragma once

#include "CDeviceRecord.h"

#include <cstdint>
#include <string>
#include <vector>

struct PreConfiguredController;

// A list of live devices: those that answered the discovery broadcast plus
// the pre-defined controllers, or those that the controller's name service
// reports. The entries are kept in a block sized ahead (100 slots, growing
// by 10); only the first Count() are valid. The list has no lock: its owner
// guards the copy it publishes.
class CActiveDeviceList
{
public:
    static constexpr int kInitialSlots = 100;
    static constexpr int kGrowth = 10;

    CActiveDeviceList() { Reset(); }

    void Reset();
    void Assign(const CActiveDeviceList& other);
    void AddDevice(const std::string& name, const std::string& ipAddress, int32_t nodeId, int32_t configPort,
                   int32_t nameServicePort, int32_t type, int32_t tier, int32_t family, int32_t service,
                   const std::string& model, int32_t preDefined);
    void Append(const CDeviceRecord& entry);

    // Same count, and every valid entry of each list has an equal entry
    // (node id aside) somewhere in the other: order does not matter.
    bool IsEqual(const CActiveDeviceList& other) const;
    bool IsDifferent(const CActiveDeviceList& other) const { return !IsEqual(other); }

    void AppendPreDefined();
    void AppendPreDefined(const PreConfiguredController* table, int tableSize);
    void RemovePreDefined();

    int Count() const { return count_; }
    int SlotCount() const { return static_cast<int>(entries_.size()); }
    const CDeviceRecord& At(int index) const { return entries_[static_cast<std::size_t>(index)]; }

    // Texts are empty and numbers -1 for an index outside the list.
    std::string GetName(int index) const;
    std::string GetIpAddress(int index) const;
    std::string GetModel(int index) const;
    int32_t GetConfigPort(int index) const;
    int32_t GetNameServicePort(int index) const;
    int32_t GetNodeId(int index) const;
    int32_t GetFamily(int index) const;
    int32_t GetTypeAt(int index) const;

    // Names are compared without spaces at their ends, case-sensitively.
    int FindByName(const std::string& name) const;
    int FindByNameUnique(const std::string& name) const;
    int FindPreDefinedByName(const std::string& name) const;
    int FindByAddress(const std::string& name, const std::string& ipAddress, int32_t configPort) const;
    int FindPanelByAddress(const std::string& name, const std::string& ipAddress, int32_t configPort,
                           int32_t nodeId) const;
    int FindPanelByAddressAndModel(const std::string& name, const std::string& model, const std::string& ipAddress,
                                   int32_t configPort, int32_t nodeId) const;

    // Look-ups with an out entry reset it first and fill it on success.
    bool GetDeviceByName(const std::string& name, CDeviceRecord& entry) const;
    bool FindDevice(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    bool FindDeviceUnique(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;
    bool FindPreDefined(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) const;

private:
    bool IsValid(int index) const { return index >= 0 && index < count_; }
    int FindPanel(const std::string& name, const std::string* model, const std::string& ipAddress, int32_t configPort,
                  int32_t nodeId) const;
    bool HasEqualEntry(const CDeviceRecord& entry) const;
    bool CopyIfMatches(int index, const std::string& model, int type, bool bothWays, CDeviceRecord& entry) const;

    std::vector<CDeviceRecord> entries_;
    int32_t count_ = 0;
};

// "%s (%u)": how the device trees label KOR and DYM panels with their node id.
std::string FormatNameAndNumber(const std::string& text, unsigned number);
