/*
 * Puts its own pwrite and ftruncate before the C library's, passes the call on and then reports it
 * to Counted. There the process is killed at the chosen call or paused until the parent answers.
 */
#include "WriteCallHook.h"

#include <csignal>
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{

uint64_t killAfter = 0; // 0: no kill
uint64_t written = 0;
int reportTo = -1;
int resumeFrom = -1;

template <typename Function>
Function NextDefinition(const char* name)
{
    // RTLD_NEXT skips the definitions in this program; a plain call by name would come back to
    // them without end.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void WriteCallHook::KillAfter(uint64_t writes)
{
    // Counting restarts with each arming, so earlier writes do not matter.
    written = 0;
    killAfter = writes;
}

void WriteCallHook::PauseAfterEach(int report, int resume)
{
    reportTo = report;
    resumeFrom = resume;
}

void WriteCallHook::Counted()
{
    // Runs after the real call, so the N-th change is already in the file. Failed calls count too.
    if (killAfter > 0 && ++written == killAfter)
        ::kill(::getpid(), SIGKILL);
    char byte = 'W';
    // Uses write, not pwrite, so the report does not count itself.
    if (reportTo >= 0 && (::write(reportTo, &byte, 1) != 1 || ::read(resumeFrom, &byte, 1) != 1))
        ::_exit(120); // the parent is gone
}

// These definitions stand before the C library's for the whole process,
// the record store's libraries included.
extern "C" ssize_t pwrite(int fd, const void* data, size_t count, off_t offset)
{
    using Pwrite = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto realPwrite = NextDefinition<Pwrite>("pwrite");
    ssize_t result = realPwrite(fd, data, count, offset);
    WriteCallHook::Counted();
    return result;
}

extern "C" int ftruncate(int fd, off_t length) noexcept
{
    using Ftruncate = int (*)(int, off_t);
    static const auto realFtruncate = NextDefinition<Ftruncate>("ftruncate");
    int result = realFtruncate(fd, length);
    WriteCallHook::Counted();
    return result;
}
