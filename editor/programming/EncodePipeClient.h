#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The reading end of the local encode socket. A read waits for the next
// whole record; Wake, from any thread, makes a waiting read return.
class EncodePipeClient
{
public:
    EncodePipeClient() = default;
    ~EncodePipeClient();
    EncodePipeClient(const EncodePipeClient&) = delete;
    EncodePipeClient& operator=(const EncodePipeClient&) = delete;

    bool Open(const std::string& path);
    // False at the end: the writer closed, or the client was woken.
    bool Read(std::vector<uint8_t>& record);
    void Wake();
    void Close();

private:
    std::atomic<int> fd_{-1};
};
