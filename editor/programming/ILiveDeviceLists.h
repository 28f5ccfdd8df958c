#pragma once

#include "CDeviceRecord.h"

#include <string>

// The locked look-ups in the live device lists that a stored device is
// refreshed from: the discovery thread's list (devices that answered the
// broadcast plus the pre-defined controllers) and the name-service thread's
// list (devices that the controller reports). The program installs the
// threads' implementation; tests install fixed lists.
class ILiveDeviceLists
{
public:
    virtual ~ILiveDeviceLists() = default;

    // A pre-defined entry of the discovery list with this name and model.
    virtual bool FindPreDefined(const std::string& name, const std::string& model, int type, CDeviceRecord& entry) = 0;
    // Exactly one discovered device matches name, model and type.
    virtual bool FindDiscoveredUnique(const std::string& name, const std::string& model, int type,
                                      CDeviceRecord& entry) = 0;
    // Exactly one device of the name-service list matches.
    virtual bool FindNameServiceUnique(const std::string& name, const std::string& model, int type,
                                       CDeviceRecord& entry) = 0;
    // Whether the data store holds a system-controller object; only then
    // does the controller's name service know the installation's devices.
    virtual bool StoreHoldsController() = 0;
};

// Installs the live lists (nullptr: none, every look-up fails) and returns
// the previous ones.
ILiveDeviceLists* SetLiveDeviceLists(ILiveDeviceLists* lists);
ILiveDeviceLists* LiveDeviceLists();
