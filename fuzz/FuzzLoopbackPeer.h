#pragma once

#include <cstddef>
#include <cstdint>

// A peer on 127.0.0.1 for the code under test to connect to, as it connects
// to a controller: one listening socket per process; each input is sent
// over the connection the code made, which is then closed.
class FuzzLoopbackPeer
{
public:
    // The listener's port.
    static int Port();
    // Accepts the waiting connection, sends the bytes and closes it; false
    // when no connection came within a second.
    static bool SendAndClose(const uint8_t* data, size_t size);
};
