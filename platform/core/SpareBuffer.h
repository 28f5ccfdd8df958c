#pragma once

#include <cstddef>
#include <memory>

// One byte buffer kept between the text files that are read and written
// one after another: a new buffer for each costs more than a short file
// (and a large one is handed out by the system page by page again). It is
// never destroyed, so files read or written while the program exits still
// find it.
class SpareBuffer
{
public:
    struct Bytes
    {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
    };

    // The spare when it holds at least size bytes (it is then no longer
    // kept); empty otherwise.
    static Bytes TakeAtLeast(std::size_t size);
    // Keeps the bytes as the spare when they are more than it holds.
    static void Offer(Bytes bytes);
};
