#pragma once

#include "IEditorStore.h"

class CQvlDataStore;

// The data store as the editors reach it: the document installs one over
// its open store, so that the device editors read and write devices, drop
// edit copies and walk the store without knowing the document.
class CQvlEditorStore : public IEditorStore
{
public:
    explicit CQvlEditorStore(CQvlDataStore& store) : store_(store) {}

    bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) override;
    int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) override;
    void DeleteEditCopy(const std::string& name) override;
    int GetNextStoreObject(int position, std::string& name, std::string& type) override;
    std::vector<std::string> CatalogueDeviceNames() override;
    void PurgeOrphans() override;

private:
    CQvlDataStore& store_;
};
