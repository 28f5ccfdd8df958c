#pragma once

#include "DSObjectRef.h"

#include <cstdint>
#include <string>
#include <vector>

// The header of a data-store object as stored in its entry N + "m":
// big-endian numbers, zero-terminated texts, three lists of handles.
struct DSObjectHeader : DSObjectRef
{
    int owned = 0;
    std::string owner;
    int32_t workingEntry = -1;
    std::vector<DSHandle> pendingLinks;
    std::vector<DSHandle> usedBy;
    std::vector<DSHandle> links;

    std::vector<uint8_t> Encode() const;
    // False when a field runs past the end of the bytes.
    bool Decode(const std::vector<uint8_t>& bytes);

    bool IsOwnedBy(const std::string& who) const;
    // Removes every occurrence; true when one was removed.
    static bool RemoveAll(std::vector<DSHandle>& list, const DSHandle& handle);
    // Appends when absent; true when appended.
    static bool AddOnce(std::vector<DSHandle>& list, const DSHandle& handle);
    static bool Contains(const std::vector<DSHandle>& list, const DSHandle& handle);
};
