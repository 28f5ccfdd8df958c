#pragma once

#include <string>
#include <unordered_map>

class CSrcDestDeviceList;

// The used devices of a list by their 8-character name without trailing
// blanks, built once for the thousands of look-ups of a long device
// section; a name several devices share gives the first in list order.
class ZebDeviceNameIndex
{
public:
    explicit ZebDeviceNameIndex(const CSrcDestDeviceList& list);

    // As CSrcDestDeviceList::FindKeyByTrimmedName: -1 when no device has
    // the name.
    int FindKey(const std::string& name) const;

private:
    std::unordered_map<std::string, int> keys_;
};
