/*
 * Connects to a local sequenced-packet socket and hands out one message per read. The descriptor
 * is atomic because Wake may run on another thread while Read waits in recv.
 */
#include "EncodePipeClient.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

EncodePipeClient::~EncodePipeClient()
{
    Close();
}

bool EncodePipeClient::Open(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return true;
    Close();
    return false;
}

bool EncodePipeClient::Read(std::vector<uint8_t>& record)
{
    uint8_t buffer[2048];
    while (fd_ >= 0)
    {
        const ssize_t count = recv(fd_, buffer, sizeof buffer, 0);
        if (count > 0)
        {
            record.assign(buffer, buffer + count);
            return true;
        }
        // A signal restarts the wait; a count of 0 or another error ends it.
        if (count == 0 || errno != EINTR)
            return false;
    }
    return false;
}

void EncodePipeClient::Wake()
{
    // Shutting down makes a waiting recv return while the descriptor stays open for Close.
    if (fd_ >= 0)
        shutdown(fd_, SHUT_RDWR);
}

void EncodePipeClient::Close()
{
    // The exchange hands the descriptor to one caller, so a second Close does nothing.
    const int fd = fd_.exchange(-1);
    if (fd >= 0)
        close(fd);
}
