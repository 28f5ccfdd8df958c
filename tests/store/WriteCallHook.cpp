#include "WriteCallHook.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

extern "C"
{
    ssize_t __real_pwrite(int fd, const void* data, size_t count, off_t offset);
    int __real_ftruncate(int fd, off_t length);
    ssize_t __wrap_pwrite(int fd, const void* data, size_t count, off_t offset);
    int __wrap_ftruncate(int fd, off_t length);
}

namespace
{

uint64_t killAfter = 0; // 0: no kill
uint64_t written = 0;
int reportTo = -1;
int resumeFrom = -1;

} // namespace

void WriteCallHook::KillAfter(uint64_t writes)
{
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
    if (killAfter > 0 && ++written == killAfter)
        ::kill(::getpid(), SIGKILL);
    char byte = 'W';
    if (reportTo >= 0 && (::write(reportTo, &byte, 1) != 1 || ::read(resumeFrom, &byte, 1) != 1))
        ::_exit(120); // the parent is gone
}

ssize_t __wrap_pwrite(int fd, const void* data, size_t count, off_t offset)
{
    ssize_t result = __real_pwrite(fd, data, count, offset);
    WriteCallHook::Counted();
    return result;
}

int __wrap_ftruncate(int fd, off_t length)
{
    int result = __real_ftruncate(fd, length);
    WriteCallHook::Counted();
    return result;
}
