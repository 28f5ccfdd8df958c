#pragma once

#include "DSObjectRef.h"

#include <cstdint>
#include <string>
#include <vector>

// The header of a data-store object as stored in its entry N + "m":
// big-endian numbers, zero-terminated texts, three lists of handles. With t,
// n and o the byte lengths of the type, name and owner texts:
//
//   offset          size   field
//   0               4      header entry number
//   4               4      data entry number
//   8               1      kind
//   9               t + 1  type
//   10 + t          n + 1  name
//   11 + t + n      1      owned: 1 owned, 0 not
//   12 + t + n      o + 1  owner (a single zero byte when not owned)
//   13 + t + n + o  4      working entry number, 0xFFFFFFFF when none
//   17 + t + n + o  4      count P of pending links
//   ...             8 * P  pending links: header and data entry numbers
//   ...             4      count U of used-by handles
//   ...             8 * U  used-by handles
//   ...             4      count L of links
//   ...             8 * L  links
//
// Total t + n + o + 29 + 8 * (P + U + L) bytes. A header that shrinks leaves
// the old bytes after it in the entry; the parse never reaches them.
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
