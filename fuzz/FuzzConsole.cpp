/*
 * Redirects stdout inside a static initializer, so repeated calls do the work once; a failed
 * redirection throws.
 */
#include "FuzzConsole.h"

#include <cstdio>
#include <stdexcept>

void FuzzSilenceConsole()
{
    static const bool silenced = []
    {
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            throw std::runtime_error("cannot send the console to /dev/null");
        // The buffer must be set before the reopened stream is first written to.
        return std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16) == 0;
    }();
    (void)silenced;
}
