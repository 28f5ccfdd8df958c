#pragma once

#include <bitset>

// Marks which device keys 0-3071 a device list has handed out. Keys
// outside that range are never marked.
class CIndexAllocator
{
public:
    static constexpr int kKeyCount = 3072;

    void Reserve(int key);
    void Release(int key);
    void ReleaseAll() { marks_.reset(); }
    bool IsReserved(int key) const;

private:
    static bool IsMarkable(int key) { return key >= 0 && key < kKeyCount; }

    std::bitset<kKeyCount> marks_;
};
