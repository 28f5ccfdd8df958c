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
    // Whether writing the data under the name would change what the
    // installation holds; for an edit copy, what its device holds. A store
    // that cannot tell counts every write as a change.
    virtual bool Changes(const std::string&, const std::vector<uint8_t>&) { return true; }
    // Takes ownership of an edit copy and deletes it without asking.
    virtual void DeleteEditCopy(const std::string& name) = 0;
    // Whether the device of the edit-copy key holds the edit already: then
    // the edit needs no copy, and one parked earlier goes, so that leaving
    // a device only looked at writes nothing to the store.
    bool HoldsEditAlready(const std::string& key, const std::vector<uint8_t>& data);
    // Walk of the store's objects: -1 starts; the result is the position of
    // the object put into name and type, or -1 at the end.
    virtual int GetNextStoreObject(int position, std::string& name, std::string& type) = 0;
    virtual std::vector<std::string> CatalogueDeviceNames() = 0;
    // Removes the objects whose names do not belong to the document.
    virtual void PurgeOrphans() = 0;

    // Catalogue look-ups of the panel editors; a store without a catalogue
    // knows no device.
    virtual bool HasDevice(const std::string& name);
    virtual std::string GetDeviceModel(const std::string&) { return std::string(); }
    virtual int GetDeviceType(const std::string&) { return -1; }
    // The catalogue's id of the device; -1 when it has none.
    virtual int GetDeviceId(const std::string&) { return -1; }
    // Catalogues a device of the model (type and family given) with its store
    // object: 2 when the name was catalogued already, 0 on failure.
    virtual int AddDeviceOfModel(const std::string&, const std::string&, int, int) { return 0; }
    // Catalogues a new panel and enters it into the document's logical
    // source and destination device lists; 0 when the store refused it.
    virtual int AddPanelDevice(const std::string&, const std::string&) { return 0; }
};

// The store of the open document; null when none is open.
IEditorStore* TheEditorStore();
// Installs a store (nullptr removes it) and returns the previous one.
IEditorStore* SetEditorStore(IEditorStore* store);
