#pragma once

#include "IEditorStore.h"

#include <string>
#include <vector>

class CQvlDataStore;

// The data store as the editors reach it: the document installs one over
// its open store, so that the device editors read and write devices, drop
// edit copies and walk the store without knowing the document, which
// learns of their changes from the store itself.
class CQvlEditorStore : public IEditorStore
{
public:
    explicit CQvlEditorStore(CQvlDataStore& store) : store_(store) {}
    // The document's names of its logical source and destination device
    // lists, which a new panel is entered into; they live with the document.
    CQvlEditorStore(CQvlDataStore& store, const std::string& sourceListName, const std::string& destListName)
        : store_(store), sourceListName_(&sourceListName), destListName_(&destListName)
    {
    }

    bool ReadDeviceData(const std::string& name, std::vector<uint8_t>& data) override;
    int WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data) override;
    bool Changes(const std::string& name, const std::vector<uint8_t>& data) override;
    void DeleteEditCopy(const std::string& name) override;
    int GetNextStoreObject(int position, std::string& name, std::string& type) override;
    std::vector<std::string> CatalogueDeviceNames() override;
    void PurgeOrphans() override;
    bool HasDevice(const std::string& name) override;
    std::string GetDeviceModel(const std::string& name) override;
    int GetDeviceType(const std::string& name) override;
    int GetDeviceId(const std::string& name) override;
    int AddDeviceOfModel(const std::string& name, const std::string& model, int type, int family) override;
    int AddPanelDevice(const std::string& name, const std::string& model) override;

private:
    CQvlDataStore& store_;
    const std::string* sourceListName_ = nullptr;
    const std::string* destListName_ = nullptr;
};
