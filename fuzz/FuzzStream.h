#pragma once

#include <cstddef>
#include <cstdint>

// The input as the bytes a peer sent over a connection and then closed:
// the receiver reads them from a non-blocking local socket, so that the
// code under test runs its own receive steps (headers, bodies, discards,
// the close) unchanged. As much of the input as the socket buffers take is
// sent; the harnesses keep their inputs far smaller.
class FuzzStream
{
public:
    FuzzStream(const uint8_t* data, size_t size);
    ~FuzzStream();
    FuzzStream(const FuzzStream&) = delete;
    FuzzStream& operator=(const FuzzStream&) = delete;

    // The receiving socket; -1 when none could be made.
    int Socket() const { return receiver_; }
    // Receive steps enough to see every byte and the close: a receiver step
    // takes at least one byte, or starts a message, or ends.
    size_t StepLimit() const { return 2 * sent_ + 8; }

private:
    int receiver_ = -1;
    size_t sent_ = 0;
};
