#include "CQvlEditorStore.h"

#include "CQvlDataStore.h"

#include <string_view>

bool CQvlEditorStore::ReadDeviceData(const std::string& name, std::vector<uint8_t>& data)
{
    std::string bytes;
    if (store_.ReadDeviceData(name, bytes) != 1)
        return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
}

int CQvlEditorStore::WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data)
{
    return store_.WriteDeviceData(name, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void CQvlEditorStore::DeleteEditCopy(const std::string& name)
{
    store_.DeleteDeviceNoPrompt(name);
}

int CQvlEditorStore::GetNextStoreObject(int position, std::string& name, std::string& type)
{
    return store_.GetNextStoreObject(position, name, type);
}

std::vector<std::string> CQvlEditorStore::CatalogueDeviceNames()
{
    std::vector<std::string> names;
    std::string name;
    for (int index = store_.GetNextDevice(-1, name); index >= 0; index = store_.GetNextDevice(index, name))
        names.push_back(name);
    return names;
}

void CQvlEditorStore::PurgeOrphans()
{
    store_.PurgeOrphans();
}
