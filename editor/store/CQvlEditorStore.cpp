/*
 * Passes the editors' store calls on to the one CQvlDataStore it refers to, turning byte vectors
 * into character strings or views and back. It holds no device data, so locking and the counting
 * of changes stay with the store. Beyond plain forwarding, it judges whether a write would change
 * anything, collects the catalogue's names, and adds devices in several store calls.
 */
#include "CQvlEditorStore.h"

#include "CQvlDataStore.h"
#include "CVarcEditor.h"

#include <string_view>

namespace
{
constexpr int kPanelType = 4;
constexpr int kRouterFamily = 1;
} // namespace

bool CQvlEditorStore::ReadDeviceData(const std::string& name, std::vector<uint8_t>& data)
{
    std::string bytes;
    // A result of 1 can come with no bytes, when the object exists but cannot be read: the caller
    // then gets true and an empty vector. On false the caller's vector keeps its old content.
    if (store_.ReadDeviceData(name, bytes) != 1)
        return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
}

int CQvlEditorStore::WriteDeviceData(const std::string& name, const std::vector<uint8_t>& data)
{
    return store_.WriteDeviceData(name, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// Opening a device and leaving it untouched changes nothing: its editor
// writes back what was stored, or parks an edit copy equal to the saved
// device.
bool CQvlEditorStore::Changes(const std::string& name, const std::vector<uint8_t>& data)
{
    // An edit copy is compared with its device's data, not with its own. If no catalogued device
    // has the key, the name comes back empty and the answer is true, as it is for a device without
    // a store object.
    const std::string compared = CVarcEditor::IsStoreKey(name) ? store_.DeviceOfEditCopy(name) : name;
    std::string stored;
    if (compared.empty() || store_.ReadDeviceData(compared, stored) != 1)
        return true;
    return CQvlDataStore::WriteChanges(stored,
                                       std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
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

bool CQvlEditorStore::HasDevice(const std::string& name)
{
    return store_.FindDevice(name) >= 0;
}

std::string CQvlEditorStore::GetDeviceModel(const std::string& name)
{
    return store_.GetDeviceModel(name);
}

int CQvlEditorStore::GetDeviceType(const std::string& name)
{
    return store_.GetDeviceType(name);
}

int CQvlEditorStore::GetDeviceId(const std::string& name)
{
    return store_.GetDeviceId(name);
}

int CQvlEditorStore::AddDeviceOfModel(const std::string& name, const std::string& model, int type, int family)
{
    const int added = store_.AddDevice(name, model);
    if (added != 2)
    {
        store_.SetDeviceType(name, type);
        store_.SetDeviceFamily(name, family);
        store_.SetDeviceModel(name, model);
    }
    return added;
}

int CQvlEditorStore::AddPanelDevice(const std::string& name, const std::string& model)
{
    if (store_.AddDeviceByFields(name, kPanelType, kRouterFamily, model) == 0)
        return 0;
    // The device has been added by now, so a 0 from here on does not mean that the catalogue is
    // unchanged.
    if (sourceListName_ == nullptr || destListName_ == nullptr)
        return 0;
    store_.UpdateLogicalListObject(*sourceListName_, name);
    return store_.UpdateLogicalListObject(*destListName_, name);
}
