/*
 * Finds, for a fixed list of group names, the devices that list under each. The constructor does
 * the work: IndexNames hashes the names, Gather walks the devices and notes a run in devices_ for
 * each stretch under a wanted name, and PlaceRuns makes one range per distinct name out of the
 * runs. Of only reads those ranges, and its spans point into devices_, so they must not outlive
 * this object. distinct_ views the caller's strings, which are read during construction only.
 */
#include "DevicesByGroupName.h"

#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CPanelLineReader.h"
#include "CSrcDestDeviceList.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

DevicesByGroupName::DevicesByGroupName(const CJR4Editor& model, const CSrcDestDeviceList& devices,
                                       const std::vector<std::string>& groups, std::size_t most)
{
    // The index comes first: Gather looks names up through FindName, which needs buckets_ to have
    // at least one bucket.
    IndexNames(groups);
    PlaceRuns(Gather(model, devices, most), most);
}

DevicesByGroupName::Devices DevicesByGroupName::Of(std::size_t asked) const
{
    // A name asked for twice has one distinct place, so both places give the same devices. The
    // place is not checked and must be below the number of names asked for.
    const std::size_t name = distinctOfAsked_[asked];
    return Devices(devices_.data() + begin_[name], devices_.data() + end_[name]);
}

std::string DevicesByGroupName::UngroupedName(const std::string& name)
{
    std::string stripped = name;
    CConfNameFormatter().StripNumberSuffix(stripped);
    return CPanelLineReader::Trim(stripped);
}

namespace
{

// A group name's hash from its length and first eight bytes, which tell
// the names of 8-character groups apart; names that share them only probe
// further.
std::size_t GroupNameHash(std::string_view name)
{
    // Starts at zero so that a name shorter than eight bytes leaves the rest of the word defined.
    std::uint64_t word = 0;
    std::memcpy(&word, name.data(), std::min(name.size(), sizeof word));
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ULL;
    // The high half of the product is kept because its low bits depend on the first bytes alone,
    // and the bucket mask uses the low bits of the result.
    return static_cast<std::size_t>(((word ^ name.size()) * kMix) >> 32);
}

} // namespace

void DevicesByGroupName::IndexNames(const std::vector<std::string>& groups)
{
    // A power of two lets a mask replace the remainder, and more than twice as many buckets as
    // names leaves empty ones to end each probe. Three names get 8 buckets; no names get one empty
    // bucket.
    buckets_.assign(std::bit_ceil(2 * groups.size() + 1), 0);
    distinctOfAsked_.reserve(groups.size());
    for (const std::string& group : groups)
    {
        std::size_t name = FindName(group);
        if (name == std::string_view::npos)
        {
            name = distinct_.size();
            distinct_.push_back(group);
            const std::size_t mask = buckets_.size() - 1;
            std::size_t at = GroupNameHash(group) & mask;
            while (buckets_[at] != 0)
                at = (at + 1) & mask;
            buckets_[at] = static_cast<std::uint32_t>(name + 1);
        }
        distinctOfAsked_.push_back(name);
    }
    begin_.assign(distinct_.size(), 0);
    end_.assign(distinct_.size(), 0);
}

std::size_t DevicesByGroupName::FindName(std::string_view name) const
{
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t at = GroupNameHash(name) & mask; buckets_[at] != 0; at = (at + 1) & mask)
    {
        const std::size_t found = buckets_[at] - 1;
        if (distinct_[found] == name)
            return found;
    }
    return std::string_view::npos;
}

std::vector<DevicesByGroupName::Run> DevicesByGroupName::Gather(const CJR4Editor& model,
                                                                const CSrcDestDeviceList& devices, std::size_t most)
{
    const CGroupNameTable& table = model.Groups().Table(CJR4GroupTables::kGroupTable);
    std::vector<Run> runs;
    const auto used = static_cast<std::size_t>(devices.GetUsedCount());
    // A starting size only: 300 used devices, 5 names and a most of 10 reserve 50. Testing most
    // against used first keeps the default SIZE_MAX out of the multiplication.
    devices_.reserve(most >= used ? used : std::min(used, distinct_.size() * most));
    const auto take = [&](std::string_view name, std::span<const CSrcDestDeviceList::KeyWalkStep> steps)
    {
        const std::size_t found = FindName(name);
        if (found == std::string_view::npos)
            return;
        const std::size_t begin = devices_.size();
        // This caps a single run. A name met in several runs can still exceed most here, and
        // PlaceRuns cuts it.
        const std::size_t count = std::min(steps.size(), most);
        for (std::size_t step = 0; step < count; ++step)
            devices_.push_back(&devices.DeviceOf(steps[step]));
        runs.push_back({found, begin, devices_.size()});
    };
    devices.ForEachGroupOfKeyWalk(
        [&](int group, std::span<const CSrcDestDeviceList::KeyWalkStep> steps)
        {
            const GroupName* named = group != -1 ? table.FindById(group) : nullptr;
            if (named != nullptr)
                return take(named->name, steps);
            // Devices without a named group may differ in name, so each is looked up alone and
            // makes a run of its own.
            for (std::size_t step = 0; step < steps.size(); ++step)
            {
                const std::string& name = devices.DeviceOf(steps[step]).longName;
                take(group == -1 ? UngroupedName(name) : name, steps.subspan(step, 1));
            }
        });
    return runs;
}

void DevicesByGroupName::PlaceRuns(const std::vector<Run>& runs, std::size_t most)
{
    std::vector<std::size_t> runCount(distinct_.size(), 0);
    for (const Run& run : runs)
    {
        // The first run serves as the range where it lies, so a name with one run needs no
        // copying. A name with no run keeps 0 to 0, an empty range.
        if (runCount[run.name]++ == 0)
        {
            begin_[run.name] = run.begin;
            end_[run.name] = run.end;
        }
    }
    for (std::size_t name = 0; name < distinct_.size(); ++name)
    {
        if (runCount[name] < 2)
            continue;
        // The copies go behind all runs, whose places are indexes and so stay valid when devices_
        // grows.
        const std::size_t begin = devices_.size();
        for (const Run& run : runs)
        {
            for (std::size_t at = run.begin; run.name == name && at < run.end; ++at)
                devices_.push_back(devices_[at]);
        }
        std::sort(devices_.begin() + static_cast<std::ptrdiff_t>(begin), devices_.end(), std::less<>());
        begin_[name] = begin;
        // Cut after the sort: runs of 2 and 3 devices with a most of 3 copy five and show the
        // first three.
        end_[name] = begin + std::min(devices_.size() - begin, most);
    }
}
