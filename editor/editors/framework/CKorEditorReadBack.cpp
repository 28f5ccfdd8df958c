// A panel's text read back from the panel: stored again in the editor's
// own form, its exclude lists rebuilt from what the text lists.

#include "CKorEditor.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

int CKorEditor::StoreReadBack(const std::string& name)
{
    OpenDevice(name, kReadStoredEntry, false, true);
    RebuildExcludeListsFromText();
    return StoreDevice(name) != 0 ? 1 : 0;
}

void CKorEditor::RebuildExcludeLists(const ListedNames& sourceNames, const ListedNames* destinationNames,
                                     const GroupTest& onPanel)
{
    // Only the lists: the revision the text carried stays.
    std::fill(sourceExcludes.begin(), sourceExcludes.end(), std::string());
    std::fill(destExcludes.begin(), destExcludes.end(), std::string());
    const auto rebuild = [&](const ListedNames& listed, bool destinations)
    {
        if (!listed.Contains("EXCLUDED"))
            return;
        std::unordered_set<std::string_view> names;
        for (std::size_t index = 0; index < listed.Size(); ++index)
            names.insert(listed[index]);
        FillExcludeList(destinations, [&](const CSrcDestDeviceDef& device)
                        { return onPanel(device, destinations) && !names.contains(device.longName); });
    };
    rebuild(sourceNames, false);
    if (destinationNames != nullptr)
        rebuild(*destinationNames, true);
}

// Every used device counts, also where the keys leave gaps: walking the
// keys below the used count would miss the devices above it.
void CKorEditor::FillExcludeList(bool destinations, const std::function<bool(const CSrcDestDeviceDef&)>& excluded)
{
    std::vector<std::string>& rows = destinations ? destExcludes : sourceExcludes;
    const CSrcDestDeviceList& devices = destinations ? Model().Destinations() : Model().Sources();
    std::size_t row = 0;
    for (int key = devices.GetNextUsedKey(-1); key != -1 && row < rows.size(); key = devices.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = devices.GetDeviceByKey(key);
        if (device != nullptr && excluded(*device))
            rows[row++] = device->longName;
    }
}
