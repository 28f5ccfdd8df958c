/*
 * Answers live device look-ups from two vectors that a test fills, one for discovered devices and
 * one for the name service. The constructor installs the lists and the destructor restores the
 * previous ones, so nested instances must end in reverse order. The look-ups copy the entry they
 * find to the caller and leave the caller's record untouched when they return false.
 */
#pragma once

#include "ILiveDeviceLists.h"

#include <algorithm>
#include <vector>

// Fixed live device lists for tests: installs itself for its lifetime.
// Look-ups match name, model and type exactly; a "unique" look-up fails
// when the name occurs twice in its list.
class FixedLiveDeviceLists : public ILiveDeviceLists
{
public:
    // previous_ is declared last, so both vectors exist before the object can be asked anything.
    FixedLiveDeviceLists() : previous_(SetLiveDeviceLists(this)) {}
    ~FixedLiveDeviceLists() override { SetLiveDeviceLists(previous_); }
    FixedLiveDeviceLists(const FixedLiveDeviceLists&) = delete;
    FixedLiveDeviceLists& operator=(const FixedLiveDeviceLists&) = delete;

    static CDeviceRecord Entry(const std::string& name, const std::string& model, int type, int family,
                               const std::string& ipAddress, int configPort, int nodeId, int preDefined = 0)
    {
        CDeviceRecord entry;
        entry.name = name;
        entry.model = model;
        entry.type = type;
        entry.family = family;
        entry.ipAddress = ipAddress;
        entry.configPort = configPort;
        entry.nodeId = nodeId;
        entry.preDefined = preDefined;
        return entry;
    }

    // Entries count only with preDefined equal to 1. Of several that match, the first in the
    // vector wins; unlike the unique look-ups, a repeated name is no reason to fail.
    bool FindPreDefined(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) override
    {
        for (const CDeviceRecord& candidate : discovered)
        {
            if (candidate.preDefined == 1 && Matches(candidate, name, model, type))
            {
                entry = candidate;
                return true;
            }
        }
        return false;
    }
    bool FindDiscoveredUnique(const std::string& name, const std::string& model, int type,
                              CDeviceRecord& entry) override
    {
        return FindUnique(discovered, name, model, type, entry);
    }
    bool FindNameServiceUnique(const std::string& name, const std::string& model, int type,
                               CDeviceRecord& entry) override
    {
        return FindUnique(nameService, name, model, type, entry);
    }
    bool StoreHoldsController() override { return storeHoldsController; }

    std::vector<CDeviceRecord> discovered;
    std::vector<CDeviceRecord> nameService;
    bool storeHoldsController = false;

private:
    static bool Matches(const CDeviceRecord& candidate, const std::string& name, const std::string& model, int type)
    {
        return candidate.name == name && candidate.model == model && candidate.type == type;
    }
    static bool FindUnique(const std::vector<CDeviceRecord>& list, const std::string& name, const std::string& model,
                           int type, CDeviceRecord& entry)
    {
        // Names are counted without regard to model or type. Two entries named "A" with models "X"
        // and "Y" make a look-up of "A" with model "X" fail, although just one of them matches
        // fully.
        const auto named = std::count_if(list.begin(), list.end(),
                                         [&name](const CDeviceRecord& candidate) { return candidate.name == name; });
        if (named != 1)
            return false;
        // The name now occurs once, so this finds that entry or, when its model or type differs,
        // nothing.
        auto found =
            std::find_if(list.begin(), list.end(),
                         [&](const CDeviceRecord& candidate) { return Matches(candidate, name, model, type); });
        if (found == list.end())
            return false;
        entry = *found;
        return true;
    }

    ILiveDeviceLists* previous_;
};
