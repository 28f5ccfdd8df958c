#include "ZebDeviceNameIndex.h"

#include "CSrcDestDeviceList.h"

#include <algorithm>

namespace
{
std::string_view WithoutTrailingBlanks(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}
} // namespace

ZebDeviceNameIndex::ZebDeviceNameIndex(const CSrcDestDeviceList& list)
{
    keys_.reserve(static_cast<std::size_t>(list.GetUsedCount()));
    for (int slot = list.GetNextUsedSlot(-1); slot != -1; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        keys_.emplace_back(WithoutTrailingBlanks(device->longName), device->key);
    }
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int ZebDeviceNameIndex::FindKey(const std::string& name) const
{
    const std::string_view wanted = WithoutTrailingBlanks(name);
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), wanted,
                                        [](const auto& entry, std::string_view value) { return entry.first < value; });
    return found != keys_.end() && found->first == wanted ? found->second : -1;
}
