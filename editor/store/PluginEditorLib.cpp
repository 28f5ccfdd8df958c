/*
 * Opens a plug-in library, finds its two entry points and passes it the host's allocation
 * functions before any update. Load leaves both pointers set or everything closed, and Update
 * refuses to run without its pointer.
 */
#include "PluginEditorLib.h"

#include "HostAllocator.h"
#include "PathMapping.h"
#include "ProgramFolder.h"

bool PluginEditorLib::IsAcceptableName(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name)
    {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // With no dots or slashes a name cannot leave the program's folder: "zeb72_2" passes,
        // "../x" does not.
        if (!letter && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

bool PluginEditorLib::Load(const std::string& name)
{
    // An open library stays whatever name is passed; Unload must come first to change it.
    if (IsLoaded())
        return true;
    if (!IsAcceptableName(name) || !library_.Open(ResolvePath(ProgramFolder::Path() + "/" + name + ".so")))
        return false;
    initialize_ = reinterpret_cast<EDInitializeFunction>(library_.Symbol(kEDInitializeName));
    update_ = reinterpret_cast<EDUpdateRepresentationFunction>(library_.Symbol(kEDUpdateRepresentationName));
    if (initialize_ == nullptr || update_ == nullptr)
    {
        Unload();
        return false;
    }
    initialize_(HostAlloc, HostFree);
    return true;
}

void PluginEditorLib::Unload()
{
    library_.Close();
    initialize_ = nullptr;
    update_ = nullptr;
}

bool PluginEditorLib::Update(uint8_t** buffer, int32_t* length, const uint8_t* source, int32_t sourceLength)
{
    if (update_ == nullptr)
        return false;
    int32_t copy = *length;
    int32_t result = update_(buffer, &copy, source, sourceLength);
    *length = copy;
    return result != 0;
}
