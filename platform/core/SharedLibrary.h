#pragma once

#include <string>

// A shared library loaded by absolute path (never through the loader's
// search list) and its exported symbols looked up by name.
class SharedLibrary
{
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // False for a path that is not absolute or a library that does not load.
    bool Open(const std::string& absolutePath);
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    // Null when the library is closed or does not export the name.
    void* Symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};
