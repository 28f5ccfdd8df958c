#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Two growable lists of 32-bit values filled in parallel: socket handles and
// the peers' IPv4 addresses (network order).
class ByteBufferPair
{
public:
    void InitLarge() { Init(256); }
    void Append(uint32_t handle, uint32_t address);
    void Clear();

    size_t Count() const { return handles_.size(); }
    uint32_t Handle(size_t i) const { return handles_[i]; }
    uint32_t Address(size_t i) const { return addresses_[i]; }

private:
    void Init(size_t bytesPerArray);

    std::vector<uint32_t> handles_;
    std::vector<uint32_t> addresses_;
};
