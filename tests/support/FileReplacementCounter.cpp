/*
 * Defines a rename that passes each call on to the C library's and reports the successful ones to
 * the counter registered in counting. Paths are compared as text after lexical normalising:
 * "a/./b" equals "a/b", but a relative path does not match the absolute path of the same file.
 */
#include "FileReplacementCounter.h"

#include <dlfcn.h>

#include <stdexcept>

namespace
{

std::atomic<FileReplacementCounter*> counting{nullptr};

std::string Normal(const std::filesystem::path& path)
{
    return path.lexically_normal().string();
}

} // namespace

FileReplacementCounter::FileReplacementCounter(const std::filesystem::path& file) : file_(Normal(file))
{
    // A failed exchange throws and leaves the first counter registered; the destructor of the
    // refused one does not run, so it cannot clear the pointer.
    FileReplacementCounter* none = nullptr;
    if (!counting.compare_exchange_strong(none, this))
        throw std::logic_error("another counter counts");
}

FileReplacementCounter::~FileReplacementCounter()
{
    counting = nullptr;
}

void FileReplacementCounter::Renamed(const char* to)
{
    FileReplacementCounter* counter = counting.load();
    if (counter != nullptr && Normal(to) == counter->file_)
        ++counter->count_;
}

// This definition stands before the C library's for the whole process.
extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT searches the libraries after this one; a plain call to rename would come back here
    // without end.
    static const auto realRename = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const int result = realRename(from, to);
    if (result == 0)
        FileReplacementCounter::Renamed(to);
    return result;
}
