/*
 * Fills one end of a local socket pair and closes it, so the other end yields those bytes and then
 * end of stream.
 */
#include "FuzzStream.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

FuzzStream::FuzzStream(const uint8_t* data, size_t size)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return;
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL, 0) | O_NONBLOCK);
    // Nothing reads yet, so a blocking send would hang once the buffer is full.
    fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL, 0) | O_NONBLOCK);
    while (sent_ < size)
    {
        const ssize_t put = send(ends[1], data + sent_, size - sent_, MSG_NOSIGNAL);
        if (put <= 0)
            break;
        sent_ += static_cast<size_t>(put);
    }
    close(ends[1]);
    receiver_ = ends[0];
}

FuzzStream::~FuzzStream()
{
    if (receiver_ >= 0)
        close(receiver_);
}
