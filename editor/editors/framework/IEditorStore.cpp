#include "IEditorStore.h"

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
