#include "CCfgBaseEditor.h"

#include "CQvlDataStore.h"

int CCfgBaseEditor::ReadObject(CQvlDataStore& store, const std::string& name)
{
    return store.ReadDeviceData(name, bytes_);
}

int CCfgBaseEditor::WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type) const
{
    store.CreateStoreObject(name, type);
    return store.WriteDeviceData(name, bytes_);
}
