#include "CSrcDestDeviceDef.h"

CSrcDestDeviceDef::CSrcDestDeviceDef()
{
    ClearLevels();
}

void CSrcDestDeviceDef::Reset()
{
    CSrcDestDeviceDef defaults;
    defaults.tally = tally;
    defaults.machineControl = machineControl;
    defaults.lookupName_ = lookupName_;
    defaults.optionE = optionE;
    defaults.sync = sync;
    *this = defaults;
}

void CSrcDestDeviceDef::OnNewDocument()
{
    Reset();
    tally.Reset();
    machineControl.Reset();
}

void CSrcDestDeviceDef::ClearLevels()
{
    levels.fill(-1);
}

void CSrcDestDeviceDef::Assign(const CSrcDestDeviceDef& other)
{
    if (&other == this)
        return;
    const std::string keptLookupName = lookupName_;
    const int keptOptionE = optionE;
    const int keptSync = sync;
    *this = other;
    lookupName_ = keptLookupName;
    optionE = keptOptionE;
    sync = keptSync;
}

void CSrcDestDeviceDef::CopyTo(CSrcDestDeviceDef& other) const
{
    if (&other == this)
        return;
    const std::string keptLookupName = other.lookupName_;
    other = *this;
    other.lookupName_ = keptLookupName;
}
