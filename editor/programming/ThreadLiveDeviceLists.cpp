/*
 * Answers device lookups by passing each one to the discovery thread's list or the name-service
 * thread's list, and asks CVarcEditor whether a controller name is stored.
 */
#include "ThreadLiveDeviceLists.h"

#include "CVarcEditor.h"
#include "MgrNms.h"
#include "QVConnectorThread.h"

bool ThreadLiveDeviceLists::FindPreDefined(const std::string& name, const std::string& model, int type,
                                           CDeviceRecord& entry)
{
    return discovery_.FindPreDefined(name, model, type, entry);
}

bool ThreadLiveDeviceLists::FindDiscoveredUnique(const std::string& name, const std::string& model, int type,
                                                 CDeviceRecord& entry)
{
    return discovery_.FindDeviceUnique(name, model, type, entry);
}

bool ThreadLiveDeviceLists::FindNameServiceUnique(const std::string& name, const std::string& model, int type,
                                                  CDeviceRecord& entry)
{
    // The pointer is read through a reference on each call, so a name service started later is
    // found; until then nothing matches.
    return nameService_ != nullptr && nameService_->FindDeviceUnique(name, model, type, entry);
}

bool ThreadLiveDeviceLists::StoreHoldsController()
{
    return !CVarcEditor().FindControllerName().empty();
}
