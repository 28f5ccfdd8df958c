#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The identity record of one device: name, address, model, family, type,
// node id and configuration port. Every catalogue slot of the data store
// holds one. It also owns the rules that tie a sized ZEB panel's model text
// to its module mask: ZEB-16 to ZEB-256 are all stored as "ZEB-64" plus a
// mask, and ZEB-36/ZEB-72 report their "-2" variants through the mask.
class CQnsData
{
public:
    CQnsData() = default;

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name);
    const std::string& GetIpAddress() const { return ipAddress_; }
    void SetIpAddress(const std::string& ipAddress);
    // The stored model; "ZEB-64" is returned expanded by the module mask.
    std::string GetModel() const;
    void SetModel(const std::string& model);
    uint16_t GetModuleMask() const;
    void SetModuleMask(uint16_t mask);
    int16_t GetType() const { return type_; }
    void SetType(int16_t type) { type_ = type; }
    int16_t GetFamily() const { return family_; }
    void SetFamily(int16_t family) { family_ = family; }
    int32_t GetConfigPort() const { return configPort_; }
    void SetConfigPort(int32_t port) { configPort_ = port; }
    int32_t GetNodeId() const { return nodeId_; }
    uint8_t GetNodeIdLowByte() const { return nodeIdLowByte_; }
    // Stores the node id and its low-byte copy.
    void SetNodeId(int32_t nodeId);
    // Stores the node id alone.
    void SetNodeIdWord(int32_t nodeId) { nodeId_ = nodeId; }

    // Copies the identity of another record; the model goes through its
    // text, so the module mask is rebuilt from it.
    void CopyFrom(const CQnsData& other);

    // Refreshes the record from the live device lists: 1 when the device was
    // found there (address, port, family, type, model and node id taken
    // over), 0 when not (the record stays as it is).
    int UpdateFromActiveList();

    // Display model of "ZEB-64", "ZEB-72" or "ZEB-36" with a module mask;
    // an empty text for any other model.
    static std::string ExpandModel(const std::string& model, uint16_t mask);
    // The model of a received discovery (146-byte) or name-service
    // (154-byte) record, whose module mask is at bytes 144-145.
    static std::string ExpandWireModel(const std::string& model, std::span<const uint8_t> record);

private:
    int32_t nodeId_ = -1;
    int16_t family_ = -1;
    int16_t type_ = -1;
    std::string model_;
    std::string ipAddress_;
    int32_t configPort_ = 0;
    std::string name_;
    uint8_t nodeIdLowByte_ = 0;
    std::array<uint8_t, 2> moduleMask_{}; // big-endian, as on the wire
};

// "Router", "Master Control", ... for a device family.
std::string DeviceFamilyName(int family);
// "Controller", "Panel", ... for a device type.
std::string DeviceTypeName(int type);
