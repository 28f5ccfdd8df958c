#include "OpenCallHook.h"

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>

namespace
{

std::mutex openHookLock;
std::string failingPath;
int failingError = 0;

std::string NormalOpenPath(const std::filesystem::path& path)
{
    return path.lexically_normal().string();
}

mode_t ModeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

void OpenCallHook::FailOpensOf(const std::filesystem::path& file, int error)
{
    std::lock_guard<std::mutex> lock(openHookLock);
    failingPath = NormalOpenPath(file);
    failingError = error;
}

void OpenCallHook::Disarm()
{
    std::lock_guard<std::mutex> lock(openHookLock);
    failingPath.clear();
    failingError = 0;
}

int OpenCallHook::ErrorFor(const char* path)
{
    std::lock_guard<std::mutex> lock(openHookLock);
    return failingError != 0 && path != nullptr && NormalOpenPath(path) == failingPath ? failingError : 0;
}

// This definition stands before the C library's for the whole process, the
// editor's libraries and the standard library's file copy included (on
// 64-bit systems their opens call this name).
extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    if (const int error = OpenCallHook::ErrorFor(path))
    {
        errno = error;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    return real(path, flags, mode);
}
