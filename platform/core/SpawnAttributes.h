#pragma once

#include <spawn.h>

// Start attributes under which a program begins with every signal
// unblocked and at its default action, whatever its starter blocks or
// handles; when asked, in a process group of its own.
class SpawnAttributes
{
public:
    explicit SpawnAttributes(bool ownProcessGroup = false);
    ~SpawnAttributes();
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};
