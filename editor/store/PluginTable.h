#pragma once

#include "PluginEditorLib.h"

#include <map>
#include <memory>
#include <string>

// The plug-in libraries loaded so far, by the type text exactly as stored
// (case-sensitive keys); each stays loaded until UnloadAll.
class PluginTable
{
public:
    PluginTable() = default;
    ~PluginTable() { UnloadAll(); }
    PluginTable(const PluginTable&) = delete;
    PluginTable& operator=(const PluginTable&) = delete;

    bool LoadPlugin(const std::string& name);
    bool CallUpdate(const std::string& name, uint8_t** buffer, int32_t* length, const uint8_t* source,
                    int32_t sourceLength);
    void UnloadAll();

private:
    std::map<std::string, std::unique_ptr<PluginEditorLib>> libraries_;
};
