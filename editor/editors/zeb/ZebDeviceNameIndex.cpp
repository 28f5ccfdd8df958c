#include "ZebDeviceNameIndex.h"

#include "CSrcDestDeviceList.h"

namespace
{
std::string WithoutTrailingBlanks(const std::string& name)
{
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}
} // namespace

ZebDeviceNameIndex::ZebDeviceNameIndex(const CSrcDestDeviceList& list)
{
    keys_.reserve(static_cast<std::size_t>(list.GetUsedCount()));
    for (int slot = list.GetNextUsedSlot(-1); slot != -1; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        keys_.emplace(WithoutTrailingBlanks(device->longName), device->key);
    }
}

int ZebDeviceNameIndex::FindKey(const std::string& name) const
{
    const auto found = keys_.find(WithoutTrailingBlanks(name));
    return found != keys_.end() ? found->second : -1;
}
