/*
 * Owns at most one dlopen handle and closes it on destruction, so symbols must not be used after
 * that.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::~SharedLibrary()
{
    Close();
}

bool SharedLibrary::Open(const std::string& absolutePath)
{
    // The old library goes first, so a failed Open leaves none open.
    Close();
    if (absolutePath.empty() || absolutePath.front() != '/')
        return false;
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    handle_ = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void SharedLibrary::Close()
{
    if (handle_ != nullptr)
        ::dlclose(handle_);
    handle_ = nullptr;
}

void* SharedLibrary::Symbol(const char* name) const
{
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}
