/*
 * Keeps the one installed store in an atomic pointer and builds the default device look-up and the
 * edit-copy check on the store's virtual methods.
 */
#include "IEditorStore.h"

#include <algorithm>
#include <atomic>

namespace
{
std::atomic<IEditorStore*> currentStore{nullptr};
}

IEditorStore* TheEditorStore()
{
    return currentStore.load();
}

IEditorStore* SetEditorStore(IEditorStore* store)
{
    return currentStore.exchange(store);
}

bool IEditorStore::HasDevice(const std::string& name)
{
    const std::vector<std::string> names = CatalogueDeviceNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IEditorStore::HoldsEditAlready(const std::string& key, const std::vector<uint8_t>& data)
{
    if (Changes(key, data))
        return false;
    // Reached only when nothing would change, so the copy holds no edit to lose.
    DeleteEditCopy(key);
    return true;
}
