#pragma once

#include <array>
#include <string>

// What the device list needs of the editor that hosts it: its automatic
// numbering, its index table, its pending destination records and the
// commands that keys and double clicks reach.
class IDeviceListHost
{
public:
    virtual ~IDeviceListHost() = default;

    // While set, rows added without an index get one allocated.
    virtual bool AutoNumbering() const = 0;
    virtual void NoteIndexInTable(int index) = 0;
    // A destination's tie pools and attributes follow its new name or index.
    virtual void DestinationRenamed(const std::string& oldName, const std::string& newName) = 0;
    virtual void DestinationIndexChanged(const std::string& name8, int newIndex) = 0;
    // Attribute codes of a destination that is not yet in the model.
    virtual bool FindPendingAttributeCodes(const std::string& name8, std::array<int, 16>& codes) const = 0;

    virtual void EditDevice() = 0;
    virtual void DeleteDevice(int editorId, const std::string& name) = 0;
    virtual void AddDevice(int editorId, const std::string& name) = 0;
    virtual void Replicate(int editorId, const std::string& name) = 0;
};
