/*
 * Sets up the namespaces step by step in the constructor and keeps the text of the first step that
 * failed. Later steps are then skipped, but those already done stay in force for the thread, so a
 * failure can leave it partly moved.
 */
#include "PrivateNetworkNamespace.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{

std::string Failed(const char* step)
{
    return std::string(step) + " failed: " + std::strerror(errno);
}

bool BringLoopbackUp()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // The present flags are read first, so that setting them back adds IFF_UP and keeps the rest.
    // If the read fails, nothing is set.
    bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    close(fd);
    return up;
}

} // namespace

PrivateNetworkNamespace::PrivateNetworkNamespace()
{
    if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0)
        failure_ = Failed("making a private network namespace (needs root)");
    // Mounts made here must not show in the machine's own namespace.
    else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        failure_ = Failed("making the mounts private");
    else if (mount("tmpfs", "/run", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        failure_ = Failed("mounting an empty /run");
    else if (!BringLoopbackUp())
        failure_ = Failed("bringing the loopback interface up");
}
