/*
 * Loads each library once and routes updates to it by name. CallUpdate never loads, so LoadPlugin
 * must have succeeded for that name first.
 */
#include "PluginTable.h"

bool PluginTable::LoadPlugin(const std::string& name)
{
    if (name.empty())
        return false;
    if (libraries_.count(name) > 0)
        return true;
    auto library = std::make_unique<PluginEditorLib>();
    if (!library->Load(name))
        return false;
    // Only a loaded library enters the map, so a name that failed is tried again next time.
    libraries_.emplace(name, std::move(library));
    return true;
}

bool PluginTable::CallUpdate(const std::string& name, uint8_t** buffer, int32_t* length, const uint8_t* source,
                             int32_t sourceLength)
{
    auto found = name.empty() ? libraries_.end() : libraries_.find(name);
    return found != libraries_.end() && found->second->Update(buffer, length, source, sourceLength);
}

void PluginTable::UnloadAll()
{
    for (auto& [name, library] : libraries_)
        library->Unload();
    libraries_.clear();
}
