#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CJR4Editor;
class CSrcDestDeviceDef;
class CSrcDestDeviceList;

// The used devices of one side in key order, under the 8-character group
// name each lists under, for the group names asked for only and at most the
// first most of each. A device lists under its group's name; under its
// name without the trailing number when it has no group; under its own
// name when the group table does not name its group. Each group of the
// installation is looked up once, by its number, and only the records of
// the devices picked are read.
class DevicesByGroupName
{
public:
    using Devices = std::span<const CSrcDestDeviceDef* const>;

    DevicesByGroupName(const CJR4Editor& model, const CSrcDestDeviceList& devices,
                       const std::vector<std::string>& groups, std::size_t most = SIZE_MAX);

    // The devices of the name at that place of the names asked for.
    Devices Of(std::size_t asked) const;

    // The name a device without a group lists under.
    static std::string UngroupedName(const std::string& name);

private:
    // Devices taken from the walk for one name: where they lie in devices_.
    struct Run
    {
        std::size_t name;
        std::size_t begin;
        std::size_t end;
    };

    void IndexNames(const std::vector<std::string>& groups);
    // The place of the name among the distinct names asked for; npos when
    // not asked for.
    std::size_t FindName(std::string_view name) const;
    // The runs of the walk's devices that list under a name asked for.
    std::vector<Run> Gather(const CJR4Editor& model, const CSrcDestDeviceList& devices, std::size_t most);
    // Each name gets its run; a name met in more than one run gets their
    // devices copied together in walk order, which is that of the records.
    void PlaceRuns(const std::vector<Run>& runs, std::size_t most);

    // Per name asked for, its place among the distinct names.
    std::vector<std::size_t> distinctOfAsked_;
    std::vector<std::string_view> distinct_;
    // Open addressing over the distinct names: each bucket holds a place
    // in distinct_ plus one, 0 when empty.
    std::vector<std::uint32_t> buckets_;
    std::vector<const CSrcDestDeviceDef*> devices_;
    // Per distinct name, where its devices lie in devices_.
    std::vector<std::size_t> begin_;
    std::vector<std::size_t> end_;
};
