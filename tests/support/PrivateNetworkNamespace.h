#pragma once

#include <string>

// Moves the calling thread, and every thread and program it starts from
// then on, into a network namespace of its own in which only the loopback
// interface is up, and into a mount namespace whose /run is an empty
// folder. Servers that a test starts there (port mapper, NFS server) can
// use their fixed ports and files without meeting this machine's, and
// reach no network. The rest of the process stays there. Needs root.
class PrivateNetworkNamespace
{
public:
    PrivateNetworkNamespace();

    bool Entered() const { return failure_.empty(); }
    // Why the namespace could not be made, for the test's skip reason.
    const std::string& Failure() const { return failure_; }

private:
    std::string failure_;
};
