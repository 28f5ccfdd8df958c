/*
 * Fills a posix_spawn attribute object on construction and releases it on destruction, so the
 * object must outlive the spawn call.
 */
#include "SpawnAttributes.h"

#include <signal.h>

SpawnAttributes::SpawnAttributes(bool ownProcessGroup)
{
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes_, &none);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (ownProcessGroup)
    {
        // Group 0 gives the child a group numbered by its own process id.
        posix_spawnattr_setpgroup(&attributes_, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    // posix_spawn ignores a value set above unless its flag is set.
    posix_spawnattr_setflags(&attributes_, flags);
}

SpawnAttributes::~SpawnAttributes()
{
    posix_spawnattr_destroy(&attributes_);
}
