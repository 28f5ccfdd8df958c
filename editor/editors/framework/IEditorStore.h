#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the editors need of the data store: reading and writing an object's
// data, deleting edit copies, and walking the objects and the catalogue.
// The document installs the open store; tests install a fake.
class IEditorStore
{
public:
    virtual ~IEditorStore() = default;

    // False when the object does not exist or cannot be read.
    virtual bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) = 0;
    // The store's write result (0 on failure).
    virtual int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) = 0;
    // Takes ownership of an edit copy and deletes it without asking.
    virtual void DeleteEditCopy(const std::string& name) = 0;
    // Walk of the store's objects: -1 starts; the result is the position of
    // the object put into name and type, or -1 at the end.
    virtual int GetNextStoreObject(int position, std::string& name, std::string& type) = 0;
    virtual std::vector<std::string> CatalogueDeviceNames() = 0;
    // Removes the objects whose names do not belong to the document.
    virtual void PurgeOrphans() = 0;
};

// The store of the open document; null when none is open.
IEditorStore* TheEditorStore();
// Installs a store (nullptr removes it) and returns the previous one.
IEditorStore* SetEditorStore(IEditorStore* store);
