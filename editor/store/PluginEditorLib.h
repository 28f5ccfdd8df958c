#pragma once

#include "EditorPluginAbi.h"
#include "SharedLibrary.h"

#include <cstdint>
#include <string>

// One loaded editor plug-in library: "<name>.so" in the program's folder.
class PluginEditorLib
{
public:
    // True at once when loaded. A name that is not letters, digits and "_"
    // is refused like a missing library, so stored data never picks a path.
    bool Load(const std::string& name);
    void Unload();
    bool IsLoaded() const { return library_.IsOpen(); }
    // The plug-in's update; `length` receives the new length.
    bool Update(uint8_t** buffer, int32_t* length, const uint8_t* source, int32_t sourceLength);

    static bool IsAcceptableName(const std::string& name);

private:
    SharedLibrary library_;
    EDInitializeFunction initialize_ = nullptr;
    EDUpdateRepresentationFunction update_ = nullptr;
};
